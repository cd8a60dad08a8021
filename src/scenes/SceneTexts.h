// The scene editor's own texts in German ("de") and English ("uk"). For any other
// language code every text is empty.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/Language.h"
#include "imaging/ImagingError.h"
#include "scenes/BestshotFile.h"

#include <span>

namespace lumeno {

struct SceneMessage {
    std::string title;
    std::string text;
};

// The scene editor's English control texts ("" is the window caption).
std::span<const CaptionText> GripEnglishCaptions();
inline constexpr const char* kGripPictureTipDe = "Klicken um Grafik oder existierenden BESTSHOT zu laden";
inline constexpr const char* kGripPictureTipUk = "Click to load graphic or import existing BESTSHOT file...";

// Window captions.
std::string GripCaptionAtLoad(std::string_view lang, const std::string& longName);
std::string GripCaptionForChosenFile(std::string_view lang, const std::string& longName, const std::string& fileName);
std::string GripCaptionAfterSave(std::string_view lang, const std::string& fileName);
std::string CustomSettingsItem(std::string_view lang);

// File dialog titles.
std::string OpenPictureTitle(std::string_view lang);
std::string SaveBestshotTitle(std::string_view lang);
std::string WritePresetTitle(std::string_view lang);
inline constexpr const char* kOpenPictureFilter = "*.jpg;*.jpe;*.bmp|*.jpg;*.jpe;*.bmp";
inline constexpr const char* kPresetFilter = "*.lnp|*.lnp";

// Help texts of the areas of the window.
enum class GripArea { Picture, Buttons, EnhancedParameters, BasicParameters, Presets };
std::string GripAreaHelp(std::string_view lang, GripArea area);
// Help of row p's caption; `paramHint` is the model's own hint for the row.
std::string GripRowHelp(std::string_view lang, int p, const std::string& paramHint);

// Loading and importing.
SceneMessage ImportSameModelQuestion(std::string_view lang);
SceneMessage SmartImportQuestion(std::string_view lang, const std::string& id);
SceneMessage UnknownModelMessage(std::string_view lang, const std::string& id);
SceneMessage NotImportedMessage(std::string_view lang, const std::vector<std::string>& lines);
// The load error for the error number of the failed load: one that says the picture is
// too large for 480 (more pixels than a picture may have), the general one otherwise.
SceneMessage PictureLoadError(std::string_view lang, int errorNumber = imaging_error::kInvalidPicture);

// Encoding the scene picture; 481 is a picture that cannot be loaded or saved.
inline constexpr int kPictureError = 481;
SceneMessage EncodingErrorMessage(std::string_view lang, int errorNumber);

// Building, saving and writing presets.
SceneMessage BuildErrorMessage(std::string_view lang, BuildError error, const CameraDef& def);
// `error` is the safe writer's code of the failed write (0 when unknown); an existing
// target stays unchanged.
SceneMessage SaveFailedMessage(std::string_view lang, const std::string& target, int error = 0);
// temp.jpe is empty or shorter than a BEST SHOT header: nothing to save.
SceneMessage IncompleteWorkFileMessage(std::string_view lang);
SceneMessage WorkFileTargetMessage(std::string_view lang, const std::string& target);
SceneMessage PresetNotTextMessage(std::string_view lang, const std::string& target);
// `error` as for SaveFailedMessage.
SceneMessage PresetWriteFailedMessage(std::string_view lang, const std::string& target, int error = 0);

}  // namespace lumeno
