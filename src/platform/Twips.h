// Window layouts are given in twips, the unit of the form designer: 15 twips make one
// pixel at the 96-dpi screen the layouts are made for.
#pragma once

#include <QRect>
#include <QSize>

namespace lumeno {

inline constexpr int kTwipsPerPixel = 15;

// Nearest pixel; halves round away from zero so that negative (off-screen) places mirror positive ones.
constexpr int TwipsToPx(int twips) {
    return twips >= 0 ? (twips + kTwipsPerPixel / 2) / kTwipsPerPixel
                      : -((-twips + kTwipsPerPixel / 2) / kTwipsPerPixel);
}

constexpr QSize TwipsSize(int width, int height) { return {TwipsToPx(width), TwipsToPx(height)}; }

constexpr QRect TwipsRect(int left, int top, int width, int height) {
    return {TwipsToPx(left), TwipsToPx(top), TwipsToPx(width), TwipsToPx(height)};
}

}  // namespace lumeno
