#include <gtest/gtest.h>

#include <QComboBox>
#include <QImage>
#include <QLineEdit>
#include <QPixmap>
#include <QStyleFactory>
#include <QWidget>
#include <memory>

#include "core/ui/WindowsComboStyle.h"
#include "support/ui/PaintedText.h"

namespace lumeno {
namespace {

const QString kLong = "High Speed Anti-Shake";

QRect SubControl(const QComboBox& combo, QStyle::SubControl sub) {
    QStyleOptionComboBox option;
    option.initFrom(&combo);
    option.editable = combo.isEditable();
    return combo.style()->subControlRect(QStyle::CC_ComboBox, &option, sub, &combo);
}

// A closed list 127 pixels wide, as a Windows drop-down list: a 2-pixel border, the
// 17-pixel button inside it on the right, and the text area the rest.
TEST(WindowsComboStyle, ClosedListsHaveTheTextAreaOfAWindowsDropDownList) {
    QComboBox combo;
    combo.setGeometry(0, 0, 127, 21);
    EXPECT_EQ(SubControl(combo, QStyle::SC_ComboBoxEditField), QRect(2, 2, 106, 17));
    const QRect button = SubControl(combo, QStyle::SC_ComboBoxArrow);
    EXPECT_EQ(button.left(), 108);
    EXPECT_EQ(button.width(), 17);
}

// Lists with a text box keep Fusion's field, so the box stays where it is.
TEST(WindowsComboStyle, EditableListsKeepTheirTextBoxWhereFusionPutsIt) {
    const std::unique_ptr<QStyle> fusion(QStyleFactory::create("Fusion"));
    QWidget window;
    auto* ours = new QComboBox(&window);
    auto* fusions = new QComboBox(&window);
    fusions->setStyle(fusion.get());
    for (QComboBox* combo : {ours, fusions}) {
        combo->setEditable(true);
        combo->addItem(kLong);
        combo->resize(127, 21);
    }
    window.show();
    EXPECT_EQ(ours->lineEdit()->geometry(), fusions->lineEdit()->geometry());
    EXPECT_EQ(ShownChoice(*ours), ShownChoice(*fusions));
}

// Whatever the width, the list paints what ShownChoice says (the tool tips rely on
// it): the whole text where it fits, else its start and "…", after an item's icon.
TEST(WindowsComboStyle, ClosedListsPaintTheirChoiceWholeOrCutWithAnEllipsis) {
    QPixmap red(16, 16);
    red.fill(Qt::red);
    for (bool icon : {false, true}) {
        QWidget window;
        auto* combo = new QComboBox(&window);
        if (icon)
            combo->addItem(QIcon(red), kLong);
        else
            combo->addItem(kLong);
        window.show();
        bool sawWhole = false, sawCut = false;
        for (int width = 60; width <= 160; ++width) {
            combo->resize(width, 21);
            const QString painted = test::PaintedText(*combo);
            EXPECT_EQ(painted, ShownChoice(*combo)) << "width " << width << ", icon " << icon;
            if (painted == kLong) {
                sawWhole = true;
            } else {
                sawCut = true;
                EXPECT_TRUE(painted.endsWith(QChar(0x2026)) && kLong.startsWith(painted.chopped(1)))
                    << painted.toStdString() << " at width " << width;
            }
        }
        EXPECT_TRUE(sawWhole && sawCut);
        if (icon) {
            const QImage shot = combo->grab().toImage();
            EXPECT_EQ(shot.pixelColor(3 + 8, 10), QColor(Qt::red)) << "the icon is drawn at the field's left";
        }
    }
}

}  // namespace
}  // namespace lumeno
