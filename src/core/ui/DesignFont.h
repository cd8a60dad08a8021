// The font the window layouts are made for. Places and sizes are in twips at a fixed
// 15 twips a pixel, so the font is sized in pixels too, never by the screen's DPI.
#pragma once

#include <QFont>

namespace lumeno {

// The dialog font at `points` (8 is the forms' default) as the layouts measured it.
QFont DesignFont(double points = 8);

}  // namespace lumeno
