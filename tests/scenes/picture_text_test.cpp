/*
 * Checks the picture-text layer of a scene: how text is measured, split and centred, and how
 * `RenderPicture` tiles a 160×120 canvas. It covers the header, body and footer bars, the scroll
 * shift and the text drawn into the bars. Measurements use a 19-pixel font whose advances match
 * Arial's, so expected widths are traced from Arial's 2048-unit advance table. Rendering tests
 * start from a pure green canvas and a pure red picture, so any pixel left in either colour shows
 * an area the renderer did not cover.
 */
#include <gtest/gtest.h>

#include <QFontInfo>

#include "scenes/PictureText.h"

namespace lumeno {
namespace {

// Pure colours that the bar greys never equal, so exact-match counts in `Count` see only what the
// test itself painted or supplied.
const QColor kRed(255, 0, 0), kGreen(0, 255, 0), kBlue(0, 0, 255), kBlack(0, 0, 0);

// Builds a solid image, by default the full picture-text size (160×120, as the bar sizes below add
// up to).
QImage Filled(const QColor& colour, int w = kPictureTextWidth, int h = kPictureTextHeight) {
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

// Pixels of exactly `colour` inside the rows [top, bottom] and columns [left, right].
int Count(const QImage& image, const QColor& colour, int top, int bottom, int left = 0,
          int right = kPictureTextWidth - 1) {
    // Rows and columns are clamped to the image, so callers may pass negative or oversized bounds;
    // a range that starts at -1 and ends at -1 counts nothing.
    int n = 0;
    for (int y = std::max(top, 0); y <= std::min(bottom, image.height() - 1); ++y)
        for (int x = std::max(left, 0); x <= std::min(right, image.width() - 1); ++x)
            n += image.pixelColor(x, y) == colour;
    return n;
}

TEST(PictureText, MeasuresWithArialWidthsAtNineteenPixels) {
    // Liberation Sans has Arial's metrics, which is why the expected widths below are computed
    // from Arial's advances.
    EXPECT_EQ(QFontInfo(PictureTextFont()).family(), "Liberation Sans") << "install fonts-liberation";
    EXPECT_EQ(PictureTextFont().pixelSize(), 19);
    // Arial's advances: K 1366, o p e 1139, f 569, z 1024, i l 455 units of 2048.
    EXPECT_EQ(PictureTextWidth("Kopfzeile"), 78);
    // Centred on 160 pixels: (160 − 78) / 2 = 41.
    EXPECT_EQ(CentredLeft("Kopfzeile"), 41);
    // W is 1933 units: eight fit the 160 pixels, nine do not.
    EXPECT_TRUE(PictureTextFits("WWWWWWWW"));
    EXPECT_FALSE(PictureTextFits("WWWWWWWWW"));
    // Empty text has no width and always fits.
    EXPECT_TRUE(PictureTextFits(""));
    // A body text is as wide as its widest line.
    EXPECT_FALSE(PictureTextFits("Zeile 1\r\nWWWWWWWWW\r\n"));
    // Only the widest line counts, here "Kopfzeile" at 78, not the sum of the lines.
    EXPECT_EQ(PictureTextWidth("ab\r\nKopfzeile\r\nc"), 78);
    // The line height may be 21 or 22 depending on the font's rounding; both are accepted.
    EXPECT_GE(PictureTextLineHeight(), 21);
    EXPECT_LE(PictureTextLineHeight(), 22);
}

TEST(PictureText, SplitsTheBodyAtEveryLineBreak) {
    // A trailing CR LF yields a final empty line, so three breaks give four entries.
    EXPECT_EQ(BodyBarLines("Zeile 1\r\nZeile 2\r\nZeile 3\r\n"),
              (std::vector<std::string>{"Zeile 1", "Zeile 2", "Zeile 3", ""}));
    EXPECT_EQ(BodyBarLines("Line 1\r\nLine 2\r\nLine 3"), (std::vector<std::string>{"Line 1", "Line 2", "Line 3"}));
    // Even an empty body has one (empty) line.
    EXPECT_EQ(BodyBarLines(""), std::vector<std::string>{""});
    // A bare LF stays inside its line.
    EXPECT_EQ(BodyBarLines("a\nb"), std::vector<std::string>{"a\nb"}) << "only CR LF breaks a line";
}

TEST(PictureText, TheThreeBarsTileThePictureAndHideIt) {
    // The red picture must be fully covered by the three bars and the green canvas fully
    // overwritten.
    const QImage red = Filled(kRed);
    QImage canvas = Filled(kGreen);
    PictureTextScene scene;
    scene.scenePicture = &red;
    // All three bars on: header rows 0–19, body rows 20–100, footer rows 101–119, which is 20 + 81
    // + 19 = 120 rows.
    scene.header.on = scene.body.on = scene.footer.on = true;
    RenderPicture(canvas, scene);
    EXPECT_EQ(Count(canvas, kRed, 0, 119), 0);
    EXPECT_EQ(Count(canvas, kGreen, 0, 119), 0);
    // Each bar ends in its dark bottom line.
    for (int row : {19, 100, 119}) EXPECT_EQ(canvas.pixelColor(80, row), QColor(107, 109, 122)) << row;
    // The neighbours of each dark line differ, so the line is one row thick and sits at the bar's
    // last row.
    for (int row : {18, 20, 99, 101, 118}) EXPECT_NE(canvas.pixelColor(80, row), QColor(107, 109, 122)) << row;
    EXPECT_EQ(BarPictureImage(BarPicture::Header).size(), QSize(160, 20));
    EXPECT_EQ(BarPictureImage(BarPicture::Body).size(), QSize(160, 81));
    EXPECT_EQ(BarPictureImage(BarPicture::Footer).size(), QSize(160, 19));
    // Blank covers the whole 160×120 picture.
    EXPECT_EQ(BarPictureImage(BarPicture::Blank).size(), QSize(160, 120));
}

TEST(PictureText, TheScrollBarMovesThePictureAndLeavesTheFreedRowsAlone) {
    QImage picture = Filled(kRed);
    // A blue marker row at y = 15 makes the vertical shift of the picture measurable.
    for (int x = 0; x < 160; ++x) picture.setPixelColor(x, 15, kBlue);
    for (const auto& [shift, freeTop, freeBottom, blueRow] :
         {std::tuple{45, 105, 119, 0}, std::tuple{75, 0, 14, 30}, std::tuple{60, -1, -1, 15}}) {
        QImage canvas = Filled(kGreen);
        PictureTextScene scene;
        scene.scenePicture = &picture;
        scene.shift = shift;
        RenderPicture(canvas, scene);
        EXPECT_EQ(Count(canvas, kBlue, blueRow, blueRow), 160) << shift;
        // With no freed rows (-1), no green may remain. Otherwise the freed band is 15 rows × 160
        // = 2400 green pixels.
        const int freed = freeTop < 0 ? 0 : (freeBottom - freeTop + 1) * 160;
        EXPECT_EQ(Count(canvas, kGreen, 0, 119), freed) << shift;
        if (freeTop >= 0) {
            // The same count inside the freed band alone proves all the green lies there.
            EXPECT_EQ(Count(canvas, kGreen, freeTop, freeBottom), freed) << shift;
        }
    }
    // No scene picture: the grey stand-in.
    QImage canvas = Filled(kGreen);
    // A default scene has no picture; the canvas is then filled entirely with mid grey 128.
    RenderPicture(canvas, PictureTextScene{});
    EXPECT_EQ(Count(canvas, QColor(128, 128, 128), 0, 119), 160 * 120);
}

TEST(PictureText, TextsAreCentredInTheirColoursAndTheFooterCoversTheBody) {
    const QImage picture = Filled(kRed);
    QImage canvas = Filled(kGreen);
    PictureTextScene scene;
    scene.scenePicture = &picture;
    scene.header = {true, "IIII", kBlue};
    // Six body lines: an empty one, "IIII", two "x" lines and two more "IIII" that fall past the
    // body bar.
    scene.body = {true, "\r\nIIII\r\nx\r\nx\r\nIIII\r\nIIII", kBlack};
    scene.footer = {true, "", kBlue};
    RenderPicture(canvas, scene);
    // The horizontal span where centred "IIII" is expected, from its measured width.
    const int left = CentredLeft("IIII"), right = left + PictureTextWidth("IIII");
    EXPECT_GT(Count(canvas, kBlue, 0, 19, left, right), 20) << "header text";
    // No blue may appear more than one column outside that span, on either side, in the header
    // rows.
    EXPECT_EQ(Count(canvas, kBlue, 0, 19, 0, left - 2) + Count(canvas, kBlue, 0, 19, right + 2, 159), 0);
    const int line = PictureTextLineHeight();
    // The empty first line draws nothing and still takes its line.
    EXPECT_EQ(Count(canvas, kBlack, 25, 25 + line - 1), 0);
    // The second line, "IIII", is drawn in black within the centred span.
    EXPECT_GT(Count(canvas, kBlack, 25 + line, 25 + 2 * line - 1, left, right), 20);
    // Lines beyond the body bar vanish under the footer bar.
    EXPECT_EQ(Count(canvas, kBlack, 101, 119), 0);
    // The footer's own text is empty, so its rows also hold no blue.
    EXPECT_EQ(Count(canvas, kBlue, 101, 119), 0);
}

}  // namespace
}  // namespace lumeno
