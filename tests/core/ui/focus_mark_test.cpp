#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "core/ui/FocusMark.h"

namespace lumeno {
namespace {

// Whether the top edge of the focus mark is dotted: a dot in the text colour on every
// other pixel, with the button's face between them.
bool HasDottedTop(QPushButton& button) {
    const QImage shot = button.grab().toImage();
    const QColor dot = button.palette().color(QPalette::ButtonText);
    const int y = kFocusMarkInset;
    for (int x = kFocusMarkInset; x < shot.width() - kFocusMarkInset; ++x)
        if ((shot.pixelColor(x, y) == dot) != ((x + y) % 2 == 0)) return false;
    return true;
}

TEST(FocusMark, AButtonReachedByTabShowsADottedRectangleInside) {
    // The window tests run under the program's style, as the program does.
    ASSERT_NE(qobject_cast<FocusMarkStyle*>(QApplication::style()), nullptr);
    for (const bool isDefault : {true, false}) {
        SCOPED_TRACE(isDefault ? "default button" : "other button");
        QDialog dialog;
        dialog.resize(200, 80);
        auto* edit = new QLineEdit(&dialog);
        edit->setGeometry(5, 5, 190, 20);
        auto* button = new QPushButton("OK", &dialog);
        button->setGeometry(50, 40, 98, 23);
        button->setDefault(isDefault);
        dialog.show();
        dialog.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
        edit->setFocus();
        EXPECT_FALSE(HasDottedTop(*button)) << "no mark without the focus";
        QTest::keyClick(edit, Qt::Key_Tab);
        ASSERT_TRUE(button->hasFocus());
        EXPECT_TRUE(HasDottedTop(*button));
    }
}

}  // namespace
}  // namespace lumeno
