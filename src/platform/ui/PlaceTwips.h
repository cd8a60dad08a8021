// Places a control as the form designer gave it: left,top and width x height in
// twips, relative to its container.
#pragma once

#include <QWidget>

#include "platform/Twips.h"

namespace lumeno {

inline void PlaceTwips(QWidget* widget, int left, int top, int width, int height) {
    widget->setGeometry(TwipsRect(left, top, width, height));
}

}  // namespace lumeno
