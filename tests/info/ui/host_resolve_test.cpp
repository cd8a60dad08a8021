/*
 * Tests host lookup through the SocketLibrary interface and the update window's handling of
 * socket-library failures. FakeSockets returns whatever startup code, version word, socket count
 * and cleanup code a test sets, and resolves a single host name. ResolveHostAddress and the free
 * DoResolve are checked against it and against SystemSocketLibrary. The HostLookupWindow fixture
 * installs a fake into frmUpdate together with a counting program-end hook. Each failure must then
 * show one Ok message box and call that hook once.
 */
#include <gtest/gtest.h>

#include <QLabel>

#include "InfoTestSupport.h"
#include "info/HostResolve.h"
#include "info/ui/frmUpdate.h"

namespace lumeno {
namespace {

// A socket library that reports what the test says and answers one host.
class FakeSockets : public SocketLibrary {
public:
    // Return value of Startup; any nonzero value, such as 10091 in the failure table, leads to the
    // "not responding" message.
    int startup = 0;
    // Version word 257 is 0x0101, so both bytes read 1, and one socket is reported; these defaults
    // are the values the window accepts.
    SocketLibraryInfo info{257, 1};
    int cleanup = 0;
    HostEntry entry{4, {{10, 0, 0, 7}, {192, 168, 1, 2}}};
    int started = 0;
    int stopped = 0;

    int Startup(uint16_t requested, SocketLibraryInfo& out) override {
        // Every caller must request version 257; any other value fails the test from inside the
        // fake.
        EXPECT_EQ(requested, 257);
        ++started;
        out = info;
        return startup;
    }
    int Cleanup() override {
        ++stopped;
        return cleanup;
    }
    // Only the exact name "update.example" resolves; callers turn the empty optional into "" or
    // "unresolved".
    std::optional<HostEntry> GetHostByName(const std::string& name) override {
        if (name != "update.example") return std::nullopt;
        return entry;
    }
};

TEST(ResolveHostAddress, GivesTheIndexedAddressInDottedForm) {
    FakeSockets sockets;
    EXPECT_EQ(ResolveHostAddress(sockets, "update.example", 0), "10.0.0.7");
    EXPECT_EQ(ResolveHostAddress(sockets, "update.example", 1), "192.168.1.2");
    // Index 2 is past the two addresses and -1 is before them; both give an empty string, as does
    // an unknown host.
    EXPECT_EQ(ResolveHostAddress(sockets, "update.example", 2), "");
    EXPECT_EQ(ResolveHostAddress(sockets, "update.example", -1), "");
    EXPECT_EQ(ResolveHostAddress(sockets, "other.example", 0), "");
}

TEST(ByteHelpers, SplitAVersionWord) {
    // 257 = 1*256 + 1, so both bytes are 1; 0x0201 splits into low byte 1 and high byte 2.
    EXPECT_EQ(LowByteOf(257), 1);
    EXPECT_EQ(HighByteOf(257), 1);
    EXPECT_EQ(LowByteOf(0x0201), 1);
    EXPECT_EQ(HighByteOf(0x0201), 2);
    // The low byte keeps the low 8 bits, so -1 gives 255, while HighByteOf divides by 256 before
    // masking.
    EXPECT_EQ(LowByteOf(-1), 255);
    EXPECT_EQ(HighByteOf(-1), 0);      // -1 / 256 truncates to 0
    EXPECT_EQ(HighByteOf(-257), 255);  // -1, low 8 bits
}

TEST(SystemSocketLibrary, ResolvesTheLoopbackNameAndRejectsUnknownNames) {
    SystemSocketLibrary sockets;
    SocketLibraryInfo info;
    // Startup succeeds and reports version 257 with one socket, the same values FakeSockets
    // reports by default.
    EXPECT_EQ(sockets.Startup(257, info), 0);
    EXPECT_EQ(info.wVersion, 257);
    EXPECT_EQ(info.iMaxSockets, 1);
    // Any fatal report fails the test, because neither lookup here should end in a library
    // failure.
    const auto fatal = [](const std::string& m) { ADD_FAILURE() << m; };
    // A dotted address resolves to itself. A name under the reserved .invalid domain finds no host
    // and yields "unresolved", not an empty string.
    EXPECT_EQ(DoResolve(sockets, "127.0.0.1", fatal), "127.0.0.1");
    EXPECT_EQ(DoResolve(sockets, "no-such-host.invalid", fatal), "unresolved");
}

class HostLookupWindow : public test::InfoFixture {
protected:
    // Installs `sockets` into a fresh update window whose "program end" is recorded.
    std::string Resolve(std::unique_ptr<FakeSockets> sockets, const std::string& host) {
        frmUpdate& w = windows.Get<frmUpdate>();
        w.SetSocketLibrary(std::move(sockets));
        // The hook only counts, so a failure that would end the program leaves the test running
        // and lets it check ended.
        w.SetProgramEnd([this] { ++ended; });
        return w.DoResolve(host);
    }
    int ended = 0;
};

TEST_F(HostLookupWindow, ResolvesTheFirstAddressOrSaysUnresolved) {
    EXPECT_EQ(Resolve(std::make_unique<FakeSockets>(), "update.example"), "10.0.0.7");
    // An unknown host is not a library failure: no dialog appears and the end hook is not called.
    EXPECT_EQ(Resolve(std::make_unique<FakeSockets>(), "nowhere.example"), "unresolved");
    EXPECT_TRUE(dialogs.calls.empty());
    EXPECT_EQ(ended, 0);
}

TEST_F(HostLookupWindow, LibraryFailuresShowTheirMessageAndEndTheProgram) {
    // Each case pairs the exact message text with one change to a fresh FakeSockets. The version
    // messages print the low byte first, so wVersion 1 reads "1.0" and 0x0200 reads "0.2".
    const struct {
        const char* message;
        void (*arrange)(FakeSockets&);
    } cases[] = {
        {"Winsock.dll is not responding.", [](FakeSockets& s) { s.startup = 10091; }},
        {"Windows Sockets version 1.0 is not supported by winsock.dll ", [](FakeSockets& s) { s.info.wVersion = 1; }},
        {"Windows Sockets version 0.2 is not supported by winsock.dll ",
         [](FakeSockets& s) { s.info.wVersion = 0x0200; }},
        {"This application requires a minimum of 1 supported sockets.", [](FakeSockets& s) { s.info.iMaxSockets = 0; }},
        {"Socket error 10093 occurred in Cleanup ", [](FakeSockets& s) { s.cleanup = 10093; }},
    };
    // Each pass clears the shared dialog log, queues one Ok answer and resets the counter. It
    // unloads the window at the end so the next case gets a new window with its own library.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        dialogs.calls.clear();
        dialogs.messageAnswers = {MsgResult::Ok};
        ended = 0;
        auto sockets = std::make_unique<FakeSockets>();
        c.arrange(*sockets);
        Resolve(std::move(sockets), "update.example");
        // ASSERT stops the case if zero or several boxes appeared, before calls[0] is read.
        ASSERT_EQ(dialogs.calls.size(), 1u);
        const test::FakeDialogs::Call& shown = dialogs.calls[0];
        EXPECT_EQ(shown.kind, test::FakeDialogs::Kind::Message);
        EXPECT_EQ(shown.text, c.message);
        EXPECT_EQ(shown.title, "Lumenowork");
        EXPECT_EQ(shown.icon, MsgIcon::None);
        EXPECT_EQ(shown.buttons, MsgButtons::Ok);
        // Every case, the Cleanup failure included, calls the end hook exactly once.
        EXPECT_EQ(ended, 1);
        windows.Unload<frmUpdate>();
    }
}

// 0x0202 has both bytes 2, so it reads 2.2, is above the rejected 1.0 and 0.2, and resolves
// without any dialog.
TEST_F(HostLookupWindow, VersionOnePointOneAndUpIsAccepted) {
    auto sockets = std::make_unique<FakeSockets>();
    sockets->info.wVersion = 0x0202;  // 2.2
    EXPECT_EQ(Resolve(std::move(sockets), "update.example"), "10.0.0.7");
    EXPECT_TRUE(dialogs.calls.empty());
}

}  // namespace
}  // namespace lumeno
