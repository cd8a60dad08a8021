// A program for tests: a temporary program folder, a fresh program state pointing at
// it, scripted dialogs and a window registry, wired into one AppContext.
#pragma once

#include <QTemporaryDir>
#include <string>
#include <string_view>
#include <vector>

#include "app/EnglishCaptions.h"
#include "core/ProgramState.h"
#include "core/ui/AppContext.h"
#include "core/ui/WindowRegistry.h"
#include "support/FakeDialogs.h"

namespace lumeno {
class frmMain;
}

namespace lumeno::test {

class TestProgram {
public:
    TestProgram();
    TestProgram(const TestProgram&) = delete;
    TestProgram& operator=(const TestProgram&) = delete;

    // Full path of `name` in the program folder.
    std::string Path(std::string_view name) const;
    // The settings file as text ("" when it does not exist), and its lines without CR.
    std::string SettingsText() const;
    std::vector<std::string> SettingsLines() const;
    // Replaces the settings file with `text`.
    void WriteSettings(std::string_view text) const;
    // The two header templates start-up checks for (or just one of them).
    void MakeInstallFiles(bool header600 = true, bool header700 = true) const;

    // The main window as start-up leaves it: `language` set, the camera `cameraId`
    // restored, shown and active.
    frmMain& StartedMainWindow(const char* language, const char* cameraId);

    // Answers the language dialog the next time it is shown: a click on a flag button,
    // or closing it without a choice.
    enum class LanguageAnswer { English, German, Close };
    void ScriptLanguageDialog(LanguageAnswer answer);

    QTemporaryDir folder;
    ProgramState state;
    FakeDialogs dialogs;
    WindowRegistry windows;  // declared last but one: windows go before what they use
    AppContext ctx{state, dialogs, windows, ApplyEnglishCaptions};
};

}  // namespace lumeno::test
