// Sets texts on a window's controls by control name, so a window's English texts
// stay a table of data.
#pragma once

#include <QWidget>
#include <span>

#include "core/Language.h"

namespace lumeno {

// Sets each control's text (labels, buttons, frames, menus, menu items; the window
// caption for the control name ""). Returns the names that found no control.
QStringList ApplyCaptions(QWidget& window, std::span<const CaptionText> captions);

// The text a control shows, found by name as ApplyCaptions finds it; null when none
// (for tests).
QString CaptionOf(const QWidget& window, const char* control);

}  // namespace lumeno
