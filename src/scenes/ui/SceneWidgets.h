// Helpers only the scene tools' windows use for building their controls; the ones
// every window uses come with ControlHelpers.h.
#pragma once

#include <QLabel>
#include <QString>
#include <QVBoxLayout>

#include "core/ui/ControlHelpers.h"
#include "platform/Twips.h"

namespace lumeno {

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

// A framed picture that loads a file when clicked.
inline QLabel* MakePictureBox(QWidget* parent, const char* name, TwipsPlace place, const QString& toolTip) {
    auto* picture = Make<QLabel>(parent, name, place);
    picture->setFrameShape(QFrame::Box);
    picture->setScaledContents(true);
    picture->setCursor(Qt::PointingHandCursor);
    picture->setToolTip(toolTip);
    return picture;
}

}  // namespace lumeno
