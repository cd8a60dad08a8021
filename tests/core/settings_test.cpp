/*
 * Tests the settings-file side of start-up through TestProgramState, which owns a ProgramState and
 * can write, read, and split the settings file into lines. ReadStartSettings reads the camera and
 * the counters and writes back the start counter and reset error keys. RecordOperatingSystem then
 * adds the operating-system line. The address getters read the server and feedback keys without
 * ever writing them, and the folder and install tests check path joining and the two required
 * header templates. Lines end in CRLF, and section and key names match whatever their case.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "core/Settings.h"
#include "core/StartupSettings.h"
#include "support/TestProgramState.h"
#include "support/WriteFaults.h"

namespace lumeno {
namespace {

using test::TestProgramState;

// Compares whole lines exactly, so spacing such as "debugcount= 42" matters.
bool HasLine(const TestProgramState& program, const std::string& line) {
    const auto lines = program.SettingsLines();
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

TEST(StartSettings, StartingOnAFullDiskKeepsTheSettingsFile) {
    TestProgramState program;
    const std::string old = "[config]\r\nlanguage=uk\r\ncamtype=Z750\r\n[Debug]\r\ndebugcount= 41\r\n";
    program.WriteSettings(old);
    {
        // For the rest of this block, writes fail with ENOSPC. The fault ends when `full` leaves
        // scope.
        test::WriteFault full(write_faults::Step::Write, 1, ENOSPC, test::WriteFault::FromThenOn);
        ReadStartSettings(program.state);
        RecordOperatingSystem(program.state, true);
    }
    // The file must stay byte-for-byte the old text, so a failed save leaves it neither truncated
    // nor half written. StartCount still rises in memory, from 41 to 42.
    EXPECT_EQ(program.SettingsText(), old);
    EXPECT_EQ(program.state.StartCount, 42);
}

TEST(StartSettings, StartCounterRisesByOneAndSaturates) {
    // The stored debugcount becomes StartCount plus one. A missing, empty, or non-numeric value
    // counts as 0 and a leading space is accepted. Results are held at 32767 (the 16-bit signed
    // maximum), even for a number too long for any integer, and -40 rises to -39. The value is
    // written back after "=" with a leading space when it is not negative ("= 42") and none when
    // it is ("=-39").
    const struct {
        const char* stored;  // nullptr: key missing
        int startCount;
        const char* line;
    } cases[] = {
        {nullptr, 1, "debugcount= 1"},
        {"41", 42, "debugcount= 42"},
        {" 41", 42, "debugcount= 42"},
        {"abc", 1, "debugcount= 1"},
        {"", 1, "debugcount= 1"},
        {"32766", 32767, "debugcount= 32767"},
        {"32767", 32767, "debugcount= 32767"},
        {"99999999999999999999999", 32767, "debugcount= 32767"},
        {"-40", -39, "debugcount=-39"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored ? c.stored : "(missing)");
        TestProgramState program;
        // With no stored value no file is written first, so ReadStartSettings must create the key
        // itself.
        if (c.stored) program.WriteSettings(std::string("[Debug]\r\ndebugcount=") + c.stored + "\r\n");
        ReadStartSettings(program.state);
        EXPECT_EQ(program.state.StartCount, c.startCount);
        EXPECT_TRUE(HasLine(program, c.line)) << program.SettingsText();
    }
}

TEST(StartSettings, ConversionCounterIsReadHeldTo16BitsAndNotWritten) {
    // backupdebugcount is read into AlbumRunCount and held to -32768..32767, for example 70000
    // gives 32767 and "x" gives 0. Its line stays exactly as it was written.
    const struct {
        const char* stored;
        int count;
    } cases[] = {{"7", 7}, {" 7", 7}, {"70000", 32767}, {"-70000", -32768}, {"x", 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        TestProgramState program;
        const std::string line = std::string("backupdebugcount=") + c.stored;
        program.WriteSettings("[Debug]\r\n" + line + "\r\n");
        ReadStartSettings(program.state);
        EXPECT_EQ(program.state.AlbumRunCount, c.count);
        EXPECT_TRUE(HasLine(program, line));
    }
}

TEST(StartSettings, RaiseCounterStoresTheSaturatedValue) {
    TestProgramState program;
    program.WriteSettings("[Debug]\r\nbackupdebugcount= 32767\r\n");
    // RaiseCounter returns the new value and stores it; at 32767 the value stays 32767.
    // SaturatingIncrement moves -32768 up to -32767.
    EXPECT_EQ(RaiseCounter(program.state, "Debug", "backupdebugcount"), 32767);
    EXPECT_TRUE(HasLine(program, "backupdebugcount= 32767"));
    EXPECT_EQ(SaturatingIncrement(-32768), -32767);
}

TEST(StartSettings, ReadsTheCameraAndResetsTheErrorKeys) {
    TestProgramState program;
    // The lower-case [debug] section takes the debug keys. errorcode and errorhandler are
    // overwritten with N/A in place, and debugcount and stepreached are appended to that section.
    // The Opsys line comes last, because RecordOperatingSystem runs after ReadStartSettings.
    program.WriteSettings("[config]\r\ncamtype=Z750\r\n[debug]\r\nerrorcode=1234\r\nerrorhandler=x\r\n");
    ReadStartSettings(program.state);
    RecordOperatingSystem(program.state, true);
    EXPECT_EQ(program.state.CameraId, "Z750");
    EXPECT_EQ(program.SettingsLines(),
              (std::vector<std::string>{"[config]", "camtype=Z750", "[debug]", "errorcode=N/A", "errorhandler=N/A",
                                        "debugcount= 1", "stepreached=N/A", "Opsys=Win2k/XP"}));
}

TEST(ConfiguredAddresses, DefaultsUnlessTheSettingsFileNamesOthers) {
    // An empty or missing server and feedbackmail fall back to the built-in defaults. Section and
    // key names match in any case.
    const struct {
        const char* settings;
        const char* server;
        const char* mail;
    } cases[] = {
        {"", "lumeno.example.org", "lumeno@example.org"},
        {"[config]\r\nserver=\r\nfeedbackmail=\r\n", "lumeno.example.org", "lumeno@example.org"},
        {"[Config]\r\nServer=www.example.com\r\nFEEDBACKMAIL=me@example.com\r\n", "www.example.com", "me@example.com"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.settings);
        TestProgramState program;
        // An empty case writes no file at all, so the defaults must hold without one.
        if (*c.settings) program.WriteSettings(c.settings);
        EXPECT_EQ(ConfiguredServer(program.state).host, c.server);
        EXPECT_EQ(FeedbackMailAddress(program.state), c.mail);
        EXPECT_EQ(program.SettingsText(), c.settings) << "the read-only keys are never written";
    }
}

TEST(ConfiguredAddresses, HelpAndHomepageFollowTheLanguage) {
    const struct {
        const char* language;
        const char* help;
        const char* homepage;
    } cases[] = {
        {"de", "http://www.example.com/software/lumeno/help.html",
         "http://www.example.com/software/lumeno/lumeno.html"},
        {"uk", "http://www.example.com/software/lumeno/help_e.html",
         "http://www.example.com/software/lumeno/lumeno_e.html"},
        {"unknown", "", ""},
        {"UK", "", ""},
    };
    // The server stays fixed while only the language changes. Codes other than exactly "de" and
    // "uk" give empty addresses.
    TestProgramState program;
    program.WriteSettings("[config]\r\nserver=www.example.com\r\n");
    for (const auto& c : cases) {
        program.state.LanguageCode = c.language;
        EXPECT_EQ(HelpPageAddress(program.state), c.help) << c.language;
        EXPECT_EQ(HomepageAddress(program.state), c.homepage) << c.language;
    }
}

TEST(ConfiguredAddresses, ServerIsWrittenWithOrWithoutSchemeAndPort) {
    // The server value may carry a scheme (matched in any case, with https kept), a port, and a
    // trailing slash. The homepage keeps the scheme, using http when none is given, and keeps the
    // port but drops the slash. The host handed to the name lookup drops all three.
    const struct {
        const char* server;
        const char* homepage;  // German homepage address built from it
        const char* host;      // what the name lookup is given
    } cases[] = {
        {"www.example.com", "http://www.example.com/software/lumeno/lumeno.html", "www.example.com"},
        {"www.example.com:8080", "http://www.example.com:8080/software/lumeno/lumeno.html", "www.example.com"},
        {"http://www.example.com:8080", "http://www.example.com:8080/software/lumeno/lumeno.html", "www.example.com"},
        {"HTTP://www.example.com/", "http://www.example.com/software/lumeno/lumeno.html", "www.example.com"},
        {"https://www.example.com", "https://www.example.com/software/lumeno/lumeno.html", "www.example.com"},
        {"Https://10.0.0.7:8443/", "https://10.0.0.7:8443/software/lumeno/lumeno.html", "10.0.0.7"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.server);
        TestProgramState program;
        program.WriteSettings(std::string("[config]\r\nserver=") + c.server + "\r\n");
        program.state.LanguageCode = "de";
        EXPECT_EQ(HomepageAddress(program.state), c.homepage);
        EXPECT_EQ(ConfiguredServer(program.state).host, c.host);
    }
}

TEST(ProgramFolder, FilesLieDirectlyInItWithOneSeparator) {
    // A root folder must not give a doubled separator, and a backslash in a relative path becomes
    // "/".
    const struct {
        const char* folder;
        const char* settings;
        const char* header;
    } cases[] = {
        {"/opt/lumeno", "/opt/lumeno/lumeno.ini", "/opt/lumeno/header/header600.dat"},
        {"/", "/lumeno.ini", "/header/header600.dat"},  // a program at the root
    };
    for (const auto& c : cases) {
        ProgramState state;
        state.ProgramFolder = c.folder;
        EXPECT_EQ(state.SettingsFile(), c.settings);
        EXPECT_EQ(state.ProgramPath("header\\header600.dat"), c.header);
    }
}

// Only the case with both header600 and header700 present passes the check.
TEST(InstallCheck, NeedsBothHeaderTemplates) {
    const struct {
        bool h600, h700, ok;
    } cases[] = {{true, true, true}, {true, false, false}, {false, true, false}, {false, false, false}};
    for (const auto& c : cases) {
        TestProgramState program;
        program.MakeInstallFiles(c.h600, c.h700);
        EXPECT_EQ(CheckInstallFiles(program.state), c.ok) << c.h600 << c.h700;
    }
}

}  // namespace
}  // namespace lumeno
