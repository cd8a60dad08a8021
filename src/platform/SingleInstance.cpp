#include "platform/SingleInstance.h"

#include <signal.h>

#include <QDir>
#include <QFileInfo>
#include <QSysInfo>
#include <QTemporaryFile>
#include <cerrno>

#include "platform/SafeWrite.h"

namespace lumeno {

SingleInstance::SingleInstance(const std::string& programFolder)
    : lock_(QDir(QString::fromStdString(programFolder)).filePath("lumeno.lock")) {
    // Only a dead holder makes a lock stale, never its age.
    lock_.setStaleLockTime(0);
}

namespace {
// True when the lock names a process of this machine that no longer runs.
bool HolderHasEnded(const QLockFile& lock) {
    qint64 pid = 0;
    QString host, app;
    if (!lock.getLockInfo(&pid, &host, &app) || pid <= 0) return false;
    if (!host.isEmpty() && host != QSysInfo::machineHostName()) return false;
    return ::kill(static_cast<pid_t>(pid), 0) != 0 && errno == ESRCH;
}
}  // namespace

SingleInstance::Result SingleInstance::Acquire() {
    if (lock_.isLocked() || lock_.tryLock(0)) return Result::Acquired;
    if (lock_.error() != QLockFile::LockFailedError) return Result::Unavailable;
    // Qt takes over a dead holder's lock through a helper file beside it, which a full
    // disk refuses; the dead holder would then keep every later start away.
    if (HolderHasEnded(lock_) && lock_.removeStaleLockFile()) {
        if (lock_.tryLock(0)) return Result::Acquired;
        if (lock_.error() != QLockFile::LockFailedError) return Result::Unavailable;
    }
    return Result::AnotherInstance;
}

SettingsAccess CheckSettingsAccess(const std::string& settingsFile) {
    const QFileInfo file(QString::fromStdString(settingsFile));
    QTemporaryFile probe(file.absoluteDir().filePath(".lumeno-write-test-XXXXXX"));
    if (!probe.open()) return SettingsAccess::FolderNotWritable;
    // What the writer would refuse to replace, or what this user cannot read or write.
    if (file.exists() && (ReplaceRefusal(settingsFile) != 0 || !file.isReadable() || !file.isWritable()))
        return SettingsAccess::FileNotWritable;
    return SettingsAccess::Writable;
}

}  // namespace lumeno
