// Texts of start-up and the language switch: the splash disclaimer, the installation
// error, the unwritable-folder message and the restart request.
#pragma once

#include <string>
#include <string_view>

namespace lumeno {

// Design text of the splash's disclaimer, kept when no language has been chosen.
inline constexpr std::string_view kSplashDesignDisclaimer =
    "This is not a product of Casio LTD, nor is the creator in any way connected with Casio.";
inline constexpr std::string_view kSplashWarning = "Warning: Use this program at your own risk!";

// The disclaimer of `languageCode`; empty for a language other than "de" and "uk".
std::string_view SplashDisclaimer(std::string_view languageCode);

// Shown in German whatever the language.
inline constexpr std::string_view kInstallErrorTitle = "Integritätscheck fehlgeschlagen!";
inline constexpr std::string_view kInstallErrorText =
    "Lumeno konnte nicht alle Installationdateien finden und muss beendet werden.\r\n"
    "Bitte starten Sie Lumeno nur über den Eintrag im Startmenü, nicht über\r\n"
    "eine Kopie auf dem Desktop!";

// After switching to German.
inline constexpr std::string_view kRestartTitle = "Lumenowork";
inline constexpr std::string_view kRestartText = "Programm bitte jetzt neu starten\r\nfür deutsche Benutzeroberfläche.";

// The program folder, or only the settings file in it, cannot be written: settings
// and work files would be lost. In the chosen language, or in both while no language
// has been chosen.
inline constexpr std::string_view kFolderNotWritableTitle = "Lumeno";
std::string FolderNotWritableText(std::string_view languageCode, std::string_view folder);
std::string SettingsFileNotWritableText(std::string_view languageCode, std::string_view file);

}  // namespace lumeno
