/*
 * Checks how CopyStdPicture copies a QImage into a cImage raster and how LoadPictureFile reads a
 * picture from disk. Colour formats, including 16-bit and alpha ones, become 24-bit rasters. Their
 * pixels are read back by PixelAt in blue, green, red order. Indexed, greyscale and mono pictures
 * keep their indices and colour table at 8 or 1 bits. CopyStdPicture writes the depth it used back
 * into its bits argument, so the tests set bits to 0 before each call, or to 8 where a depth is
 * asked for. Load failures surface as numbered ImagingError exceptions.
 */
#include <gtest/gtest.h>

#include <QImage>
#include <QTemporaryDir>
#include <fstream>

#include "ImagingTestSupport.h"
#include "imaging/ImagingError.h"
#include "imaging/raster/PictureFile.h"
#include "imaging/raster/RasterPixels.h"
#include "support/FifoWatchdog.h"

namespace lumeno {
namespace {

using test::Bgr;
using test::PixelAt;

TEST(PictureCopy, ColourPicturesBecomeTwentyFourBitsWithoutAlpha) {
    for (QImage::Format format : {QImage::Format_RGB32, QImage::Format_ARGB32, QImage::Format_RGB888,
                                  QImage::Format_RGB16, QImage::Format_ARGB32_Premultiplied}) {
        QImage picture(3, 2, format);
        picture.fill(QColor(200, 100, 50, 255));
        picture.setPixelColor(2, 1, QColor(10, 20, 30, 255));
        // Only the ARGB32 picture gets a fully transparent pixel. Its expected value is still its
        // colour bytes, so the copy keeps the colour and drops the alpha.
        if (format == QImage::Format_ARGB32) picture.setPixelColor(0, 0, QColor(200, 100, 50, 0));
        cImage image;
        int16_t bits = 0;
        ASSERT_TRUE(image.CopyStdPicture(picture, bits)) << format;
        EXPECT_EQ(bits, 24) << "the depth used is written back";
        EXPECT_EQ(image.BitCount(), 24);
        for (auto [x, y] : {std::pair{0, 0}, {2, 1}}) {
            // The expected colour is read back from the QImage rather than taken from the fill,
            // because RGB16 keeps fewer bits per channel and changes the values it stores.
            const QColor c = picture.pixelColor(x, y);  // as the format holds it (16 bits lose some)
            const Bgr expected{uint8_t(c.blue()), uint8_t(c.green()), uint8_t(c.red())};
            EXPECT_EQ(PixelAt(image, x, y), expected) << format;
        }
    }
}

TEST(PictureCopy, PalettePicturesKeepTheirIndicesAndTable) {
    QImage indexed(5, 1, QImage::Format_Indexed8);
    indexed.setColorTable({qRgb(255, 0, 0), qRgb(0, 0, 255)});
    // Every index starts at 0 (red), then only the last pixel is set to index 1 (blue).
    indexed.fill(0);
    indexed.setPixel(4, 0, 1);
    cImage image;
    int16_t bits = 0;
    ASSERT_TRUE(image.CopyStdPicture(indexed, bits));
    EXPECT_EQ(bits, 8);
    EXPECT_EQ(image.ScanLine(0)[4], 1);
    // PaletteEntry holds blue, green, red, reserved, so table index 0 (red) becomes entry 1 of the
    // raster and reads as 255, 0, 0.
    EXPECT_EQ(image.Colours()[1], (PaletteEntry{255, 0, 0, 0}));
    // The copied table fills only the first entries; the rest keep the grey ramp a new 8-bit
    // raster starts with, where entry i is i, i, i.
    EXPECT_EQ(image.Colours()[2], (PaletteEntry{2, 2, 2, 0}));  // entries not given keep the ramp

    QImage grey(2, 1, QImage::Format_Grayscale8);
    grey.fill(77);
    bits = 0;
    ASSERT_TRUE(image.CopyStdPicture(grey, bits));
    EXPECT_EQ(bits, 8);
    EXPECT_EQ(image.ScanLine(0)[1], 77);
    // A grey value is stored as the same index into the grey ramp, so 77 points at entry 77, which
    // is 77, 77, 77.
    EXPECT_EQ(image.Colours()[77], (PaletteEntry{77, 77, 77, 0}));

    QImage mono(10, 2, QImage::Format_Mono);
    mono.setColorTable({qRgb(0, 0, 0), qRgb(255, 255, 0)});
    mono.fill(0);
    mono.setPixel(9, 1, 1);
    bits = 0;
    ASSERT_TRUE(image.CopyStdPicture(mono, bits));
    EXPECT_EQ(bits, 1);
    // One bit per pixel: x 9 holds 1 and its neighbour x 8 stays 0, so only the one bit was set.
    EXPECT_EQ(PixelIndex(image.ScanLine(1), 9, 1), 1);
    EXPECT_EQ(PixelIndex(image.ScanLine(1), 8, 1), 0);
    // qRgb(255, 255, 0) is yellow, stored as blue 0, green 255, red 255.
    EXPECT_EQ(image.Colours()[1], (PaletteEntry{0, 255, 255, 0}));
}

TEST(PictureCopy, AGivenDepthMatchesColoursToItsTable) {
    QImage picture(1, 1, QImage::Format_RGB32);
    picture.fill(QColor(90, 100, 110));
    cImage image;
    int16_t bits = 8;
    ASSERT_TRUE(image.CopyStdPicture(picture, bits));
    EXPECT_EQ(bits, 8);
    // Asking for 8 bits matches 90, 100, 110 to the grey ramp. Entry 100 is 10 from red and blue
    // and 0 from green, nearer than any other entry.
    EXPECT_EQ(image.ScanLine(0)[0], 100);
}

TEST(PictureCopy, ANullPictureLeavesNoPicture) {
    cImage image;
    ASSERT_TRUE(image.Create(2, 2, 24));
    int16_t bits = 0;
    EXPECT_FALSE(image.CopyStdPicture(QImage(), bits));
    // The failed copy also drops the raster that Create made before it.
    EXPECT_EQ(image.hDC(), nullptr);
}

TEST(PictureFile, LoadsAPictureAsStored) {
    QTemporaryDir dir;
    const std::string bmp = dir.filePath("a.bmp").toStdString();
    QImage picture(4, 3, QImage::Format_RGB32);
    picture.fill(QColor(1, 2, 3));
    ASSERT_TRUE(picture.save(QString::fromStdString(bmp)));
    cImage image;
    LoadPictureFile(bmp, image);
    EXPECT_EQ(image.Width(), 4);
    EXPECT_EQ(image.Height(), 3);
    // The BMP is read as stored, so QColor(1, 2, 3) comes back as blue 3, green 2, red 1 at the
    // far corner.
    EXPECT_EQ(PixelAt(image, 3, 2), (Bgr{3, 2, 1}));
}

TEST(PictureFile, MissingAndUnreadableFilesRaiseNumberedErrors) {
    QTemporaryDir dir;
    const std::string text = dir.filePath("note.jpg").toStdString();
    std::ofstream(text) << "no picture";
    cImage image;
    // Anything but a file counts as missing, and none of it is waited on.
    const std::string fifo = dir.filePath("pipe.jpg").toStdString();
    // A fifo would block a plain open for reading until a writer appears. A watchdog on it
    // surrounds each attempt, and Stop() must return true, so loading any of these paths must come
    // back without waiting.
    ASSERT_TRUE(test::MakeFifo(fifo));
    for (const std::string& missing :
         {dir.filePath("missing.jpg").toStdString(), dir.path().toStdString(), fifo, std::string("/dev/zero")}) {
        test::FifoWatchdog watch(fifo);
        try {
            LoadPictureFile(missing, image);
            ADD_FAILURE() << missing;
        } catch (const ImagingError& e) {
            // A missing path, a directory, the fifo and /dev/zero all raise number 53.
            EXPECT_EQ(e.Number(), 53) << missing;
        }
        EXPECT_TRUE(watch.Stop()) << missing << " waited";
    }
    try {
        LoadPictureFile(text, image);
        FAIL();
    } catch (const ImagingError& e) {
        // A file that exists but holds text under a .jpg name raises 481 instead of 53.
        EXPECT_EQ(e.Number(), 481);
    }
}

}  // namespace
}  // namespace lumeno
