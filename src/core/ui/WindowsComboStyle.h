// The windows' style: Fusion, with closed lists that give their text the room a Windows
// drop-down list of the same size gives it, and cut a text longer than that with "…".
#pragma once

#include <QComboBox>
#include <QProxyStyle>
#include <QString>
#include <QStyleOptionComboBox>

namespace lumeno {

class WindowsComboStyle : public QProxyStyle {
public:
    WindowsComboStyle();

    QRect subControlRect(ComplexControl control, const QStyleOptionComplex* option, SubControl sub,
                         const QWidget* widget) const override;
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override;
};

// The text a list described by `option` shows of its current choice in `style`: the
// whole text where its label has room for it, else the text cut with "…".
QString ShownChoice(const QStyle& style, const QStyleOptionComboBox& option, const QWidget* widget);

// The same for `combo` in its own style.
QString ShownChoice(const QComboBox& combo);

}  // namespace lumeno
