// What the update window shows, as plain data: its design texts, the texts of the
// user's language set when it opens, and the result of each check.
#pragma once

#include <string>
#include <string_view>

namespace lumeno {

struct ProgramState;

struct UpdateView {
    std::string Caption = "Überprüfung auf vorhandenes Update";
    std::string lblCurrentversion = "Ihre Version:";
    std::string lblCurrentversiondate = "vom:";
    std::string lblWebversion = "Version auf dem Web: Unbekannt";
    std::string lblWebversiondate = "vom: Unbekannt";
    // Never seen: every check replaces it before the label shows.
    std::string lblResult = "Sie haben die aktuelle Version - hier klicken um die Homepage zu besuchen";
    std::string LblUpdateInfo;
    std::string BtnCheckUpdate = "Auf neue Version prüfen";
    std::string BtnQuit = "Fenster xchliessen";
    bool ResultVisible = false;
    // Blue until a check fails, red from then on for as long as the window is open.
    bool ResultRed = false;
};

// The texts of the current language, with the installed version's date from
// "version.ini"; for a language other than "de" and "uk" nothing changes.
void LoadUpdateTexts(UpdateView& view, const ProgramState& state);

// Shows the outcome of a check: the red no-connection text after a failure, else the
// answer's version, date and news and whether a newer version exists. For a language
// other than "de" and "uk" nothing changes.
void ShowCheckResult(UpdateView& view, const ProgramState& state, bool succeeded);

}  // namespace lumeno
