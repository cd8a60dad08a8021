// A program for window tests: the test program state, a window registry and the
// context windows are built from.
#pragma once

#include "app/EnglishCaptions.h"
#include "core/ui/AppContext.h"
#include "core/ui/WindowRegistry.h"
#include "support/TestProgramState.h"

namespace lumeno {
class frmMain;
}

namespace lumeno::test {

class TestProgram : public TestProgramState {
public:
    TestProgram();

    // The main window as start-up leaves it: `language` set, the camera `cameraId`
    // restored, shown and active.
    frmMain& StartedMainWindow(const char* language, const char* cameraId);

    // Answers the language dialog the next time it is shown: a click on a flag button,
    // or closing it without a choice.
    enum class LanguageAnswer { English, German, Close };
    void ScriptLanguageDialog(LanguageAnswer answer);

    // Windows go before the state and dialogs they use.
    WindowRegistry windows;
    AppContext ctx{state, dialogs, windows, ApplyEnglishCaptions};
};

}  // namespace lumeno::test
