#include "core/ui/DesignFont.h"

#include <cmath>

namespace lumeno {

namespace {

// The forms are laid out in the 8-point dialog font at 96 dpi: 11 pixels, with glyph
// advances that the system hints to whole pixels, mostly rounding down. Liberation
// Sans has Arial's glyphs and unrounded advances, about 4.5 % wider than those; set
// that much closer, its texts take the widths the layouts left for them.
constexpr double kDesignDpi = 96;
constexpr double kHintedAdvance = 95.5;  // per cent of the unrounded advance

}  // namespace

QFont DesignFont(double points) {
    QFont font(QStringLiteral("Liberation Sans"));
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(static_cast<int>(std::lround(points * kDesignDpi / 72)));
    font.setLetterSpacing(QFont::PercentageSpacing, kHintedAdvance);
    // Unhinted advances, so texts measure the same under every font configuration.
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

}  // namespace lumeno
