/*
 * Tests DownloadFile against a local HTTP test server that sends a fixed raw answer for each path:
 * whole and unsized bodies, single and chained redirects, a redirect loop, a non-web redirect,
 * HTTP errors, a short body, a silent server and bodies that are too large or never end. Each test
 * gets a fresh fixture with its own server, temporary folder and target path inside that folder.
 * Each case checks the returned code, then either the stored bytes or that a failure left nothing
 * behind and kept any earlier file unchanged.
 */
#include <gtest/gtest.h>
#include <sys/mount.h>

#include <QDir>
#include <QElapsedTimer>
#include <fstream>

#include "HttpTestServer.h"
#include "TempFiles.h"
#include "platform/Download.h"

namespace lumeno {
namespace {

using test::HttpTestServer;

// Builds a raw HTTP/1.1 answer; each header in headers must end in CRLF, because the fixed
// Connection header and the blank line follow directly. For example, Answer("200 OK",
// "Content-Length: 5\r\n", "hello") gives the status line, the length, "Connection: close", an
// empty line, then "hello".
std::string Answer(const std::string& status, const std::string& headers, const std::string& body) {
    return "HTTP/1.1 " + status + "\r\n" + headers + "Connection: close\r\n\r\n" + body;
}
// A 302 with an empty body; the location may be a path on the same server or a full URL, as /toftp
// uses.
std::string Redirect(const std::string& location) {
    return Answer("302 Found", "Location: " + location + "\r\nContent-Length: 0\r\n", "");
}

class Download : public ::testing::Test {
protected:
    // /r1 through /r5 form a chain of five redirects that ends at /ok, while /loop redirects to
    // itself forever. /short announces 100 bytes but sends ten, and /huge sends 5 << 20 = 5242880
    // bytes, matching its header.
    HttpTestServer server{{
        {"/ok", Answer("200 OK", "Content-Length: 5\r\n", "hello")},
        {"/unsized", Answer("200 OK", "", "until close")},
        {"/gone", Answer("404 Not Found", "Content-Length: 9\r\n", "not found")},
        {"/broken", Answer("500 Internal Server Error", "Content-Length: 4\r\n", "oops")},
        {"/short", Answer("200 OK", "Content-Length: 100\r\n", "only ten b")},
        {"/moved", Redirect("/ok")},
        {"/r1", Redirect("/r2")},
        {"/r2", Redirect("/r3")},
        {"/r3", Redirect("/r4")},
        {"/r4", Redirect("/r5")},
        {"/r5", Redirect("/ok")},
        {"/loop", Redirect("/loop")},
        {"/toftp", Redirect("ftp://127.0.0.1/x")},
        {"/hang", HttpTestServer::kHang},
        {"/huge", Answer("200 OK", "Content-Length: 5242880\r\n", std::string(5 << 20, 'x'))},
        {"/endless", HttpTestServer::kEndless},
    }};
    test::TempFolder dir;
    // The target lives in the fixture's temporary folder, so listing that folder shows both the
    // target and any temporary file left beside it.
    std::string target = dir.Path("webver.ini");

    // Hidden entries are listed too, so a dot-named temporary file would still be seen.
    static QStringList Entries(const std::string& folder) {
        return QDir(QString::fromStdString(folder)).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
    }
    // Nothing may be left in the folder after a failure: neither target nor temporary file.
    void ExpectNothingLeft(const char* what) { EXPECT_TRUE(Entries(dir.Path()).isEmpty()) << what; }
};

TEST_F(Download, CompleteAnswersAreStored) {
    EXPECT_EQ(DownloadFile(server.Url("/ok"), target), kDownloadOk);
    EXPECT_EQ(test::ReadBytes(target), "hello");
    EXPECT_EQ(DownloadFile(server.Url("/unsized"), target), kDownloadOk);
    EXPECT_EQ(test::ReadBytes(target), "until close");
}

// /moved needs one redirect; /r1 needs five (r1, r2, r3, r4, r5, then /ok), which is the most
// still accepted.
TEST_F(Download, RedirectsAreFollowedUpToFive) {
    EXPECT_EQ(DownloadFile(server.Url("/moved"), target), kDownloadOk);
    EXPECT_EQ(test::ReadBytes(target), "hello");
    EXPECT_EQ(DownloadFile(server.Url("/r1"), target), kDownloadOk);
    EXPECT_EQ(test::ReadBytes(target), "hello");
}

TEST_F(Download, FailuresReturnNonZeroAndLeaveNoFile) {
    const struct {
        const char* path;
        int status;
    } cases[] = {
        {"/gone", kDownloadHttpError},
        {"/broken", kDownloadHttpError},
        {"/loop", kDownloadTooManyRedirects},
        {"/toftp", kDownloadBadUrl},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(DownloadFile(server.Url(c.path), target), c.status) << c.path;
        ExpectNothingLeft(c.path);
    }
    // Truncated bodies fail whether Qt or the length check notices first.
    EXPECT_NE(DownloadFile(server.Url("/short"), target), kDownloadOk);
    ExpectNothingLeft("/short");
}

// Six requests are the first one plus five followed redirects; the sixth answer is again a
// redirect, and it is refused instead of being requested.
TEST_F(Download, RedirectLoopStopsAfterFiveRedirects) {
    EXPECT_EQ(DownloadFile(server.Url("/loop"), target), kDownloadTooManyRedirects);
    EXPECT_EQ(server.Requests(), 6);
}

TEST_F(Download, SilentServerTimesOut) {
    QElapsedTimer clock;
    clock.start();
    // The third argument is the time-out in milliseconds; the 5000 ms bound leaves room for slow
    // machines while still catching a wait without a limit.
    EXPECT_EQ(DownloadFile(server.Url("/hang"), target, 1000), kDownloadTimedOut);
    EXPECT_LT(clock.elapsed(), 5000);
    ExpectNothingLeft("/hang");
}

TEST_F(Download, FailureKeepsAnEarlierFile) {
    test::WriteBytes(target, "installed");
    EXPECT_NE(DownloadFile(server.Url("/gone"), target), kDownloadOk);
    EXPECT_EQ(test::ReadBytes(target), "installed");
}

// The fourth argument caps the body size. /ok has 5 bytes, so a cap of 5 passes and 4 fails;
// /unsized sends 11 bytes with no length header, so it also fails at 4.
TEST_F(Download, AnswersPastTheBoundFailAndKeepTheEarlierFile) {
    const struct {
        const char* path;
        int64_t maxBytes;
        int status;
    } cases[] = {
        {"/ok", 5, kDownloadOk},  // exactly at the bound
        {"/ok", 4, kDownloadTooLarge},
        {"/unsized", 4, kDownloadTooLarge},
        {"/huge", 64 * 1024, kDownloadTooLarge},
        // Never ends: only a reader that stops at the bound gets an answer before the time-out.
        {"/endless", 64 * 1024, kDownloadTooLarge},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path + std::string(" ") + std::to_string(c.maxBytes));
        // Each case starts from an earlier file, so a failure must leave "installed" in place.
        test::WriteBytes(target, "installed");
        EXPECT_EQ(DownloadFile(server.Url(c.path), target, 10000, c.maxBytes), c.status);
        EXPECT_TRUE(test::ReadBytes(target) == (c.status == kDownloadOk ? "hello" : "installed"));
        // Only the target may remain, which proves no temporary file was left beside it.
        EXPECT_EQ(Entries(dir.Path()), QStringList{"webver.ini"});
    }
}

// A full disk: the answer cannot be stored, which is a failure, and the earlier file
// stays whole. Needs a small file system of its own, so it runs only where mounting works.
TEST_F(Download, FullDiskIsAFailureAndKeepsTheEarlierFile) {
    const std::string mountPoint = dir.Path("small");
    QDir().mkpath(QString::fromStdString(mountPoint));
    // Mounting needs privileges, so the test is skipped where mount fails; the mount point sits
    // inside the temporary folder.
    if (::mount("tmpfs", mountPoint.c_str(), "tmpfs", 0, "size=64k") != 0) GTEST_SKIP() << "cannot mount a tmpfs here";
    const std::string onSmall = mountPoint + "/webver.ini";
    test::WriteBytes(onSmall, "installed");
    {
        std::ofstream filler(mountPoint + "/filler", std::ios::binary);
        const std::string block(4096, 'f');
        // Tries to write up to 64 blocks of 4096 bytes (256 KiB) into a 64k file system; the loop
        // ends at the first failed write or flush, which leaves the disk full.
        for (int i = 0; i < 64 && filler.write(block.data(), block.size()).flush(); ++i) {}
    }
    EXPECT_EQ(DownloadFile(server.Url("/ok"), onSmall), kDownloadFileError);
    EXPECT_EQ(test::ReadBytes(onSmall), "installed");
    // The folder must hold only the filler and the earlier file, with no partial download.
    EXPECT_EQ(Entries(mountPoint), (QStringList{"filler", "webver.ini"}));
    ::umount2(mountPoint.c_str(), MNT_DETACH);
}

TEST_F(Download, OnlyWebUrlsAreFetched) {
    // A file URL, an FTP URL, text that is not a URL and an empty string are all refused as bad
    // URLs.
    for (const char* url : {"file:///etc/hostname", "ftp://127.0.0.1/x", "not a url", ""}) {
        EXPECT_EQ(DownloadFile(url, target), kDownloadBadUrl) << url;
    }
    // A target in a folder that does not exist fails as a file error even though the answer itself
    // is fine.
    EXPECT_EQ(DownloadFile(server.Url("/ok"), dir.Path("no/folder/x.ini")), kDownloadFileError);
    ExpectNothingLeft("bad urls");
}

}  // namespace
}  // namespace lumeno
