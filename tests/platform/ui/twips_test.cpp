/*
 * Checks that TwipsToPx converts at 15 twips per pixel, rounding to the nearest pixel, and that
 * PlaceTwips and TwipsSize apply this to geometry.
 */
#include <gtest/gtest.h>

#include <QLabel>

#include "platform/ui/PlaceTwips.h"

namespace lumeno {
namespace {

static_assert(TwipsToPx(15) == 1);
static_assert(TwipsToPx(1440) == 96);  // one inch

TEST(Twips, RoundToTheNearestPixel) {
    const std::pair<int, int> cases[] = {{0, 0},      {7, 0},      {8, 1},   {2295, 153},
                                         {2302, 153}, {2303, 154}, {-8, -1}, {-7, 0}};
    // For example, 2303/15 = 153.53 gives 154 and 2302/15 = 153.47 gives 153; negatives round to
    // the nearest as well, so -8 gives -1.
    for (const auto& [twips, px] : cases) EXPECT_EQ(TwipsToPx(twips), px) << twips;
}

TEST(Twips, PlacesAControlWithinItsContainer) {
    QWidget form;
    QLabel label(&form);
    PlaceTwips(&label, 120, 240, 2295, 375);
    // 120, 240, 2295 and 375 divided by 15 give 8, 16, 153 and 25.
    EXPECT_EQ(label.geometry(), QRect(8, 16, 153, 25));
    EXPECT_EQ(TwipsSize(4800, 3600), QSize(320, 240));
}

}  // namespace
}  // namespace lumeno
