/*
 * Tests the file helpers: FileExists, OpenRegularFile, FileNameOfPath, the wildcard matcher
 * MatchesPattern, and FindFiles, which lists one folder. Each test builds its own temporary
 * folder. Cases that involve a FIFO run under a FifoWatchdog, so any call that waits on the pipe
 * fails the case. The FindFilesTest fixture builds names in mixed case, a hidden file, a folder
 * whose name looks like a picture and a subfolder, so that both matching and the restriction to
 * files are checked.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTimer>

#include "TempFiles.h"
#include "platform/FileHelpers.h"
#include "support/FifoWatchdog.h"

namespace lumeno {
namespace {

using test::TempFolder;
using test::WriteBytes;

// An empty file still counts as a file; a folder, a path under a missing folder and an empty path
// do not.
TEST(FileExists, TrueOnlyForFiles) {
    TempFolder dir;
    WriteBytes(dir.Path("a.jpg"), "x");
    WriteBytes(dir.Path("empty.dat"), "");
    EXPECT_TRUE(FileExists(dir.Path("a.jpg")));
    EXPECT_TRUE(FileExists(dir.Path("empty.dat")));
    EXPECT_FALSE(FileExists(dir.Path("b.jpg")));
    EXPECT_FALSE(FileExists(dir.Path("no/a.jpg")));
    EXPECT_FALSE(FileExists(dir.Path()));  // a folder
    EXPECT_FALSE(FileExists(""));
}

TEST(OpenRegularFile, OpensFilesAndLinksToThemAndRefusesAnythingElseWithoutWaiting) {
    TempFolder dir;
    WriteBytes(dir.Path("a.jpg"), "abc");
    ASSERT_TRUE(test::MakeFifo(dir.Path("pipe.jpg")));
    // The link targets are relative, so they resolve inside the temporary folder; dirlink.jpg
    // points at the folder itself.
    for (const auto& [link, to] : {std::pair{"link.jpg", "a.jpg"}, {"pipelink.jpg", "pipe.jpg"}, {"dirlink.jpg", "."}})
        ASSERT_TRUE(QFile::link(QString::fromStdString(to), QString::fromStdString(dir.Path(link))));
    const struct {
        std::string path;
        bool opens;
    } cases[] = {
        {dir.Path("a.jpg"), true},
        {dir.Path("link.jpg"), true},
        {dir.Path("pipe.jpg"), false},
        {dir.Path("pipelink.jpg"), false},
        {dir.Path("dirlink.jpg"), false},
        {dir.Path(), false},
        {dir.Path("missing.jpg"), false},
        {"/dev/zero", false},
        {"", false},
    };
    for (const auto& c : cases) {
        // Each case gets its own watchdog on the FIFO; if Stop returns false, the case is reported
        // as having waited.
        test::FifoWatchdog watch(dir.Path("pipe.jpg"));
        QFile file;
        // /dev/zero is a character device and must be refused like the FIFO.
        EXPECT_EQ(OpenRegularFile(c.path, file), c.opens) << c.path;
        EXPECT_TRUE(watch.Stop()) << c.path << " waited";
        if (c.opens) {
            EXPECT_EQ(file.readAll(), "abc") << c.path;
        }
    }
}

TEST(FileNameOfPath, TakesTheTextAfterTheLastSeparator) {
    // Backslash and slash both count as separators on every platform. A path that ends in a
    // separator gives an empty name, and a path with no separator is returned whole.
    const std::pair<const char*, const char*> cases[] = {
        {"C:\\Bilder\\UP600001.jpe", "UP600001.jpe"},
        {"/home/u/bilder/a.jpe", "a.jpe"},
        {"mixed/dir\\name.jpe", "name.jpe"},
        {"mixed\\dir/name.jpe", "name.jpe"},
        {"plain.jpe", "plain.jpe"},
        {"ends\\", ""},
        {"ends/", ""},
        {"", ""},
    };
    for (const auto& [path, name] : cases) EXPECT_EQ(FileNameOfPath(path), name) << path;
}

// The cases fix the rules: * matches any run, even an empty one, and ? matches exactly one
// character. In these cases # stands for a digit, [..] for a set and [!..] for a negated set, and
// [*] for a literal star. An unclosed [ is taken literally and [] matches nothing. Letters are
// compared with case. The last two cases show that a two-byte UTF-8 character counts as one
// character.
TEST(MatchesPattern, FollowsTheWildcardRules) {
    const struct {
        const char* name;
        const char* pattern;
        bool match;
    } cases[] = {
        {"A.JPG", "*.JPG", true},
        {"A.JPEG", "*.JPG", false},
        {"A.JPG.BAK", "*.JPG", false},
        {".JPG", "*.JPG", true},
        {"a.jpg", "*.JPG", false},
        {"X.JPG.JPG", "*.JPG", true},
        {"AB", "A?", true},
        {"A", "A?", false},
        {"ABC", "A?", false},
        {"PCIN0042", "PCIN####", true},
        {"PCIN004X", "PCIN####", false},
        {"B", "[ABC]", true},
        {"D", "[ABC]", false},
        {"D", "[!ABC]", true},
        {"A", "[!ABC]", false},
        {"*", "[*]", true},
        {"X", "[*]", false},
        {"[A", "[A", true},
        {"A", "[]", false},
        {"", "*", true},
        {"", "?", false},
        {"ABCDE", "A*C*E", true},
        {"ABCDX", "A*C*E", false},
        {"\xC3\x84.JPG", "?.JPG", true},  // one character, two bytes
        {"\xC3\x84.JPG", "[\xC3\x84\xC3\x96].JPG", true},
    };
    for (const auto& c : cases) EXPECT_EQ(MatchesPattern(c.name, c.pattern), c.match) << c.name << " ~ " << c.pattern;
}

class FindFilesTest : public ::testing::Test {
protected:
    // The layout: three files end in jpg in different cases, then d.jpeg, notes.txt and a hidden
    // .hidden.jpg. e.jpg is a folder, and sub/f.jpg and e.jpg/g.jpg sit one level down.
    void SetUp() override {
        for (const char* name : {"c.Jpg", "a.jpg", "B.JPG", "d.jpeg", "notes.txt", ".hidden.jpg"})
            WriteBytes(dir.Path(name), "x");
        QDir(QString::fromStdString(dir.Path())).mkpath("e.jpg");
        QDir(QString::fromStdString(dir.Path())).mkpath("sub");
        WriteBytes(dir.Path("sub/f.jpg"), "x");
        WriteBytes(dir.Path("e.jpg/g.jpg"), "x");
    }
    TempFolder dir;
};

TEST_F(FindFilesTest, ListsMatchingFilesOnlySortedWithoutRegardToCase) {
    std::vector<std::string> names;
    int count = 0;
    // Four names match, because FindFiles ignores case even though MatchesPattern does not. The
    // folder e.jpg, the files in subfolders and d.jpeg are left out. The sort also ignores case,
    // and '.' sorts before letters.
    EXPECT_EQ(FindFiles(dir.Path(), "*.JPG", names, count), 4);
    EXPECT_EQ(count, 4);
    const std::string p = dir.Path() + "/";
    EXPECT_EQ(names, (std::vector<std::string>{p + ".hidden.jpg", p + "a.jpg", p + "B.JPG", p + "c.Jpg"}));
}

TEST_F(FindFilesTest, TrailingSeparatorGivesTheSamePaths) {
    std::vector<std::string> with, without;
    int n1 = 0, n2 = 0;
    FindFiles(dir.Path() + "/", "*.JPG", with, n1);
    FindFiles(dir.Path(), "*.JPG", without, n2);
    EXPECT_EQ(with, without);
    // Joining the folder and the name must not double the separator when the folder already ends
    // in one.
    EXPECT_EQ(with.front().find("//"), std::string::npos);
}

TEST_F(FindFilesTest, LinksToAFifoOrAFolderAreNoFiles) {
    ASSERT_TRUE(test::MakeFifo(dir.Path("p.jpg")));
    for (const auto& [link, to] : {std::pair{"q.jpg", "p.jpg"}, {"r.jpg", "sub"}, {"s.jpg", "a.jpg"}})
        ASSERT_TRUE(QFile::link(QString::fromStdString(to), QString::fromStdString(dir.Path(link))));
    std::vector<std::string> names;
    int count = 0;
    // The lowercase names match the uppercase set because FindFiles ignores case. Of the FIFO
    // p.jpg, the link to it, the link to a folder and the link to a file, only the link to a file
    // counts.
    FindFiles(dir.Path(), "[PQRS].JPG", names, count);
    EXPECT_EQ(names, std::vector<std::string>{dir.Path("s.jpg")});
}

TEST_F(FindFilesTest, AppendsAfterTheCallersCount) {
    std::vector<std::string> names{"kept", "beyond count"};
    int count = 1;
    // count = 1 keeps only names[0]; anything beyond it is dropped, and the new match is placed
    // after it. The call returns the number added (1) and moves count to 2.
    EXPECT_EQ(FindFiles(dir.Path(), "?.JPEG", names, count), 1);
    EXPECT_EQ(count, 2);
    EXPECT_EQ(names, (std::vector<std::string>{"kept", dir.Path("d.jpeg")}));
}

TEST_F(FindFilesTest, UnlistableFolderAddsNothing) {
    std::vector<std::string> names;
    int count = 0;
    // A missing folder, a path that names a file and an empty path all add nothing and leave count
    // at 0.
    EXPECT_EQ(FindFiles(dir.Path("missing"), "*", names, count), 0);
    EXPECT_EQ(FindFiles(dir.Path("a.jpg"), "*", names, count), 0);
    EXPECT_EQ(FindFiles("", "*", names, count), 0);
    EXPECT_EQ(count, 0);
}

TEST_F(FindFilesTest, RunsPendingEventsFirst) {
    bool ran = false;
    // A zero-delay timer is already queued before the call; ran can only be true if FindFiles
    // processes pending events before it returns.
    QTimer::singleShot(0, [&] { ran = true; });
    std::vector<std::string> names;
    int count = 0;
    FindFiles(dir.Path(), "*", names, count);
    EXPECT_TRUE(ran);
}

}  // namespace
}  // namespace lumeno
