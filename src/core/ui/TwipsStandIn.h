// Old names of the twips helpers, kept for windows not yet moved to
// platform/ui/PlaceTwips.h (PlaceTwips, TwipsToPx). New code uses those.
#pragma once

#include "platform/ui/PlaceTwips.h"

namespace lumeno {

inline int TwipsToPixels(int twips) { return TwipsToPx(twips); }

inline void SetTwipsGeometry(QWidget* widget, int left, int top, int width, int height) {
    PlaceTwips(widget, left, top, width, height);
}

}  // namespace lumeno
