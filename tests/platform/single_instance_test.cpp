/*
 * Tests SingleInstance, which uses a lock file named lumeno.lock in a given folder to tell whether
 * another copy holds it, and CheckSettingsAccess, which reports whether a settings file or its
 * folder can be written. Locks of dead or live processes are written by hand as a pid, an
 * application name and an empty third line, so each test controls who seems to own the lock. The
 * full-disk test mounts a 64 KiB tmpfs over the temp folder and skips when it lacks the rights to
 * do so. Permissions taken away are given back at the end so TempFolder can remove the tree.
 */
#include <gtest/gtest.h>
#include <sys/mount.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QProcess>

#include "TempFiles.h"
#include "platform/SingleInstance.h"

namespace lumeno {
namespace {

using test::TempFolder;

TEST(SingleInstance, SecondCopyFindsTheFirst) {
    TempFolder dir;
    SingleInstance first(dir.Path());
    ASSERT_EQ(first.Acquire(), SingleInstance::Result::Acquired);
    EXPECT_EQ(first.Acquire(), SingleInstance::Result::Acquired);  // asking again is harmless
    SingleInstance second(dir.Path());
    // A second object in the same process still counts as another instance.
    EXPECT_EQ(second.Acquire(), SingleInstance::Result::AnotherInstance);
}

TEST(SingleInstance, LockIsFreedWhenTheFirstEnds) {
    TempFolder dir;
    {
        SingleInstance first(dir.Path());
        ASSERT_EQ(first.Acquire(), SingleInstance::Result::Acquired);
    }
    SingleInstance next(dir.Path());
    EXPECT_EQ(next.Acquire(), SingleInstance::Result::Acquired);
}

TEST(SingleInstance, LockOfAProcessThatDiedIsTakenOver) {
    TempFolder dir;
    // The pid of a process that has ended, written as QLockFile writes its lock.
    QProcess gone;
    // The command "true" exits at once, so its pid names a process that has ended.
    gone.start("true");
    ASSERT_TRUE(gone.waitForFinished());
    // After the process finishes, processId may read 0, so 999999 is used instead as a pid taken
    // to be unused.
    const qint64 deadPid = gone.processId() ? gone.processId() : 999999;
    test::WriteBytes(dir.Path("lumeno.lock"), std::to_string(deadPid) + "\nlumeno\n\n");
    SingleInstance start(dir.Path());
    EXPECT_EQ(start.Acquire(), SingleInstance::Result::Acquired);
}

// Qt's own take-over writes a file beside the lock, which a full disk refuses.
TEST(SingleInstance, LockOfAProcessThatDiedIsNoObstacleOnAFullDisk) {
    TempFolder dir;
    const std::string mountPoint = dir.Path();
    if (::mount("tmpfs", mountPoint.c_str(), "tmpfs", 0, "size=64k") != 0)
        GTEST_SKIP() << "cannot mount a small tmpfs here";
    QProcess gone;
    gone.start("true");
    ASSERT_TRUE(gone.waitForFinished());
    const qint64 deadPid = gone.processId() ? gone.processId() : 999999;
    test::WriteBytes(dir.Path("lumeno.lock"), std::to_string(deadPid) + "\nlumeno\n\n");
    // This is more data than the 64 KiB mount holds, so no free space is left for any further
    // file.
    test::WriteBytes(dir.Path("filler"), std::string(128 * 1024, 'f'));  // fills the disk
    {
        SingleInstance start(dir.Path());
        // Both Acquired and Unavailable pass here; the test only fails if the dead owner is
        // reported as a running copy.
        EXPECT_NE(start.Acquire(), SingleInstance::Result::AnotherInstance);
    }
    ::umount2(mountPoint.c_str(), MNT_DETACH);
}

TEST(SingleInstance, OldLockOfALiveProcessStillCounts) {
    TempFolder dir;
    const std::string path = dir.Path("lumeno.lock");
    // The lock carries this process's own pid and name, so its owner is alive.
    test::WriteBytes(path, std::to_string(QCoreApplication::applicationPid()) + "\n" +
                               QCoreApplication::applicationName().toStdString() + "\n\n");
    QFile lockFile(QString::fromStdString(path));
    ASSERT_TRUE(lockFile.open(QIODevice::ReadWrite));
    // A three-day-old lock must still block, because its age alone does not make it stale.
    ASSERT_TRUE(lockFile.setFileTime(QDateTime::currentDateTime().addDays(-3), QFileDevice::FileModificationTime));
    lockFile.close();
    SingleInstance start(dir.Path());
    EXPECT_EQ(start.Acquire(), SingleInstance::Result::AnotherInstance);
}

TEST(SingleInstance, FolderWithoutAccessIsNotAnotherInstance) {
    TempFolder dir;
    SingleInstance missingFolder(dir.Path("missing"));
    // A folder that does not exist gives Unavailable, so it is not mistaken for a running copy.
    EXPECT_EQ(missingFolder.Acquire(), SingleInstance::Result::Unavailable);
}

TEST(CheckSettingsAccess, NamesTheFolderOrTheFileThatCannotBeWritten) {
    TempFolder dir;
    // A file that is missing from a writable folder still counts as writable.
    EXPECT_EQ(CheckSettingsAccess(dir.Path("lumeno.ini")), SettingsAccess::Writable);
    test::WriteBytes(dir.Path("lumeno.ini"), "[config]\r\n");
    EXPECT_EQ(CheckSettingsAccess(dir.Path("lumeno.ini")), SettingsAccess::Writable);
    EXPECT_EQ(CheckSettingsAccess(dir.Path("missing/lumeno.ini")), SettingsAccess::FolderNotWritable);
    QDir(QString::fromStdString(dir.Path())).mkdir("folder.ini");
    EXPECT_EQ(CheckSettingsAccess(dir.Path("folder.ini")), SettingsAccess::FileNotWritable);
    // No file matching .lumeno-write-test* may be left in the folder after the checks.
    EXPECT_TRUE(QDir(QString::fromStdString(dir.Path()))
                    .entryList(QStringList{".lumeno-write-test*"}, QDir::Files | QDir::Hidden)
                    .isEmpty());

    // Without any write bit the file is write-protected, for root too.
    QFile::setPermissions(QString::fromStdString(dir.Path("lumeno.ini")), QFileDevice::ReadOwner);
    EXPECT_EQ(CheckSettingsAccess(dir.Path("lumeno.ini")), SettingsAccess::FileNotWritable);

    if (geteuid() == 0) return;  // folder permissions do not bind root
    // The write bit is removed from the folder only; reading and entering it still work.
    QFile::setPermissions(QString::fromStdString(dir.Path()), QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    EXPECT_EQ(CheckSettingsAccess(dir.Path("lumeno.ini")), SettingsAccess::FolderNotWritable);
    EXPECT_EQ(CheckSettingsAccess(dir.Path("other.ini")), SettingsAccess::FolderNotWritable);
    SingleInstance readOnlyFolder(dir.Path());
    // With no way to create the lock file, the result is Unavailable.
    EXPECT_EQ(readOnlyFolder.Acquire(), SingleInstance::Result::Unavailable);
    // Restores the write bit so TempFolder can delete the folder.
    QFile::setPermissions(QString::fromStdString(dir.Path()),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

}  // namespace
}  // namespace lumeno
