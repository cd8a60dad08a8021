/*
 * Tests the INI helpers: ReadIniFile looks a key up by section, WriteIniFile and WriteIniValues
 * edit a file in place, and IniNumber and IniToNumber convert numbers to and from text. Read cases
 * write raw bytes to one path and expect a value, with "unknown" for anything absent. Write cases
 * start from given bytes or from no file, apply a sequence of writes, and compare the exact
 * resulting bytes, including line ends, byte order mark and encoding. Failure tests use
 * write-protected, unreadable or missing paths, or injected write errors, and check that the file
 * and its folder stay as they were.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <QFile>
#include <optional>
#include <string>
#include <vector>

#include "TempFiles.h"
#include "platform/Ini.h"
#include "support/WriteFaults.h"

namespace lumeno {
namespace {

using test::ReadBytes;
using test::TempFolder;
using test::WriteBytes;

// One lookup: a label for messages, the raw file bytes, the section and key asked for, and the
// expected text.
struct ReadCase {
    const char* what;
    std::string file;
    const char* section;
    const char* key;
    std::string expected;
};

// The rules shown here: section and key names match without regard to case, and a missing section
// or key reads as "unknown", while an empty value stays empty. Blanks, tabs and CR around names
// and values are trimmed, the first of two equal keys wins, and keys before any section are
// ignored. A byte order mark is skipped, and bytes that are not UTF-8 are read as Windows-1252.
TEST(IniRead, FindsValuesAsTheProfileFunctionsDid) {
    const std::string longValue(2000, 'x');
    const std::vector<ReadCase> cases = {
        {"plain", "[config]\r\nlanguage=de\r\n", "config", "language", "de"},
        {"section and key in any case", "[config]\r\nlanguage=de\r\n", "CONFIG", "Language", "de"},
        {"missing section", "[config]\r\nlanguage=de\r\n", "Debug", "language", "unknown"},
        {"missing key", "[config]\r\nlanguage=de\r\n", "config", "camtype", "unknown"},
        {"empty value is not unknown", "[config]\r\nlanguage=\r\n", "config", "language", ""},
        {"blanks, tabs and CR trimmed", "[a]\r\n  k \t=  \t v w \t\r\r\n", "a", "k", "v w"},
        {"number with its blank", "[Debug]\r\ndebugcount= 41\r\n", "debug", "debugcount", "41"},
        {"LF line ends", "[a]\nk=1\n[b]\nk=2\n", "b", "k", "2"},
        {"last line without line end", "[a]\nk=last", "a", "k", "last"},
        {"key of another section not seen", "[a]\nk=1\n[b]\nj=2\n", "b", "k", "unknown"},
        {"key before any section ignored", "k=0\n[a]\nj=1\n", "a", "k", "unknown"},
        {"equals sign inside the value", "[u]\nurl=http://h/v.php?a=b\n", "u", "url", "http://h/v.php?a=b"},
        {"first of two equal keys", "[a]\nk=1\nK=2\n", "a", "k", "1"},
        {"blanks inside the brackets", "[ config ]\nk=1\n", "config", "k", "1"},
        {"UTF-8 byte order mark skipped", "\xEF\xBB\xBF[config]\nlanguage=uk\n", "config", "language", "uk"},
        {"non-ASCII names in any case", "[EX-Z750]\n\xC3\x84nderung=Aus\n", "ex-z750", "\xC3\xA4nderung", "Aus"},
        {"UTF-8 value",
         "[p]\nWei\xC3\x9F"
         "abgleich=Tageslicht \xE2\x82\xAC\n",
         "p",
         "Wei\xC3\x9F"
         "abgleich",
         "Tageslicht \xE2\x82\xAC"},
        {"8-bit text read as Windows-1252", "[version]\nnewsde1=M\xFCller \x80 \x93x\x94\n", "version", "newsde1",
         "M\xC3\xBCller \xE2\x82\xAC \xE2\x80\x9Cx\xE2\x80\x9D"},
        {"long value cut to 1023", "[a]\nk=" + longValue + "\n", "a", "k", std::string(1023, 'x')},
        {"cut counts characters, not bytes", "[a]\nk=" + std::string(1022, 'x') + "\xC3\xBC\xC3\xBC\n", "a", "k",
         std::string(1022, 'x') + "\xC3\xBC"},
    };
    TempFolder dir;
    for (const ReadCase& c : cases) {
        const std::string path = dir.Path("t.ini");
        // Every case reuses the same path; WriteBytes truncates it first, so no case sees an
        // earlier one's bytes.
        WriteBytes(path, c.file);
        EXPECT_EQ(ReadIniFile(path, c.section, c.key), c.expected) << c.what;
    }
}

// A missing file, a folder and an empty path all read as "unknown" instead of failing.
TEST(IniRead, MissingFileOrFolderReadsUnknown) {
    TempFolder dir;
    EXPECT_EQ(ReadIniFile(dir.Path("none.ini"), "config", "language"), "unknown");
    EXPECT_EQ(ReadIniFile(dir.Path(), "config", "language"), "unknown");
    EXPECT_EQ(ReadIniFile("", "config", "language"), "unknown");
}

// One call to WriteIniFile; a value of nullopt removes the key.
struct Write {
    const char* section;
    const char* key;
    std::optional<std::string> value;
};

struct WriteCase {
    const char* what;
    std::optional<std::string> before;  // nullopt: no file yet
    std::vector<Write> writes;
    std::optional<std::string> after;  // nullopt: still no file
};

// The expected bytes show these rules. A new file uses CRLF, and sections appear in the order they
// were first written. A new key goes after the last key of its section, before any blank line, and
// the file's own line ends are kept. Keys match without regard to case but keep the file's
// spelling, and removing a key removes every spelling of it. Line breaks in a value become blanks:
// CRLF gives two, LF gives one. An 8-bit file is rewritten as UTF-8.
TEST(IniWrite, EditsTheFileKeyByKey) {
    const std::vector<WriteCase> cases = {
        {"first start creates file, sections and keys in order",
         std::nullopt,
         {{"config", "language", "de"},
          {"Debug", "debugcount", IniNumber(1)},
          {"Debug", "stepreached", "N/A"},
          {"Debug", "errorhandler", "N/A"},
          {"Debug", "errorcode", "N/A"},
          {"Debug", "Opsys", "Win2k/XP"},
          {"config", "camtype", "Z750"}},
         "[config]\r\nlanguage=de\r\ncamtype=Z750\r\n[Debug]\r\ndebugcount= 1\r\nstepreached=N/A\r\n"
         "errorhandler=N/A\r\nerrorcode=N/A\r\nOpsys=Win2k/XP\r\n"},
        {"replacing keeps the file's spelling, place and other lines",
         "[Config]\r\n; mine\r\nLanguage=de\r\ncamtype=Z750\r\n",
         {{"config", "language", "uk"}},
         "[Config]\r\n; mine\r\nLanguage=uk\r\ncamtype=Z750\r\n"},
        {"section in another case is the same section",
         "[Debug]\r\nerrorcode=N/A\r\n",
         {{"debug", "errorcode", "380"}},
         "[Debug]\r\nerrorcode=380\r\n"},
        {"new key goes inside its section, LF line ends kept",
         "[a]\nx=1\n\n[b]\ny=2\n",
         {{"a", "z", "3"}},
         "[a]\nx=1\nz=3\n\n[b]\ny=2\n"},
        {"new key in a section that has none", "[a]\n[b]\ny=2\n", {{"a", "x", "1"}}, "[a]\nx=1\n[b]\ny=2\n"},
        {"absent value removes the key", "[a]\r\nx=1\r\ny=2\r\nX=3\r\n", {{"a", "x", std::nullopt}}, "[a]\r\ny=2\r\n"},
        {"removing what is not there creates no file", std::nullopt, {{"a", "x", std::nullopt}}, std::nullopt},
        {"removing a missing key leaves the file as it was", "[a]\nx=1", {{"a", "y", std::nullopt}}, "[a]\nx=1"},
        {"empty value and verbatim blanks",
         std::nullopt,
         {{"a", "e", ""}, {"a", "n", " 12"}},
         "[a]\r\ne=\r\nn= 12\r\n"},
        {"line breaks in a value cannot add lines",
         std::nullopt,
         {{"a", "k", "x\r\n[b]\ny=1"}},
         "[a]\r\nk=x  [b] y=1\r\n"},
        {"8-bit file rewritten as UTF-8",
         "[v]\r\nn=M\xFCller\r\n",
         {{"v", "k", "\xC3\xA4"}},
         "[v]\r\nn=M\xC3\xBCller\r\nk=\xC3\xA4\r\n"},
        {"missing last line end added", "[a]\nx=1", {{"a", "y", "2"}}, "[a]\nx=1\ny=2\n"},
        {"byte order mark kept", "\xEF\xBB\xBF[a]\r\nx=1\r\n", {{"a", "x", "2"}}, "\xEF\xBB\xBF[a]\r\nx=2\r\n"},
    };
    TempFolder dir;
    for (const WriteCase& c : cases) {
        const std::string path = dir.Path("t.ini");
        // Each case starts with no file unless before gives one.
        QFile::remove(QString::fromStdString(path));
        if (c.before) WriteBytes(path, *c.before);
        for (const Write& w : c.writes) {
            // The string_view refers to w.value, which outlives the call.
            const std::optional<std::string_view> value =
                w.value ? std::optional<std::string_view>(*w.value) : std::nullopt;
            EXPECT_TRUE(WriteIniFile(w.section, w.key, value, path)) << c.what;
        }
        if (c.after)
            EXPECT_EQ(ReadBytes(path), *c.after) << c.what;
        else
            EXPECT_FALSE(QFile::exists(QString::fromStdString(path))) << c.what;
    }
}

TEST(IniWrite, WrittenValuesReadBack) {
    TempFolder dir;
    const std::string path = dir.Path("t.ini");
    ASSERT_TRUE(WriteIniFile("p",
                             "Wei\xC3\x9F"
                             "abgleich",
                             "Bew\xC3\xB6lkt", path));
    ASSERT_TRUE(WriteIniFile("p", "n", IniNumber(-3), path));
    // Reading the section as "P" finds the one written as "p", because lookup ignores case.
    EXPECT_EQ(ReadIniFile(path, "P",
                          "Wei\xC3\x9F"
                          "abgleich"),
              "Bew\xC3\xB6lkt");
    // IniNumber(-3) is written as "-3", with no leading blank, and IniToNumber turns it back into
    // -3.
    EXPECT_EQ(IniToNumber(ReadIniFile(path, "p", "n")), -3);
    ASSERT_TRUE(WriteIniFile("p", "n", std::nullopt, path));
    EXPECT_EQ(ReadIniFile(path, "p", "n"), "unknown");
}

TEST(IniWrite, RefusesNamesThatWouldBreakTheFile) {
    TempFolder dir;
    const std::string path = dir.Path("t.ini");
    // A ] in a section, an = in a key, a key that starts with [ and a line break in a name are all
    // refused, and no file is created.
    EXPECT_FALSE(WriteIniFile("a]b", "k", "1", path));
    EXPECT_FALSE(WriteIniFile("a", "k=1", "1", path));
    EXPECT_FALSE(WriteIniFile("a", "[k", "1", path));
    EXPECT_FALSE(WriteIniFile("a\nb", "k", "1", path));
    EXPECT_FALSE(QFile::exists(QString::fromStdString(path)));
}

TEST(IniWrite, FailedWriteReportsAndChangesNothing) {
    TempFolder dir;
    EXPECT_FALSE(WriteIniFile("a", "k", "1", dir.Path("no/such/folder.ini")));
    EXPECT_FALSE(WriteIniFile("a", "k", "1", dir.Path()));  // a folder, not a file
    // A write-protected settings file is refused, root or not.
    const std::string protectedFile = dir.Path("lumeno.ini");
    WriteBytes(protectedFile, "[a]\r\nk=0\r\n");
    // Every write bit is cleared, so the file is read-only for owner, group and others.
    ASSERT_TRUE(QFile::setPermissions(QString::fromStdString(protectedFile),
                                      QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther));
    EXPECT_FALSE(WriteIniFile("a", "k", "1", protectedFile));
    EXPECT_EQ(ReadBytes(protectedFile), "[a]\r\nk=0\r\n");
}

TEST(IniWrite, AWriteThatFailsOnTheDiskReportsAndLeavesTheFileWhole) {
    TempFolder dir;
    const std::string path = dir.Path("lumeno.ini");
    const std::string old = "[config]\r\nlanguage=uk\r\n[Debug]\r\ndebugcount= 7\r\n";
    WriteBytes(path, old);
    // Every write from the first one on fails with ENOSPC for as long as this object lives.
    test::WriteFault full(write_faults::Step::Write, 1, ENOSPC, test::WriteFault::FromThenOn);
    EXPECT_FALSE(WriteIniFile("Debug", "debugcount", " 8", path));
    EXPECT_FALSE(WriteIniFile("Debug", "debugcount", std::nullopt, path));
    const IniValue values[] = {{"Fokus", "Auto"}, {"Blitz", "Aus"}};
    // Both single-key writes and WriteIniValues must report the failure; afterwards the old bytes
    // remain and the folder has no other entry.
    EXPECT_FALSE(WriteIniValues("Ex P600", values, path));
    EXPECT_EQ(ReadBytes(path), old);
    EXPECT_EQ(test::FolderEntries(dir.Path()), QStringList{"lumeno.ini"});
}

TEST(IniWrite, SeveralKeysGoInOneStep) {
    TempFolder dir;
    const std::string path = dir.Path("p.lnp");
    WriteBytes(path, "[other]\r\nx=1\r\n[Ex P600]\r\nFokus=Makro\r\n");
    // One section, three changes: Fokus is replaced, Blitz is appended, and x is removed only
    // inside Ex P600, where it is absent, so [other] keeps its x=1.
    const IniValue values[] = {{"Fokus", "Auto"}, {"Blitz", "Aus"}, {"x", std::nullopt}};
    EXPECT_TRUE(WriteIniValues("Ex P600", values, path));
    EXPECT_EQ(ReadBytes(path), "[other]\r\nx=1\r\n[Ex P600]\r\nFokus=Auto\r\nBlitz=Aus\r\n");
}

TEST(IniWrite, UnreadableFileIsNotReplaced) {
    // Root can read a file without read permission, so the test would prove nothing there.
    if (geteuid() == 0) GTEST_SKIP() << "permissions do not bind root";
    TempFolder dir;
    const std::string path = dir.Path("locked.ini");
    WriteBytes(path, "[a]\nk=old\n");
    QFile::setPermissions(QString::fromStdString(path), QFileDevice::WriteOwner);  // unreadable
    // The write fails because the existing keys cannot be read, so nothing replaces the file.
    EXPECT_FALSE(WriteIniFile("a", "j", "new", path));
    // Read permission is restored so that the test itself can check the bytes.
    QFile::setPermissions(QString::fromStdString(path), QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    EXPECT_EQ(ReadBytes(path), "[a]\nk=old\n");
}

TEST(IniNumbers, WrittenWithABlankAndReadLeniently) {
    // Numbers of zero or more get a leading blank; negative numbers start with their sign instead.
    EXPECT_EQ(IniNumber(12), " 12");
    EXPECT_EQ(IniNumber(0), " 0");
    EXPECT_EQ(IniNumber(-3), "-3");
    const std::vector<std::pair<const char*, long long>> cases = {
        {" 12", 12},
        {"41", 41},
        {"  \t7x", 7},
        {"-3", -3},
        {"+5", 5},
        {"12.9", 12},
        {"unknown", 0},
        {"", 0},
        {"-", 0},
        {"- 3", 0},
        {"N/A", 0},
        {"0032767", 32767},
        {" 99999999999999999999999", 9223372036854775807LL},
        {"-99999999999999999999999", -9223372036854775807LL - 1},
    };
    for (const auto& [text, value] : cases) EXPECT_EQ(IniToNumber(text), value) << '"' << text << '"';
}

}  // namespace
}  // namespace lumeno
