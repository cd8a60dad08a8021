/*
 * Checks how a scene picture is prepared: any image is stretched to 160×120 and encoded by
 * `EncodeBestshotPicture` into the work JPG (and a work BMP) in the program folder. An encoding
 * failure deletes the work JPG, records an error handler and code in the INI debug section, and
 * shows a localised picture-error box when the language has texts. `EncodingErrorMessage` supplies
 * those texts per language and error number. A `FakeDialogs` records every message box, so tests
 * can check which boxes were shown.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>

#include "core/ProgramState.h"
#include "imaging/jpeg/JpegMarkers.h"
#include "scenes/SceneFiles.h"
#include "scenes/ScenePicture.h"
#include "scenes/SceneTexts.h"
#include "support/FakeDialogs.h"

namespace lumeno {
namespace {

using test::FakeDialogs;

// Red rises with x and green with y, so stretching can be checked against known end values.
QImage Gradient(int w, int h) {
    QImage image(w, h, QImage::Format_RGB888);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) image.setPixelColor(x, y, QColor(x * 255 / w, y * 255 / h, 128));
    return image;
}

class ScenePictureTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        state.ProgramFolder = dir.path().toStdString();
        // German texts are expected by the message-box checks below.
        state.LanguageCode = "de";
    }
    QString Work(const char* name) { return QString::fromStdString(state.ProgramPath(name)); }
    QTemporaryDir dir;
    ProgramState state;
    FakeDialogs dialogs;
};

TEST_F(ScenePictureTest, StretchesAnyPictureToExactly160x120) {
    const QImage stretched = StretchPicture(Gradient(640, 200), kScenePictureWidth, kScenePictureHeight);
    EXPECT_EQ(stretched.size(), QSize(160, 120));
    // A box average of a horizontal ramp keeps its ends.
    EXPECT_LT(stretched.pixelColor(0, 60).red(), 5);
    EXPECT_GT(stretched.pixelColor(159, 60).red(), 248);
    // A null image stretches to a null image rather than failing.
    EXPECT_TRUE(StretchPicture(QImage(), 160, 120).isNull());
}

TEST_F(ScenePictureTest, EncodesIntoAFreshJfifFileThatDecodes) {
    // A stale 5000-byte work JPG must be replaced, not appended to.
    ASSERT_TRUE(WriteFileBytes(state.ProgramPath(kWorkJpg), std::vector<uint8_t>(5000, 0x55)));  // an older encoding
    ASSERT_TRUE(EncodeBestshotPicture(state, dialogs, nullptr, StretchPicture(Gradient(300, 300), 160, 120)));
    const auto jpg = ReadFileBytes(state.ProgramPath(kWorkJpg));
    ASSERT_TRUE(jpg && jpg->size() > 20);
    const std::vector<uint8_t> prefix(jpg->begin(), jpg->begin() + 11);
    // Expected prefix: SOI, then the APP0 marker with length 16 and the "JFIF" identifier.
    EXPECT_EQ(prefix,
              (std::vector<uint8_t>{0xFF, lumeno::jpeg::marker::SOI, 0xFF, 0xE0, 0, 16, 'J', 'F', 'I', 'F', 0}));
    // The next marker sits at offset 2 (SOI) + 2 (APP0 marker) + 16 (segment length) = 20.
    EXPECT_EQ((*jpg)[20], 0xFF);
    EXPECT_EQ((*jpg)[21], lumeno::jpeg::marker::DQT)
        << "the stream after the JFIF segment starts with a quantisation table";
    EXPECT_EQ(QImage(Work(kWorkJpg)).size(), QSize(160, 120));
    EXPECT_TRUE(QFile::exists(Work(kWorkBmp)));

    QProcess djpeg;
    djpeg.start("djpeg", {"-strict", "-outfile", "/dev/null", Work(kWorkJpg)});
    // The strict djpeg decode is checked only when the tool is installed and finishes.
    if (djpeg.waitForFinished()) {
        EXPECT_EQ(djpeg.exitCode(), 0) << djpeg.readAllStandardError().toStdString();
    }
    EXPECT_TRUE(dialogs.calls.empty());
}

TEST_F(ScenePictureTest, AFailureRemovesTempJpgRecordsTheErrorAndSaysSo) {
    // A prior value proves that the failure overwrites the error handler.
    state.WriteIni("Debug", "errorhandler", "N/A");
    ASSERT_TRUE(WriteFileBytes(state.ProgramPath(kWorkJpg), std::vector<uint8_t>(100, 0x55)));
    dialogs.messageAnswers.push_back(MsgResult::Ok);
    // A null image cannot be encoded; this is the path that yields error 481.
    EXPECT_FALSE(EncodeBestshotPicture(state, dialogs, nullptr, QImage()));
    EXPECT_FALSE(QFile::exists(Work(kWorkJpg)));
    // The value is written under "Debug" and read back under "debug", so the section lookup works
    // either way.
    EXPECT_EQ(state.ReadIni("debug", "errorhandler"), "unknown");
    EXPECT_EQ(state.ReadIni("debug", "errorcode"), "481");
    ASSERT_EQ(dialogs.calls.size(), 1u);
    EXPECT_EQ(dialogs.calls[0].title, "Bildfehler!");
    EXPECT_EQ(dialogs.calls[0].icon, MsgIcon::Exclamation);

    // For a language without texts, no box is shown but the error is still recorded.
    state.LanguageCode = "unknown";
    EXPECT_FALSE(EncodeBestshotPicture(state, dialogs, nullptr, QImage()));
    EXPECT_EQ(dialogs.calls.size(), 1u) << "no box without a language, the record all the same";
    EXPECT_EQ(state.ReadIni("debug", "errorcode"), "481");
}

TEST_F(ScenePictureTest, AnUnwritableProgramFolderIsAPictureError) {
    // Removes write permission from the program folder; the probe below detects users for whom
    // this has no effect.
    QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::ExeOwner);
    if (WriteFileBytes(state.ProgramPath("probe"), std::vector<uint8_t>{1})) {
        QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        GTEST_SKIP() << "permissions are not enforced for this user";
    }
    dialogs.messageAnswers.push_back(MsgResult::Ok);
    EXPECT_FALSE(EncodeBestshotPicture(state, dialogs, nullptr, Gradient(160, 120)));
    QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    ASSERT_EQ(dialogs.calls.size(), 1u);
    EXPECT_EQ(dialogs.calls[0].title, "Bildfehler!");
}

// English and German texts carry the error number; 481 has its own wording, and an unknown
// language gets an empty title.
TEST(SceneEncodingMessages, OtherErrorsAreCriticalWithTheirNumber) {
    const SceneMessage uk = EncodingErrorMessage("uk", 1);
    EXPECT_EQ(uk.title, "Critical error!");
    EXPECT_EQ(uk.text, "A critical error occurred - error number: 1 Step: ");
    EXPECT_EQ(EncodingErrorMessage("de", 75).text, "Es ist ein Fehler aufgetreten! Fehlernummer: 75 Schritt: ");
    EXPECT_EQ(EncodingErrorMessage("uk", 481).text,
              "This picture can´t be used - most likely the size is smaller than 160x120 pixels!");
    EXPECT_TRUE(EncodingErrorMessage("fr", 1).title.empty());
}

}  // namespace
}  // namespace lumeno
