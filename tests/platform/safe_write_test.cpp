#include <gtest/gtest.h>

#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <cerrno>
#include <string>
#include <vector>

#include "platform/SafeWrite.h"
#include "platform/TempFiles.h"
#include "support/FifoWatchdog.h"
#include "support/FileNodes.h"
#include "support/WriteFaults.h"

namespace lumeno {
namespace {

using test::FolderEntries;
using test::ReadBytes;
using test::TempFolder;
using test::WriteFault;
using write_faults::Step;

std::vector<uint8_t> Bytes(const std::string& text) { return {text.begin(), text.end()}; }

// Each step of a write, failing: the call reports the step's error, the old file (or
// no file, for a new name) is what remains, and no temporary file is left.
TEST(SafeWrite, EveryFailingStepLeavesTheFolderAsItWas) {
    const std::vector<uint8_t> large(3u << 20, 0x5A);  // several pieces, the second one fails below
    struct Case {
        Step step;
        int nth;
        int error;
        const std::vector<uint8_t>* bytes;
    };
    const std::vector<uint8_t> small = Bytes("new contents");
    const Case cases[] = {
        {Step::Create, 1, EACCES, &small}, {Step::Write, 1, ENOSPC, &small}, {Step::Write, 2, ENOSPC, &large},
        {Step::Sync, 1, EIO, &small},      {Step::Close, 1, EDQUOT, &small}, {Step::Place, 1, EXDEV, &small},
    };
    for (const Case& c : cases) {
        for (const bool replacing : {true, false}) {
            SCOPED_TRACE(testing::Message()
                         << "step " << int(c.step) << " nth " << c.nth << (replacing ? " replacing" : " new"));
            TempFolder folder;
            const std::string target = folder.Path("lumeno.ini");
            if (replacing) test::WriteBytes(target, "[config]\r\nlanguage=de\r\n");
            const QStringList before = FolderEntries(folder.Path());
            int result = 0;
            {
                WriteFault fault(c.step, c.nth, c.error);
                result = replacing ? WriteFileReplacing(target, *c.bytes) : WriteFileNew(target, *c.bytes);
            }
            EXPECT_EQ(result, c.error);
            EXPECT_EQ(FolderEntries(folder.Path()), before);
            if (replacing) {
                EXPECT_EQ(ReadBytes(target), "[config]\r\nlanguage=de\r\n");
            }
        }
    }
}

TEST(SafeWrite, ReplacesWholeKeepsPermissionsAndRetriesAnInterruptedWrite) {
    TempFolder folder;
    const std::string target = folder.Path("settings.ini");
    test::WriteBytes(target, std::string(5000, 'x'));
    ASSERT_EQ(::chmod(target.c_str(), 0640), 0);
    {
        WriteFault interrupted(Step::Write, 1, EINTR);
        EXPECT_EQ(WriteFileReplacing(target, Bytes("short")), 0);
    }
    EXPECT_EQ(ReadBytes(target), "short");
    struct stat st;
    ASSERT_EQ(::stat(target.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0640u);
    EXPECT_EQ(FolderEntries(folder.Path()), QStringList{"settings.ini"});

    // Through a link the file it names is replaced, the link stays.
    const std::string link = folder.Path("link.ini");
    ASSERT_EQ(::symlink(target.c_str(), link.c_str()), 0);
    EXPECT_EQ(WriteFileReplacing(link, Bytes("via link")), 0);
    EXPECT_EQ(ReadBytes(target), "via link");
    struct stat lst;
    ASSERT_EQ(::lstat(link.c_str(), &lst), 0);
    EXPECT_TRUE(S_ISLNK(lst.st_mode));

    EXPECT_EQ(WriteFileReplacing(folder.Path(), Bytes("x")), EISDIR);
    EXPECT_EQ(WriteFileReplacing(folder.Path("no/such/x"), Bytes("x")), ENOENT);
}

// The read-only attribute (no write bit at all) refuses the write for every user, root
// too, also through a link; any write bit lets it through.
TEST(SafeWrite, AWriteProtectedFileIsNeverReplaced) {
    TempFolder folder;
    const std::string target = folder.Path("scene.jpe");
    const std::string link = folder.Path("link.jpe");
    test::WriteBytes(target, "protected");
    ASSERT_EQ(::chmod(target.c_str(), 0444), 0);
    ASSERT_EQ(::symlink(target.c_str(), link.c_str()), 0);
    const QStringList before = FolderEntries(folder.Path());
    EXPECT_TRUE(IsWriteProtected(target));
    EXPECT_TRUE(IsWriteProtected(link));
    EXPECT_EQ(WriteFileReplacing(target, Bytes("replaced")), kWriteProtected);
    EXPECT_EQ(WriteFileReplacing(link, Bytes("replaced")), kWriteProtected);
    EXPECT_EQ(ReadBytes(target), "protected");
    EXPECT_EQ(FolderEntries(folder.Path()), before);
    struct stat st;
    ASSERT_EQ(::stat(target.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0444u);

    ASSERT_EQ(::chmod(target.c_str(), 0404 | 0020), 0);  // one write bit, the group's
    EXPECT_FALSE(IsWriteProtected(target));
    EXPECT_EQ(WriteFileReplacing(link, Bytes("replaced")), 0);
    EXPECT_EQ(ReadBytes(target), "replaced");
    EXPECT_FALSE(IsWriteProtected(folder.Path()));
    EXPECT_FALSE(IsWriteProtected(folder.Path("missing")));
}

// A FIFO, a socket or a device, or a link to one, is never replaced by a regular file:
// the write is refused before anything is made, and the node stays what it was.
TEST(SafeWrite, ANodeThatIsNoOrdinaryFileIsNeverReplaced) {
    TempFolder folder;
    const std::string fifo = folder.Path("pipe.jpe"), socket = folder.Path("socket.jpe"),
                      device = folder.Path("device.jpe"), link = folder.Path("link.jpe");
    ASSERT_TRUE(test::MakeFifo(fifo));
    ASSERT_TRUE(test::MakeSocket(socket));
    ASSERT_EQ(::symlink(fifo.c_str(), link.c_str()), 0);
    const bool haveDevice = test::MakeCharDevice(device);
    const struct {
        std::string path;
        unsigned kind;
    } cases[] = {{fifo, S_IFIFO}, {socket, S_IFSOCK}, {link, S_IFLNK}, {device, S_IFCHR}};
    const QStringList before = FolderEntries(folder.Path());
    for (const auto& c : cases) {
        if (c.kind == S_IFCHR && !haveDevice) continue;  // no device nodes here
        SCOPED_TRACE(c.path);
        test::FifoWatchdog watch(fifo);
        EXPECT_EQ(ReplaceRefusal(c.path), kNotRegularFile);
        EXPECT_EQ(WriteFileReplacing(c.path, Bytes("scene")), kNotRegularFile);
        EXPECT_EQ(WriteFileNew(c.path, Bytes("scene")), EEXIST);
        EXPECT_TRUE(watch.Stop()) << "opened the FIFO";
        EXPECT_EQ(test::NodeKind(c.path), c.kind);
        EXPECT_EQ(FolderEntries(folder.Path()), before);
    }
    EXPECT_EQ(test::NodeKind(fifo), unsigned(S_IFIFO)) << "the link still names the FIFO";

    // What the writer lets through, and what it refuses, as ReplaceRefusal tells it.
    const std::string file = folder.Path("file.jpe"), fileLink = folder.Path("file-link.jpe");
    test::WriteBytes(file, "old");
    ASSERT_EQ(::symlink(file.c_str(), fileLink.c_str()), 0);
    EXPECT_EQ(ReplaceRefusal(file), 0);
    EXPECT_EQ(ReplaceRefusal(fileLink), 0);
    EXPECT_EQ(ReplaceRefusal(folder.Path("new.jpe")), 0);
    EXPECT_EQ(ReplaceRefusal(folder.Path()), EISDIR);
    ASSERT_EQ(::chmod(file.c_str(), 0444), 0);
    EXPECT_EQ(ReplaceRefusal(fileLink), kWriteProtected);
}

// A node put under the name while the bytes were written is not replaced either.
TEST(SafeWrite, ANodePutInPlaceDuringTheWriteStays) {
    TempFolder folder;
    const std::string target = folder.Path("scene.jpe");
    test::WriteBytes(target, "old");
    {
        WriteFault fault;
        write_faults::BeforePlace([&](const std::string&) {
            ::unlink(target.c_str());
            test::MakeFifo(target);
        });
        EXPECT_EQ(WriteFileReplacing(target, Bytes("new")), kNotRegularFile);
    }
    EXPECT_EQ(test::NodeKind(target), unsigned(S_IFIFO));
    EXPECT_EQ(FolderEntries(folder.Path()), QStringList{"scene.jpe"});
}

// A write removes what a killed write of the same target left, and nothing else.
TEST(SafeWrite, AWriteSweepsTheLeftoversOfItsOwnTarget) {
    TempFolder folder;
    const char* leftovers[] = {".scene.jpe.part-a1B2c3", ".PCIN0000.jpg.part-zzzzzz"};
    const char* others[] = {
        ".other.jpe.part-a1B2c3",  // another target's
        ".xscene.jpe.part-a1B2c3", ".scene.jpe.part-a1B2",   ".scene.jpe.part-a1B2c3d",
        "scene.jpe.part-a1B2c3",   ".scene.jpe.part-a1B2c!", ".scene.jpe.bak-a1B2c3",  // look-alikes
    };
    for (const char* name : leftovers) test::WriteBytes(folder.Path(name), "cut");
    for (const char* name : others) test::WriteBytes(folder.Path(name), "x");
    ASSERT_TRUE(QDir(QString::fromStdString(folder.Path())).mkdir(".scene.jpe.part-Folder"));
    ASSERT_EQ(::symlink("scene.jpe", folder.Path(".scene.jpe.part-LinkXX").c_str()), 0);

    EXPECT_EQ(WriteFileReplacing(folder.Path("scene.jpe"), Bytes("scene")), 0);
    EXPECT_EQ(WriteFileNew(folder.Path("PCIN0000.jpg"), Bytes("picture")), 0);
    QStringList expected = {"scene.jpe", "PCIN0000.jpg", ".scene.jpe.part-Folder", ".scene.jpe.part-LinkXX"};
    for (const char* name : others) expected << name;
    QStringList entries = FolderEntries(folder.Path());
    entries.sort();
    expected.sort();
    EXPECT_EQ(entries, expected);
}

TEST(SafeWrite, ANewFileNeverReplacesWhatAppearsMeanwhile) {
    TempFolder folder;
    const std::string target = folder.Path("PCIN0000.jpg");
    EXPECT_EQ(WriteFileNew(target, Bytes("first")), 0);
    EXPECT_EQ(WriteFileNew(target, Bytes("second")), EEXIST);
    EXPECT_EQ(ReadBytes(target), "first");

    // Another program takes the name after the check: the file written meanwhile is dropped.
    const std::string raced = folder.Path("PCIN0001.jpg");
    {
        WriteFault fault;
        write_faults::BeforePlace([&](const std::string&) { test::WriteBytes(raced, "theirs"); });
        EXPECT_EQ(WriteFileNew(raced, Bytes("ours")), EEXIST);
    }
    EXPECT_EQ(ReadBytes(raced), "theirs");

    // Without the no-replace rename the name is claimed by a hard link instead.
    const std::string linked = folder.Path("PCIN0002.jpg");
    {
        WriteFault noRename(Step::Place, 1, EINVAL);
        EXPECT_EQ(WriteFileNew(linked, Bytes("linked")), 0);
    }
    EXPECT_EQ(ReadBytes(linked), "linked");
    EXPECT_EQ(FolderEntries(folder.Path()), (QStringList{"PCIN0000.jpg", "PCIN0001.jpg", "PCIN0002.jpg"}));
}

TEST(SafeWrite, TemporaryNamesAreRecognisedAndOnlyTheirOwnAreRemoved) {
    TempFolder folder;
    const char* names[] = {".PCIN0000.jpg.part-a1B2c3", ".PCIN0001.jpg.part-zzzzzz", "PCIN0002.jpg",
                           ".lumeno.ini.part-a1B2c3",   "PCIN0003.jpg.part-a1B2c3",  ".PCIN0004.jpg.part-a1B2"};
    for (const char* name : names) test::WriteBytes(folder.Path(name), "x");
    EXPECT_FALSE(IsWriteTemporaryName(".part-abcdef"));
    EXPECT_TRUE(IsWriteTemporaryName(".x.part-abcdef"));
    EXPECT_EQ(RemoveWriteTemporaries(folder.Path() + "/", "PCIN"), 2);
    EXPECT_EQ(FolderEntries(folder.Path()), (QStringList{".PCIN0004.jpg.part-a1B2", ".lumeno.ini.part-a1B2c3",
                                                         "PCIN0002.jpg", "PCIN0003.jpg.part-a1B2c3"}));
}

// A real full file system, where one is allowed to mount one.
TEST(SafeWrite, OnAFullDiskTheOldFileStays) {
    TempFolder folder;
    const std::string mountPoint = folder.Path();
    if (::mount("tmpfs", mountPoint.c_str(), "tmpfs", 0, "size=64k") != 0)
        GTEST_SKIP() << "cannot mount a small tmpfs here";
    const std::string target = mountPoint + "/lumeno.ini";
    const std::string old = "[config]\r\nlanguage=uk\r\n";
    test::WriteBytes(target, old);
    test::WriteBytes(mountPoint + "/filler", std::string(128 * 1024, 'f'));  // fills the disk
    EXPECT_EQ(WriteFileReplacing(target, Bytes(old + "[Debug]\r\ndebugcount= 2\r\n")), ENOSPC);
    EXPECT_EQ(WriteFileNew(mountPoint + "/PCIN0000.jpg", std::vector<uint8_t>(8192, 1)), ENOSPC);
    EXPECT_EQ(ReadBytes(target), old);
    EXPECT_EQ(FolderEntries(mountPoint), (QStringList{"filler", "lumeno.ini"}));
    ::umount2(mountPoint.c_str(), MNT_DETACH);
}

}  // namespace
}  // namespace lumeno
