// The camera catalogue: the series and models of cameras/CameraModels.h as the main
// window lists them, tying the text it shows to the id stored as "camtype" and to the
// type code that indexes CameraDefs. Every series and model text begins with two
// blanks and is compared exactly.
#pragma once

#include <span>
#include <string_view>

#include "cameras/CameraModels.h"

namespace lumeno {

// The six series in the order of the series list.
std::span<const CameraSeries> CameraSeriesList();
// The models, grouped by series in series order, each series in list order.
std::span<const CameraModel> CameraCatalogue();

// Exact matches; nullptr / -1 when none.
const CameraModel* FindModelByText(std::string_view text);
const CameraModel* FindModelById(std::string_view cameraId);
int FindSeriesByText(std::string_view text);
int FindSeriesByKeyword(std::string_view keyword);

// Placeholder at the top of the model list after a series click.
inline constexpr std::string_view kModelPlaceholderDe = "  Bitte Kameratyp wählen...";
inline constexpr std::string_view kModelPlaceholderUk = "  Please select camera type...";
// Placeholders of the start-up restore when no camera is stored.
inline constexpr std::string_view kSeriesPlaceholderDe = "Bitte Kameraserie auswählen...";
inline constexpr std::string_view kSeriesPlaceholderUk = "Please select camera series...";
inline constexpr std::string_view kChooseSeriesFirstDe = "Erst oben Kameraserie auswählen!";
inline constexpr std::string_view kChooseSeriesFirstUk = "First choose series above!";

// The placeholder of `languageCode`; empty for a language other than "de" and "uk".
std::string_view ModelPlaceholder(std::string_view languageCode);
std::string_view SeriesPlaceholder(std::string_view languageCode);
std::string_view ChooseSeriesFirstPlaceholder(std::string_view languageCode);

}  // namespace lumeno
