// What a widget writes when it paints itself: it is drawn on a device that keeps the
// texts handed to it and nothing else.
#pragma once

#include <QString>

class QWidget;

namespace lumeno::test {

// The texts `widget` paints (its children left out), joined in the order painted.
QString PaintedText(QWidget& widget);

}  // namespace lumeno::test
