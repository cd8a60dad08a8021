/*
 * Tests the options dialog frmOptions. Its tab widget tbsOptions picks which of the picOptions
 * pages is visible, and Ctrl+Tab steps through the tabs with wrap-around. The tests also check
 * Enter, Escape, OK and Cancel, that the auto-update box is neither saved nor kept, and the
 * dialog's size and centred position. Each test opens the dialog through the fixture's window
 * registry and shows it, so visibility checks are meaningful.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QFile>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>

#include "InfoTestSupport.h"
#include "info/ui/frmOptions.h"

namespace lumeno {
namespace {

class OptionsDialog : public test::InfoFixture {
protected:
    frmOptions& Open() {
        frmOptions& d = windows.Get<frmOptions>();
        // Showing is needed: the pages of a hidden dialog are never visible, so VisiblePage would
        // find none.
        d.show();
        return d;
    }
    // The index of the page that shows, and checks that it is the only one.
    static int VisiblePage(const frmOptions& d) {
        // Stays -1 when no page is visible. A second visible page fails the EXPECT, and the later
        // index is returned.
        int shown = -1;
        for (size_t i = 0; i < d.picOptions.size(); ++i) {
            if (!d.picOptions[i]->isVisible()) continue;
            EXPECT_EQ(shown, -1) << "two pages visible";
            EXPECT_TRUE(d.picOptions[i]->isEnabled());
            // At 15 twips per pixel: 180 / 15 = 12 and 480 / 15 = 32.
            EXPECT_EQ(d.picOptions[i]->pos(), QPoint(12, 32));  // 180, 480 twips
            shown = static_cast<int>(i);
        }
        return shown;
    }
};

TEST_F(OptionsDialog, OpensCentredOnTheFirstTab) {
    frmOptions& d = Open();
    EXPECT_EQ(d.windowTitle(), "Options");
    // ASSERT stops the test on fewer tabs, before tabText(1) is read.
    ASSERT_EQ(d.tbsOptions->count(), 2);
    EXPECT_EQ(d.tbsOptions->tabText(0), "Allgemein");
    EXPECT_EQ(d.tbsOptions->tabText(1), "PC --> Kamera");
    EXPECT_EQ(d.tbsOptions->tabToolTip(1), QString::fromUtf8("Optionen für das entsprechende Modul"));
    // The first tab carries the key "Group1" as its tab data.
    EXPECT_EQ(d.tbsOptions->tabBar()->tabData(0).toString(), "Group1");
    EXPECT_EQ(d.tbsOptions->currentIndex(), 0);
    EXPECT_EQ(VisiblePage(d), 0);
    EXPECT_FALSE(d.chkAutoUpdateCheck->isChecked());
    // The outer size is the dialog's own: no frame is taken off that the window
    // manager does not draw.
    EXPECT_EQ(d.frameGeometry().size(), QSize(415, 360));
    const QRect screen = d.screen()->geometry();
    // Centring means x = (screen width - 415) / 2, for example (1920 - 415) / 2 = 752. The
    // tolerance of 1 absorbs odd differences, and 415 x 360 is 6225 x 5400 twips divided by 15.
    EXPECT_NEAR(d.pos().x(), (screen.width() - 415) / 2, 1);  // outer 6225 x 5400 twips
    EXPECT_NEAR(d.pos().y(), (screen.height() - 360) / 2, 1);
}

TEST_F(OptionsDialog, CtrlTabStepsForwardAndWrapsFromAnyControl) {
    frmOptions& d = Open();
    d.chkAutoUpdateCheck->setFocus();
    // From the check box on page 0, Ctrl+Tab moves to tab 1 and shows page 1.
    QTest::keyClick(d.chkAutoUpdateCheck, Qt::Key_Tab, Qt::ControlModifier);
    EXPECT_EQ(d.tbsOptions->currentIndex(), 1);
    EXPECT_EQ(VisiblePage(d), 1);
    d.cmdCancel->setFocus();
    // From Cancel on the last tab, Ctrl+Tab wraps back to tab 0.
    QTest::keyClick(d.cmdCancel, Qt::Key_Tab, Qt::ControlModifier);
    EXPECT_EQ(d.tbsOptions->currentIndex(), 0);
    EXPECT_EQ(VisiblePage(d), 0);
    // Only Ctrl alone: Ctrl+Shift+Tab does not step back, nor does Ctrl+Alt+Tab step on.
    QTest::keyClick(d.tbsOptions->tabBar(), Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
    QTest::keyClick(d.tbsOptions->tabBar(), Qt::Key_Tab, Qt::ControlModifier | Qt::AltModifier);
    EXPECT_EQ(d.tbsOptions->currentIndex(), 0);
}

TEST_F(OptionsDialog, ClickingATabShowsItsPage) {
    frmOptions& d = Open();
    // Clicks the centre of the second tab's rectangle on the tab bar.
    QTest::mouseClick(d.tbsOptions->tabBar(), Qt::LeftButton, {}, d.tbsOptions->tabBar()->tabRect(1).center());
    EXPECT_EQ(VisiblePage(d), 1);
}

TEST_F(OptionsDialog, TickedCheckBoxIsNeitherStoredNorKept) {
    frmOptions& d = Open();
    d.chkAutoUpdateCheck->setChecked(true);
    d.cmdOK->click();
    EXPECT_FALSE(d.isVisible());
    windows.Unload<frmOptions>();
    // OK writes no settings file. Once unloaded, Open builds a new dialog, which starts unticked
    // again.
    EXPECT_FALSE(QFile::exists(QString::fromStdString(state.SettingsFile())));
    EXPECT_FALSE(Open().chkAutoUpdateCheck->isChecked());
}

TEST_F(OptionsDialog, EnterClosesOnlyFromAButtonEscapeAlways) {
    frmOptions& d = Open();
    // Return on the check box or the tab bar must leave the dialog open.
    for (QWidget* w : {static_cast<QWidget*>(d.chkAutoUpdateCheck), static_cast<QWidget*>(d.tbsOptions->tabBar())}) {
        w->setFocus();
        QTest::keyClick(w, Qt::Key_Return);
        EXPECT_TRUE(d.isVisible()) << w->metaObject()->className();
    }
    d.cmdCancel->setFocus();
    // Return on a focused push button activates it; Cancel hides the dialog.
    QTest::keyClick(d.cmdCancel, Qt::Key_Return);
    EXPECT_FALSE(d.isVisible());
    windows.Unload<frmOptions>();
    // Unloading first makes Open build a new dialog to try Escape on.
    frmOptions& again = Open();
    again.chkAutoUpdateCheck->setFocus();
    QTest::keyClick(again.chkAutoUpdateCheck, Qt::Key_Escape);
    EXPECT_FALSE(again.isVisible());
}

}  // namespace
}  // namespace lumeno
