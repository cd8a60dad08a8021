/*
 * Fills an UpdateView from the program state: LoadUpdateTexts when the window opens and
 * ShowCheckResult after each check. Both leave the view unchanged for an unknown language. German
 * keeps the view's German design texts for the caption, buttons and web labels, while English
 * replaces them. ShowCheckResult reads the answer file, so it shows fresh values only after a
 * successful download. It sets ResultRed on failure and never clears it, so a later success keeps
 * the red.
 */
#include "info/UpdateView.h"

#include "core/Language.h"
#include "core/ProgramState.h"
#include "core/Version.h"
#include "info/UpdateCheck.h"
#include "platform/Ini.h"

namespace lumeno {

namespace {

constexpr BilingualText kNote = {
    "Hinweis:\r\nWährend der Überprüfung müssen Sie mit dem Internet verbunden sein!\r\n\r\nBei der Überprüfung "
    "wird ein Skript aufgerufen welches prüft ob für Ihre aktuelle Lumeno Version und Kameratyp ein Update "
    "vorliegt. Es werden keine Informationen übertragen, die Ihrer Person zugeordnet werden können!\r\nButton "
    "klicken um Überprüfung zu starten.",
    "Note:\r\nYou need to be connected to the internet while checking for updates!\r\n\r\nThe version check calls "
    "a script checking if an update is available for your Lumeno version and camera type. No personal "
    "identification data is send!\r\n\r\nClick the button to start the version check.",
};
constexpr BilingualText kYourVersion = {"Ihre Version: ", "Your version: "};
constexpr BilingualText kDatePrefix = {"vom: ", "Date: "};
constexpr BilingualText kWebVersionPrefix = {"Version auf dem Web: ", "Version on the web: "};
constexpr BilingualText kNoConnection = {"Keine Verbindung zur Homepage möglich!",
                                         "No connection to Homepage available!"};
constexpr BilingualText kNewer = {"Es ist eine neuere Version verfügbar! - Hier klicken für Details",
                                  "A newer version is available! - Click here for details"};
constexpr BilingualText kCurrent = {"Sie haben die aktuelle Version! - Hier klicken für die Homepage",
                                    "Your version is current! - Click here to visit the homepage"};

// Turns a string_view into a std::string so it can be joined with + to the strings that follow.
std::string Str(std::string_view text) { return std::string(text); }

}  // namespace

void LoadUpdateTexts(UpdateView& view, const ProgramState& state) {
    const std::string& lang = state.LanguageCode;
    if (!IsKnownLanguage(lang)) return;
    // Read before the language branch, so both languages show the installed date from the same
    // file.
    const std::string installedDate = ReadIniFile(state.ProgramPath(kInstalledVersionFile), kVersionSection, "date");
    // Only English overwrites these; for German the struct's defaults already hold the texts.
    if (lang == kEnglish) {
        view.Caption = "Online update check";
        view.BtnCheckUpdate = "Perform check";
        view.BtnQuit = "Close window";
        view.lblWebversion = "Version on the web: Unknown";
        view.lblWebversiondate = "Date: Unknown";
    }
    // These lines run for both known languages.
    view.lblCurrentversion = Str(kYourVersion.In(lang)) + VersionNumber();
    view.lblCurrentversiondate = Str(kDatePrefix.In(lang)) + installedDate;
    view.LblUpdateInfo = Str(kNote.In(lang));
}

void ShowCheckResult(UpdateView& view, const ProgramState& state, bool succeeded) {
    const std::string& lang = state.LanguageCode;
    if (!IsKnownLanguage(lang)) return;
    if (!succeeded) {
        view.ResultRed = true;
        view.lblResult = Str(kNoConnection.In(lang));
    } else {
        const std::string answer = state.ProgramPath(kAnswerFile);
        const auto read = [&](std::string_view key) { return ReadIniFile(answer, kVersionSection, key); };
        // Any known language other than German takes the "uk" news keys.
        const bool german = lang == kGerman;
        const std::string version = read("version");
        view.lblWebversion = Str(kWebVersionPrefix.In(lang)) + version;
        view.lblWebversiondate = Str(kDatePrefix.In(lang)) + read("date");
        // The two news lines are joined with a Windows line break, which the widgets later turn
        // into LF.
        view.LblUpdateInfo = read(german ? "newsde1" : "newsuk1") + "\r\n" + read(german ? "newsde2" : "newsuk2");
        // Compares the same version string that the label above shows.
        view.lblResult = Str((IsWebVersionNewer(version) ? kNewer : kCurrent).In(lang));
    }
    // Visible after a failure as well as after a success.
    view.ResultVisible = true;
}

}  // namespace lumeno
