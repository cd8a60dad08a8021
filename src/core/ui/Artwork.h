// The program's own pictures, drawn in code: logo, series logos, flags and icon.
#pragma once

#include <QIcon>
#include <QPixmap>
#include <vector>

namespace lumeno {

// The program logo of the main window and the splash, 255x52 pixels.
QPixmap ProgramLogo();
// Series logo `index` (1-based, in the order of the logo list: Pro, Zoom, Card,
// QV-R, Hi-Zoom, High-Speed), 16x16 pixels.
QPixmap SeriesLogo(int index);
// The six series logos as the image list of the camera combo boxes, index 0 = logo 1.
std::vector<QIcon> SeriesLogoList();
// Flags of the language dialog, 27x20 pixels.
QPixmap EnglishFlag();
QPixmap GermanFlag();
// The window icon.
QIcon ProgramIcon();

}  // namespace lumeno
