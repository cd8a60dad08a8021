// The one program-wide state: language, selected camera, counters, camera
// definitions, presets and the program folder. Owned by start-up, handed to windows
// by reference; tests build their own with a temporary program folder.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "core/AlbumState.h"
#include "core/CameraDef.h"
#include "core/PresetDef.h"

namespace lumeno {

struct ProgramState {
    std::string LanguageCode = "unknown";
    std::string CameraId = "unknown";
    int16_t CameraType = 0;
    int16_t StartCount = 0;
    int16_t AlbumRunCount = 0;
    bool OsIsNt = true;
    std::unique_ptr<CameraDefTable> CameraDefs = std::make_unique<CameraDefTable>();
    PresetTable Presets{};
    int16_t PresetCount = 0;
    PresetParamMapTable PresetParamMap{};
    // The conversion window's folders, list and choices.
    AlbumState Album;

    // Folder of the executable; settings and work files live here. UTF-8, no trailing slash
    // except for the root "/".
    std::string ProgramFolder;

    // The settings file, "lumeno.ini" in the program folder.
    std::string SettingsFile() const;
    // ProgramFolder + "/" + name, with any backslash in `name` taken as a separator.
    std::string ProgramPath(std::string_view name) const;

    std::string ReadIni(std::string_view section, std::string_view key) const;
    void WriteIni(std::string_view section, std::string_view key, std::optional<std::string_view> value) const;

    // Fills every header part and the parameter part of `code` in the current language.
    void SetCameraVariables(int16_t code);

    CameraDef& Def(int code) { return CameraDefs->at(static_cast<size_t>(code)); }
    const CameraDef& Def(int code) const { return CameraDefs->at(static_cast<size_t>(code)); }
};

}  // namespace lumeno
