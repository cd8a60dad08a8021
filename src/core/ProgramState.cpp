/*
 * Resolves files in the program folder and sends every settings read and write to the settings
 * file there; camera setup is passed on with this state's definitions and language.
 */
#include "core/ProgramState.h"

#include <algorithm>

#include "core/SetHeader.h"
#include "platform/Ini.h"

namespace lumeno {

std::string ProgramState::SettingsFile() const { return ProgramPath("lumeno.ini"); }

std::string ProgramState::ProgramPath(std::string_view name) const {
    std::string rel(name);
    // A name such as "header\\header600.dat" becomes "header/header600.dat", so callers may use
    // either separator.
    std::replace(rel.begin(), rel.end(), '\\', '/');
    if (ProgramFolder.empty()) return rel;
    // A program at the root ("/") already ends in the separator.
    return ProgramFolder.back() == '/' ? ProgramFolder + rel : ProgramFolder + "/" + rel;
}

std::string ProgramState::ReadIni(std::string_view section, std::string_view key) const {
    return ReadIniFile(SettingsFile(), section, key);
}

void ProgramState::WriteIni(std::string_view section, std::string_view key,
                            std::optional<std::string_view> value) const {
    WriteIniFile(section, key, value, SettingsFile());
}

void ProgramState::SetCameraVariables(int16_t code) { lumeno::SetCameraVariables(*CameraDefs, LanguageCode, code); }

}  // namespace lumeno
