#include "core/ui/FocusMark.h"

#include <QPainter>
#include <QPushButton>
#include <QStyleOption>

namespace lumeno {

namespace {

// Shown once the window's focus has moved by keyboard, as Windows shows it.
bool ShowsFocus(const QStyleOption& option) {
    return (option.state & QStyle::State_HasFocus) && (option.state & QStyle::State_KeyboardFocusChange);
}

// One-pixel dots with one-pixel gaps in the button's text colour, on the pixels whose
// coordinates add up to an even number, so the dots run on evenly round the corners.
void DrawDottedRect(QPainter& painter, const QRect& rect, const QColor& colour) {
    const auto dot = [&](int x, int y) {
        if ((x + y) % 2 == 0) painter.fillRect(x, y, 1, 1, colour);
    };
    for (int x = rect.left(); x <= rect.right(); ++x) {
        dot(x, rect.top());
        dot(x, rect.bottom());
    }
    for (int y = rect.top() + 1; y < rect.bottom(); ++y) {
        dot(rect.left(), y);
        dot(rect.right(), y);
    }
}

}  // namespace

void FocusMarkStyle::drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                                 const QWidget* widget) const {
    QProxyStyle::drawControl(element, option, painter, widget);
    if (element != CE_PushButton || !ShowsFocus(*option)) return;
    const QRect mark = option->rect.adjusted(kFocusMarkInset, kFocusMarkInset, -kFocusMarkInset, -kFocusMarkInset);
    if (mark.width() > 0 && mark.height() > 0)
        DrawDottedRect(*painter, mark, option->palette.color(QPalette::ButtonText));
}

void FocusMarkStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                                   const QWidget* widget) const {
    // A push button draws its own mark above; the base style's would be a second one.
    if (element == PE_FrameFocusRect && qobject_cast<const QPushButton*>(widget)) return;
    QProxyStyle::drawPrimitive(element, option, painter, widget);
}

}  // namespace lumeno
