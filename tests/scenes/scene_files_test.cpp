/*
 * Checks the file helpers shared by the scene code. The work files (the temp BMP, JPG and JPE) are
 * recognised under the program folder even through "..", symlinks or other spellings of the same
 * path, and can all be deleted at once. Bounded reading refuses anything but a regular file
 * without blocking. The text-file sniffing decides whether a preset may be written into an
 * existing file.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "core/ProgramState.h"
#include "imaging/jpeg/JpegMarkers.h"
#include "scenes/PresetFile.h"
#include "scenes/SceneFiles.h"
#include "support/FifoWatchdog.h"

namespace lumeno {
namespace {

TEST(SceneWorkFiles, AreRecognisedHoweverTheTargetIsSpelled) {
    QTemporaryDir dir;
    ProgramState state;
    state.ProgramFolder = dir.path().toStdString();
    const std::string folder = state.ProgramFolder;
    QDir(dir.path()).mkdir("sub");
    // A symlink back to the program folder, so "sub/link/temp.bmp" names the real work file.
    ASSERT_TRUE(QFile::link(dir.path(), dir.path() + "/sub/link"));
    EXPECT_TRUE(IsWorkFile(state, folder + "/temp.jpe"));
    EXPECT_TRUE(IsWorkFile(state, folder + "/sub/../temp.jpg"));
    EXPECT_TRUE(IsWorkFile(state, folder + "/sub/link/temp.bmp"));
    // Matching is case-sensitive: a differently cased name is another file.
    EXPECT_FALSE(IsWorkFile(state, folder + "/TEMP.JPE")) << "another file on a case-sensitive disk";
    // Only the program folder itself counts; a same-named file in a subfolder is not a work file.
    EXPECT_FALSE(IsWorkFile(state, folder + "/sub/temp.jpe"));
    EXPECT_FALSE(IsWorkFile(state, folder + "/UP600xxx"));

    for (const char* name : {kWorkBmp, kWorkJpg, kWorkJpe, "keep.jpe"})
        ASSERT_TRUE(WriteFileBytes(state.ProgramPath(name), std::vector<uint8_t>{1, 2}));
    // Only the three work names are removed; "keep.jpe" shares an extension but survives.
    DeleteWorkFiles(state);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"keep.jpe"});
}

TEST(SceneWorkFiles, ReadingStopsAtTheLimitAndFailsForAnythingButAFileWithoutWaiting) {
    QTemporaryDir dir;
    const std::string path = dir.filePath("f.bin").toStdString();
    ASSERT_TRUE(WriteFileBytes(path, std::vector<uint8_t>{1, 2, 3, 4, 5}));
    // The limit caps the bytes returned: 3 of the 5 written.
    EXPECT_EQ(ReadFileBytes(path, 3), (std::vector<uint8_t>{1, 2, 3}));
    EXPECT_EQ(ReadFileBytes(path)->size(), 5u);
    const std::string fifo = dir.filePath("pipe.jpe").toStdString();
    ASSERT_TRUE(test::MakeFifo(fifo));
    // A folder, a missing path, a FIFO and a character device must all fail.
    for (const std::string& refused :
         {dir.path().toStdString(), dir.filePath("missing").toStdString(), fifo, std::string("/dev/zero")}) {
        // The watchdog catches an open that blocks on the FIFO; `Stop` reports false if the read
        // waited.
        test::FifoWatchdog watch(fifo);
        EXPECT_FALSE(ReadFileBytes(refused, 64)) << refused;
        EXPECT_TRUE(watch.Stop()) << refused << " waited";
    }
}

TEST(PresetTargets, PicturesAndBinaryFilesAreNotText) {
    const auto bytes = [](std::initializer_list<int> b) { return std::vector<uint8_t>(b.begin(), b.end()); };
    // An empty file counts as text.
    EXPECT_TRUE(LooksLikeTextFile(bytes({})));
    // UTF-8 bytes above 0x7F are allowed in text.
    EXPECT_TRUE(LooksLikeTextFile(bytes({'[', 'a', ']', '\r', '\n', 0xC3, 0xA4})));
    // A JPEG start, a BMP "BM" signature and an embedded NUL each mark the file as not text.
    EXPECT_FALSE(LooksLikeTextFile(bytes({0xFF, lumeno::jpeg::marker::SOI, 0xFF, 0xE0})));
    EXPECT_FALSE(LooksLikeTextFile(bytes({'B', 'M', 'x'})));
    EXPECT_FALSE(LooksLikeTextFile(bytes({'a', 'b', 0, 'c'})));
    std::vector<uint8_t> late(5000, 'a');
    // Index 4095 is the last byte inside the first 4096, so a NUL there is seen; at index 4096 it
    // is past the scanned window.
    late[4095] = 0;
    EXPECT_FALSE(LooksLikeTextFile(late));
    late[4095] = 'a';
    late[4096] = 0;
    EXPECT_TRUE(LooksLikeTextFile(late)) << "only the first 4 KB are looked at";
}

}  // namespace
}  // namespace lumeno
