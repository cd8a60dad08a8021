/*
 * Builds a window test program whose registry gets its context at construction, and scripts
 * start-up: the main window in its started state and the answer to the language dialog.
 */
#include "support/ui/TestProgram.h"

#include "app/frmLanguage.h"
#include "app/frmMain.h"
#include "core/CameraSelection.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QPushButton>
#include <QTimer>

namespace lumeno::test {

TestProgram::TestProgram() { windows.SetContext(&ctx); }

// Language and camera id are set before the main window is fetched, so its selection is restored
// from them.
frmMain& TestProgram::StartedMainWindow(const char* language, const char* cameraId) {
    state.LanguageCode = language;
    state.CameraId = cameraId;
    frmMain& main = windows.Get<frmMain>();
    main.AssignImageLists();
    RestoreCameraSelection(main.Selection(), state);
    main.RenderSelection();
    main.show();
    QApplication::setActiveWindow(&main);
    return main;
}

void TestProgram::ScriptLanguageDialog(LanguageAnswer answer) {
    // Runs inside the dialog's own modal loop.
    QTimer::singleShot(0, [this, answer] {
        frmLanguage* dialog = windows.Find<frmLanguage>();
        if (!dialog || !dialog->isVisible()) {
            ADD_FAILURE() << "the language dialog is not shown";
            return;
        }
        switch (answer) {
        case LanguageAnswer::English: dialog->CmdLangUK->click(); break;
        case LanguageAnswer::German: dialog->CmdLangDE->click(); break;
        case LanguageAnswer::Close: dialog->reject(); break;
        }
    });
}

}  // namespace lumeno::test
