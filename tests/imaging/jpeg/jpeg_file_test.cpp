/*
 * Tests of the JPEG writer cJpeg through its public calls. A picture is first sampled from a
 * drawing context with SampleHDC, optionally after setting sampling factors or a comment, and
 * SaveFile then writes it. Several tests build the expected file segment by segment and compare it
 * byte for byte. They use the fixed 20-byte kHeader and offsets that follow from each segment's
 * length. Other tests check the error numbers SaveFile and SampleHDC return or throw as
 * ImagingError, and check that a failed save leaves no file. SaveFile never replaces an existing
 * name, so every save in a test uses a new name or removes the old file first.
 */
#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/stat.h>
#include <QFile>

#include <unistd.h>
#include <csignal>
#include <fstream>

#include "ImagingTestSupport.h"
#include "imaging/ImagingError.h"
#include "imaging/jpeg/JpegTables.h"
#include "imaging/raster/RasterPixels.h"

namespace lumeno {
namespace {

using test::Bgr;
using test::MakePicture;
using Bytes = std::vector<uint8_t>;

// Every pixel is 255 in all three channels, so each block is flat and the scan needs only a few
// bytes.
cImage White(int32_t w, int32_t h) {
    return MakePicture(w, h, [](int32_t, int32_t) { return Bgr{255, 255, 255}; });
}

// A scaled table computed here on its own: (base * S + 50) / 100 to the even neighbour.
Bytes ExpectedTable(const std::array<uint16_t, 64>& natural, int scale) {
    Bytes table(64);
    for (size_t n = 0; n < 64; ++n) {
        const int v = natural[n] * scale + 50;
        int q = v / 100;
        // Exact halves go to the even neighbour. At scale 50 a base of 16 gives v = 850, so q
        // stays 8. A base of 18 gives v = 950 and q = 9, which rises to 10.
        if (v % 100 > 50 || (v % 100 == 50 && q % 2 == 1)) ++q;
        // The value for natural index n is stored at zig-zag position kZigZag[n], the order the
        // file holds it in, and is kept within 1 to 255.
        table[jpeg::kZigZag[n]] = uint8_t(std::clamp(q, 1, 255));
    }
    return table;
}

// Concatenates the byte lists in the order given.
Bytes Join(std::initializer_list<Bytes> parts) {
    Bytes all;
    for (const Bytes& p : parts) all.insert(all.end(), p.begin(), p.end());
    return all;
}

// Every file here starts with these 20 bytes, so the offsets in the tests count on from 20.
const Bytes kHeader = {0xFF, 0xD8, 0xFF, 0xE0, 0x00, 0x10, 0x4A, 0x46, 0x49, 0x46,
                       0x00, 0x01, 0x01, 0x00, 0x00, 0x01, 0x00, 0x01, 0x00, 0x00};

class JpegFile : public ::testing::Test {
protected:
    // Each test gets a fresh temporary folder, so names never collide between tests.
    std::string Path(const char* name) const { return dir_.filePath(name).toStdString(); }
    bool Exists(const char* name) const { return QFile::exists(dir_.filePath(name)); }
    // The number of the error SaveFile raises, 0 when it raises none.
    int SaveError(cJpeg& jpeg, const char* name) const {
        // Only a thrown ImagingError becomes a number here; any value SaveFile returns is mapped
        // to 0.
        try {
            jpeg.SaveFile(Path(name));
        } catch (const ImagingError& e) {
            return e.Number();
        }
        return 0;
    }
    QTemporaryDir dir_;
};

// Size sum: header 20, two table segments of 69, frame 19, Huffman segments of 23 + 3 × 22, scan
// header 14, two scan bytes and the end marker. That gives 20 + 138 + 19 + 89 + 14 + 2 + 2 = 284.
TEST_F(JpegFile, AWhitePictureGivesTheExpectedBytes) {
    const Bytes file = test::Encode(White(16, 8), 75, test::k2x1, Path("w.jpg"));
    // The first Huffman table lists one one-bit code and one two-bit code, for symbols 0x00 and
    // 0x07. The other three tables each hold only symbol 0x00.
    Bytes dht0 = {0xFF, 0xC4, 0x00, 0x15, 0x00, 1, 1};
    dht0.resize(dht0.size() + 14, 0);
    dht0.insert(dht0.end(), {0x00, 0x07});
    auto onlyEob = [](uint8_t tcth) {
        Bytes d = {0xFF, 0xC4, 0x00, 0x14, tcth, 1};
        d.resize(d.size() + 15, 0);
        d.push_back(0x00);
        return d;
    };
    const Bytes expected = Join({kHeader,
                                 {0xFF, 0xDB, 0x00, 0x43, 0x00},
                                 ExpectedTable(jpeg::kLuminanceNatural, 50),
                                 {0xFF, 0xDB, 0x00, 0x43, 0x01},
                                 ExpectedTable(jpeg::kChrominanceNatural, 50),
                                 {0xFF, 0xC0, 0x00, 0x11, 0x08, 0x00, 0x08, 0x00, 0x10, 0x03, 0x01, 0x21, 0x00, 0x02,
                                  0x11, 0x01, 0x03, 0x11, 0x01},
                                 dht0,
                                 onlyEob(0x10),
                                 onlyEob(0x01),
                                 onlyEob(0x11),
                                 {0xFF, 0xDA, 0x00, 0x0C, 0x03, 0x01, 0x00, 0x02, 0x11, 0x03, 0x11, 0x00, 0x3F, 0x00},
                                 {0xBF, 0x80},
                                 {0xFF, 0xD9}});
    EXPECT_EQ(file.size(), 284u);
    EXPECT_EQ(file, expected);
    // The tables as printed for quality 75.
    EXPECT_EQ(Bytes(file.begin() + 25, file.begin() + 34), (Bytes{8, 6, 6, 8, 6, 6, 8, 8, 7}));
    // Offset 25 is the first luminance entry (20 + 5) and 94 the first chrominance entry (20 + 69
    // + 5); 94 + 63 is the last chrominance entry.
    EXPECT_EQ(Bytes(file.begin() + 94, file.begin() + 108),
              (Bytes{0x09, 0x0A, 0x0A, 0x0C, 0x0B, 0x0C, 0x18, 0x0E, 0x0E, 0x18, 0x32, 0x22, 0x1C, 0x22}));
    EXPECT_EQ(file[94 + 63], 0x32);
}

// Two table segments put the frame at 158 (20 + 2 × 69). Its size bytes must match the 120 x 160
// picture.
TEST_F(JpegFile, TheScenePictureLayoutStartsAsTheBuilderExpects) {
    const cImage picture = MakePicture(160, 120, [](int32_t x, int32_t y) {
        return Bgr{uint8_t(x), uint8_t(y), uint8_t(x ^ y)};
    });
    const Bytes file = test::Encode(picture, 90, test::k2x1, Path("s.jpg"));
    ASSERT_GT(file.size(), 200u);
    EXPECT_EQ(Bytes(file.begin(), file.begin() + 20), kHeader);
    EXPECT_EQ(Bytes(file.begin() + 20, file.begin() + 22), (Bytes{0xFF, 0xDB}));
    const Bytes sof = {0xFF, 0xC0, 0x00, 0x11, 0x08, 0x00, 0x78, 0x00, 0xA0, 0x03,
                       0x01, 0x21, 0x00, 0x02, 0x11, 0x01, 0x03, 0x11, 0x01};
    EXPECT_EQ(Bytes(file.begin() + 158, file.begin() + 177), sof);
    const Bytes sos = {0xFF, 0xDA, 0x00, 0x0C, 0x03, 0x01, 0x00, 0x02, 0x11, 0x03, 0x11, 0x00, 0x3F, 0x00};
    // The scan header follows Huffman segments whose length depends on the content, so it is only
    // searched for.
    EXPECT_NE(std::search(file.begin(), file.end(), sos.begin(), sos.end()), file.end());
    EXPECT_EQ(Bytes(file.end() - 2, file.end()), (Bytes{0xFF, 0xD9}));
}

// One component means one table segment, so the frame starts at 89 (20 + 69). Two 22-byte Huffman
// segments follow at 102 and 124, and the scan header at 146.
TEST_F(JpegFile, AGreyPictureHasOneTableOfEachKindAndEndsItsScanWithOneBits) {
    const Bytes file = test::Encode(White(8, 8), 75, test::kGrey, Path("g.jpg"));
    const Bytes sof = {0xFF, 0xC0, 0x00, 0x0B, 0x08, 0x00, 0x08, 0x00, 0x08, 0x01, 0x01, 0x11, 0x00};
    EXPECT_EQ(Bytes(file.begin() + 89, file.begin() + 102), sof);
    EXPECT_EQ(Bytes(file.begin() + 102, file.begin() + 107), (Bytes{0xFF, 0xC4, 0x00, 0x14, 0x00}));
    EXPECT_EQ(Bytes(file.begin() + 124, file.begin() + 129), (Bytes{0xFF, 0xC4, 0x00, 0x14, 0x10}));
    const Bytes sos = {0xFF, 0xDA, 0x00, 0x08, 0x01, 0x01, 0x00, 0x00, 0x3F, 0x00};
    EXPECT_EQ(Bytes(file.begin() + 146, file.begin() + 156), sos);
    // DC 127 (code 0, then seven 1 bits) and EOB (code 0): nine bits, the rest of the
    // second byte filled with 1 bits.
    EXPECT_EQ(Bytes(file.begin() + 156, file.end()), (Bytes{0x7F, 0x7F, 0xFF, 0xD9}));
}

// Text is stored one byte per character, so the second case's two UTF-8 characters take two bytes.
// The segment length is that count plus 2, and the table segment must follow right after.
TEST_F(JpegFile, ACommentFollowsTheJfifSegmentInWindows1252) {
    for (auto [text, bytes] :
         {std::pair<std::string, Bytes>{"abc", {0x61, 0x62, 0x63}}, {"\xC3\xA4\xE2\x82\xAC", {0xE4, 0x80}}}) {
        cJpeg jpeg;
        jpeg.Comment(text);
        const cImage picture = White(8, 8);
        ASSERT_EQ(jpeg.SampleHDC(picture.hDC(), 8, 8, 0, 0), 0);
        // Naming by byte count keeps the two passes off one name, which SaveFile would refuse.
        const std::string path = Path(("c" + std::to_string(bytes.size()) + ".jpg").c_str());
        ASSERT_EQ(jpeg.SaveFile(path), 0);
        const Bytes file = test::ReadBytes(path);
        const Bytes segment = Join({{0xFF, 0xFE, 0x00, uint8_t(bytes.size() + 2)}, bytes});
        EXPECT_EQ(Bytes(file.begin() + 20, file.begin() + 20 + long(segment.size())), segment);
        EXPECT_EQ(Bytes(file.begin() + 20 + long(segment.size()), file.begin() + 22 + long(segment.size())),
                  (Bytes{0xFF, 0xDB}));
    }
}

// The error comes from SaveFile, not from Comment, and no partial file is left.
TEST_F(JpegFile, ACommentCharacterWithoutAByteIsAnOverflowAndWritesNothing) {
    cJpeg jpeg;
    jpeg.Comment("\xE2\x86\x92");  // an arrow
    const cImage picture = White(8, 8);
    ASSERT_EQ(jpeg.SampleHDC(picture.hDC(), 8, 8, 0, 0), 0);
    EXPECT_EQ(SaveError(jpeg, "arrow.jpg"), 6);
    EXPECT_FALSE(Exists("arrow.jpg"));
}

// An empty name returns 1. A plain, hidden, read-only or dangling-link name returns 2 and is left
// as it was.
TEST_F(JpegFile, NeverReplacesAnExistingName) {
    const cImage picture = White(8, 8);
    cJpeg jpeg;
    ASSERT_EQ(jpeg.SampleHDC(picture.hDC(), 8, 8, 0, 0), 0);
    EXPECT_EQ(jpeg.SaveFile(""), 1);

    const std::string plain = Path("plain.jpg"), hidden = Path(".hidden.jpg"), locked = Path("locked.jpg");
    for (const std::string& name : {plain, hidden, locked}) std::ofstream(name) << "keep";
    ::chmod(locked.c_str(), 0444);
    const std::string link = Path("link.jpg");
    // The link points to a missing file. Saving through it must neither succeed nor create that
    // file.
    ASSERT_EQ(::symlink(Path("nowhere.jpg").c_str(), link.c_str()), 0);
    for (const std::string& name : {plain, hidden, locked, link}) {
        EXPECT_EQ(jpeg.SaveFile(name), 2) << name;
        if (name != link) {
            EXPECT_EQ(test::ReadBytes(name), (Bytes{'k', 'e', 'e', 'p'}));
        }
    }
    EXPECT_FALSE(Exists("nowhere.jpg"));

    const std::string fresh = Path("fresh.jpg");
    EXPECT_EQ(jpeg.SaveFile(fresh), 0);
    // The first save claims fresh.jpg, so the second one returns 2. A new name still gets the same
    // bytes, so the sample is kept between saves.
    EXPECT_EQ(jpeg.SaveFile(fresh), 2);
    EXPECT_EQ(jpeg.SaveFile(Path("again.jpg")), 0);
    EXPECT_EQ(test::ReadBytes(fresh), test::ReadBytes(Path("again.jpg")));
}

TEST_F(JpegFile, FileFailuresRaiseFileErrorsAndLeaveNoFile) {
    const cImage picture = MakePicture(64, 64, [](int32_t x, int32_t y) {
        return Bgr{uint8_t(x * 7), uint8_t(y * 5), 3};
    });
    cJpeg jpeg;
    ASSERT_EQ(jpeg.SampleHDC(picture.hDC(), 64, 64, 0, 0), 0);
    ASSERT_TRUE(QDir(dir_.path()).mkdir("folder"));
    // A folder as target gives 75; a missing parent folder gives 76.
    EXPECT_EQ(SaveError(jpeg, "folder"), 75);
    EXPECT_EQ(SaveError(jpeg, "missing/x.jpg"), 76);

    // A file-size limit makes the write fail half way.
    rlimit old;
    ::getrlimit(RLIMIT_FSIZE, &old);
    // With SIGXFSZ ignored, going past the size limit makes the write fail instead of ending the
    // process. Limit and handler are restored before any expectation runs.
    auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = old;
    // 100 bytes is below the 158 bytes of header and tables, so the write is cut partway through
    // the file.
    small.rlim_cur = 100;
    ::setrlimit(RLIMIT_FSIZE, &small);
    const int failed = SaveError(jpeg, "cut.jpg");
    ::setrlimit(RLIMIT_FSIZE, &old);
    std::signal(SIGXFSZ, oldHandler);
    // 57 reports the failed write, and the partly written file is removed.
    EXPECT_EQ(failed, 57);
    EXPECT_FALSE(Exists("cut.jpg"));
}

// Error 9 means nothing is sampled. That holds before any sampling, after SampleHDC refused a zero
// width (returning 1), and after new sampling factors dropped the sample.
TEST_F(JpegFile, SavingWithoutASampledPictureIsAnError) {
    cJpeg jpeg;
    EXPECT_EQ(SaveError(jpeg, "none.jpg"), 9);
    const cImage picture = White(8, 8);
    EXPECT_EQ(jpeg.SampleHDC(picture.hDC(), 0, 8, 0, 0), 1);
    EXPECT_EQ(SaveError(jpeg, "none.jpg"), 9);
    jpeg.SampleHDC(picture.hDC(), 8, 8, 0, 0);
    jpeg.SetSamplingFrequencies(2, 1, 1, 1, 1, 1);  // drops what was sampled
    EXPECT_EQ(SaveError(jpeg, "none.jpg"), 9);
    EXPECT_FALSE(Exists("none.jpg"));
}

TEST_F(JpegFile, SamplingNothingOrOutsideThePictureIsRefused) {
    cJpeg jpeg;
    const cImage picture = White(8, 8);
    // The rectangles are one pixel too wide, shifted right by one, or starting at row -1. Each
    // gives error 5.
    for (auto [left, top, w, h] : {std::array{0, 0, 9, 8}, {1, 0, 8, 8}, {0, -1, 8, 8}}) {
        try {
            jpeg.SampleHDC(picture.hDC(), w, h, left, top);
            FAIL();
        } catch (const ImagingError& e) {
            EXPECT_EQ(e.Number(), 5);
        }
    }
    const cImage empty;
    EXPECT_THROW(jpeg.SampleHDC(empty.hDC(), 8, 8, 0, 0), ImagingError);
}

// 65536 is one more than a frame's two-byte width allows. Sampling accepts it, and the overflow
// (error 6) appears only at saving, with no file left.
TEST_F(JpegFile, AFrameWiderThan65535IsAnOverflow) {
    const cImage wide = White(65536, 1);
    cJpeg jpeg;
    jpeg.SetSamplingFrequencies(1, 1, 0, 0, 0, 0);
    ASSERT_EQ(jpeg.SampleHDC(wide.hDC(), 65536, 1, 0, 0), 0);
    EXPECT_EQ(SaveError(jpeg, "wide.jpg"), 6);
    EXPECT_FALSE(Exists("wide.jpg"));
}

// Sampling the 21 x 13 rectangle at (7, 11) must write exactly what encoding a copy of it writes.
// The copy uses quality 75, the default, and the same 2 x 2 factors.
TEST_F(JpegFile, ARectangleEncodesLikeTheSamePictureCut) {
    const cImage big = MakePicture(40, 30, [](int32_t x, int32_t y) {
        return Bgr{uint8_t(x * 6), uint8_t(y * 8), uint8_t(x * y)};
    });
    const cImage cut = MakePicture(21, 13, [&](int32_t x, int32_t y) { return test::PixelAt(big, x + 7, y + 11); });
    cJpeg jpeg;
    jpeg.SetSamplingFrequencies(2, 2, 1, 1, 1, 1);
    ASSERT_EQ(jpeg.SampleHDC(big.hDC(), 21, 13, 7, 11), 0);
    ASSERT_EQ(jpeg.SaveFile(Path("rect.jpg")), 0);
    EXPECT_EQ(test::ReadBytes(Path("rect.jpg")), test::Encode(cut, 75, test::k2x2, Path("cut.jpg")));
}

// For 1, 4 and 8 bits per pixel, a palette picture and a direct-colour copy built from the same
// table must encode to identical bytes.
TEST_F(JpegFile, APalettePictureEncodesLikeItsColours) {
    for (int16_t bits : {1, 4, 8}) {
        cImage palette;
        ASSERT_TRUE(palette.Create(19, 11, bits));
        std::vector<PaletteEntry> table;
        for (int i = 0; i < palette.ColourCount(); ++i)
            table.push_back({uint8_t(i * 37), uint8_t(255 - i * 11), uint8_t(i * 101), 0});
        ASSERT_TRUE(palette.SetColours(table));
        for (int32_t y = 0; y < 11; ++y)
            for (int32_t x = 0; x < 19; ++x)
                SetPixelIndex(palette.ScanLine(y), x, bits, uint8_t((x * 3 + y * 5) % palette.ColourCount()));
        const cImage colour = MakePicture(19, 11, [&](int32_t x, int32_t y) {
            const PaletteEntry& e = table[PixelIndex(palette.ScanLine(y), x, bits)];
            return Bgr{e.Blue, e.Green, e.Red};
        });
        EXPECT_EQ(test::Encode(palette, 80, test::k2x1, Path("p.jpg")),
                  test::Encode(colour, 80, test::k2x1, Path("c.jpg")))
            << bits << " bits";
        // Both files are removed so the next pass can reuse the names.
        QFile::remove(QString::fromStdString(Path("p.jpg")));
        QFile::remove(QString::fromStdString(Path("c.jpg")));
    }
}

}  // namespace
}  // namespace lumeno
