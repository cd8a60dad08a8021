// Temporary: positions in twips (15 twips = 1 pixel) until the platform helper lands.
#pragma once

#include <QWidget>

namespace lumeno {

inline int TwipsToPixels(int twips) { return (twips + 7) / 15; }

inline void SetTwipsGeometry(QWidget* widget, int left, int top, int width, int height) {
    widget->setGeometry(TwipsToPixels(left), TwipsToPixels(top), TwipsToPixels(width), TwipsToPixels(height));
}

}  // namespace lumeno
