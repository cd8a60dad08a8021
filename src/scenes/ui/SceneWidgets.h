// Small helpers the scene tools' windows share for building their controls.
#pragma once

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QString>
#include <QVBoxLayout>
#include <string>
#include <utility>

#include "core/ui/UiText.h"
#include "info/ui/Controls.h"
#include "platform/Twips.h"

namespace lumeno {

// A control with its design name, so captions and tests find it by that name.
template <class W, class... Args>
W* Make(QWidget* parent, const char* name, Args&&... args) {
    auto* w = new W(std::forward<Args>(args)..., parent);
    w->setObjectName(QString::fromUtf8(name));
    return w;
}

inline QAction* MakeAction(QMenu* menu, const char* name, const QString& text) {
    QAction* action = menu->addAction(text);
    action->setObjectName(QString::fromUtf8(name));
    return action;
}

// Texts of the logic break lines with CR LF; a label breaks on LF alone.
inline QString Display(const std::string& text) { return ToQString(text).replace("\r\n", "\n"); }

// The font the forms were laid out for: 8-point sans serif (11 pixels) of Arial's
// widths, so design texts fit their design places.
inline void UseDesignFont(QWidget* window) {
    QFont font = window->font();
    font.setFamily("Liberation Sans");
    font.setPixelSize(11);
    window->setFont(font);
}

// The window's client area of its design size, below a menu bar that the window may
// add to its layout later.
inline QWidget* MakeClientArea(QWidget* window, int widthTwips, int heightTwips) {
    auto* layout = new QVBoxLayout(window);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    auto* client = new QWidget(window);
    client->setFixedSize(TwipsToPx(widthTwips), TwipsToPx(heightTwips));
    layout->addWidget(client);
    return client;
}

// A bordered label on the tool-tip background: the help and info boxes.
inline QLabel* MakeHelpLabel(QWidget* parent, const char* name) {
    auto* label = Make<QLabel>(parent, name);
    MakeInfoBox(label);
    return label;
}

}  // namespace lumeno
