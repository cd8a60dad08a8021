#include "core/ui/WindowsComboStyle.h"

#include <QStyleFactory>

namespace lumeno {

namespace {

// A Windows drop-down list at 96 dpi: a 2-pixel sunken border, and inside it the
// drop-down button, as wide as a vertical scroll bar, beside the text area.
constexpr int kFrame = 2;
constexpr int kButtonWidth = 17;

// The label is drawn by the common style: an item's icon and a gap, then the text one
// pixel in from each side of what is left of the edit field.
constexpr int kIconGap = 4;
constexpr int kTextMargin = 1;

const QStyleOptionComboBox* ClosedList(const QStyleOption* option) {
    const auto* combo = qstyleoption_cast<const QStyleOptionComboBox*>(option);
    return combo && !combo->editable ? combo : nullptr;
}

}  // namespace

WindowsComboStyle::WindowsComboStyle() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {}

// Editable lists keep Fusion's field, so their text boxes stay where they are.
QRect WindowsComboStyle::subControlRect(ComplexControl control, const QStyleOptionComplex* option, SubControl sub,
                                        const QWidget* widget) const {
    if (control != CC_ComboBox || !ClosedList(option) || (sub != SC_ComboBoxEditField && sub != SC_ComboBoxArrow))
        return QProxyStyle::subControlRect(control, option, sub, widget);
    const QRect inner = option->rect.adjusted(kFrame, kFrame, -kFrame, -kFrame);
    QRect rect = sub == SC_ComboBoxArrow
                     ? QRect(inner.right() - kButtonWidth + 1, option->rect.top(), kButtonWidth, option->rect.height())
                     : inner.adjusted(0, 0, -kButtonWidth, 0);
    return visualRect(option->direction, option->rect, rect);
}

void WindowsComboStyle::drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                                    const QWidget* widget) const {
    const QStyleOptionComboBox* list = element == CE_ComboBoxLabel ? ClosedList(option) : nullptr;
    if (!list) {
        QProxyStyle::drawControl(element, option, painter, widget);
        return;
    }
    QStyleOptionComboBox shown = *list;
    shown.currentText = ShownChoice(*this, *list, widget);
    QProxyStyle::drawControl(element, &shown, painter, widget);
}

QString ShownChoice(const QStyle& style, const QStyleOptionComboBox& option, const QWidget* widget) {
    int room = style.subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, widget).width();
    if (!option.currentIcon.isNull()) room -= option.iconSize.width() + kIconGap;
    return option.fontMetrics.elidedText(option.currentText, Qt::ElideRight, room - 2 * kTextMargin);
}

QString ShownChoice(const QComboBox& combo) {
    QStyleOptionComboBox option;
    option.initFrom(&combo);
    option.editable = combo.isEditable();
    option.frame = combo.hasFrame();
    option.currentText = combo.currentText();
    option.currentIcon = combo.itemIcon(combo.currentIndex());
    option.iconSize = combo.iconSize();
    return ShownChoice(*combo.style(), option, &combo);
}

}  // namespace lumeno
