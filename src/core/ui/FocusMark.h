// The focus mark of push buttons: a dotted rectangle inside the button that has the
// keyboard focus, as on Windows. The toolkit's own style marks a focused button with
// the same frame as the default button, so the focus cannot be seen on OK.
#pragma once

#include <QProxyStyle>

namespace lumeno {

class FocusMarkStyle : public QProxyStyle {
    Q_OBJECT
public:
    using QProxyStyle::QProxyStyle;

    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget = nullptr) const override;
    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget = nullptr) const override;
};

// The dotted rectangle's distance from the button's edges, in pixels.
inline constexpr int kFocusMarkInset = 3;

}  // namespace lumeno
