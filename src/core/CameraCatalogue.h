// The camera catalogue: six series and 58 models, tying the text the main window
// shows to the id stored as "camtype" and to the type code that indexes CameraDefs.
// Every series and model text begins with two blanks and is compared exactly.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

namespace lumeno {

struct CameraSeries {
    const char* text;     // "  Casio EXILIM Zoom"
    int16_t logo;         // 1-based index of the series logo
    const char* keyword;  // argument of FillCameraTypeList: "Zoom"
};

struct CatalogueModel {
    int series;            // index into CameraSeriesList()
    const char* text;      // "  Casio EXILIM Zoom Z750"
    const char* cameraId;  // "Z750", stored as "camtype"
    int16_t cameraType;    // 1..58
};

// The six series in the order of the series list.
std::span<const CameraSeries> CameraSeriesList();
// The 58 models, grouped by series in series order, each series in list order.
std::span<const CatalogueModel> CameraCatalogue();

// Exact matches; nullptr / -1 when none.
const CatalogueModel* FindModelByText(std::string_view text);
const CatalogueModel* FindModelById(std::string_view cameraId);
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
