/*
 * Checks that the main window's menu actions open the about, update, options and history windows
 * as modal dialogs, with the titles of the chosen language and the expected owner. ExpectOpens
 * schedules a zero-delay timer before triggering the action. The timer runs inside the modal loop
 * the action starts, inspects the active modal widget and rejects it, so trigger returns. The test
 * then checks that the window is no longer loaded.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QTimer>

#include "InfoTestSupport.h"
#include "app/frmMain.h"
#include "info/ui/FrmHistory.h"
#include "info/ui/frmAbout.h"
#include "info/ui/frmOptions.h"
#include "info/ui/frmUpdate.h"

namespace lumeno {
namespace {

class MainMenus : public test::InfoFixture {
protected:
    // Triggers `action` and reports the modal window it opened (its title and
    // owner), closing it again; the window must be unloaded afterwards.
    template <class W>
    void ExpectOpens(QAction* action, const QString& title, bool ownedByMain) {
        bool seen = false;
        // A zero-delay timer fires only once an event loop runs, here the dialog's own modal loop;
        // without it trigger would block for good.
        QTimer::singleShot(0, [&] {
            auto* modal = qobject_cast<W*>(QApplication::activeModalWidget());
            ASSERT_NE(modal, nullptr) << "no modal " << W::staticMetaObject.className();
            seen = true;
            EXPECT_EQ(modal->windowTitle(), title);
            // The about window must have no frmMain parent; the other three must be owned by it.
            EXPECT_EQ(modal->parentWidget() == &windows.Get<frmMain>(), ownedByMain);
            modal->reject();
        });
        action->trigger();
        EXPECT_TRUE(seen) << W::staticMetaObject.className();
        EXPECT_FALSE(windows.IsLoaded<W>()) << W::staticMetaObject.className();
    }
};

TEST_F(MainMenus, OpenTheInformationWindowsInBothLanguages) {
    for (const char* lang : {"de", "uk"}) {
        SCOPED_TRACE(lang);
        state.LanguageCode = lang;
        frmMain& main = windows.Get<frmMain>();
        // Only "uk" selects English titles; the options and history titles are the same in both
        // languages.
        const bool english = state.LanguageCode == "uk";
        ExpectOpens<frmAbout>(main.mnuHelpAbout, english ? "About Lumeno" : QString::fromUtf8("Über Lumeno"), false);
        ExpectOpens<frmUpdate>(
            main.mnuUpdate, english ? "Online update check" : QString::fromUtf8("Überprüfung auf vorhandenes Update"),
            true);
        ExpectOpens<frmOptions>(main.mnuViewOptions, "Options", true);
        ExpectOpens<FrmHistory>(main.mnuHistory, "Lumeno", true);
    }
}

}  // namespace
}  // namespace lumeno
