#include "platform/SingleInstance.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryFile>

namespace lumeno {

SingleInstance::SingleInstance(const std::string& programFolder)
    : lock_(QDir(QString::fromStdString(programFolder)).filePath("lumeno.lock")) {
    // Only a dead holder makes a lock stale, never its age.
    lock_.setStaleLockTime(0);
}

SingleInstance::Result SingleInstance::Acquire() {
    if (lock_.isLocked() || lock_.tryLock(0)) return Result::Acquired;
    return lock_.error() == QLockFile::LockFailedError ? Result::AnotherInstance : Result::Unavailable;
}

SettingsAccess CheckSettingsAccess(const std::string& settingsFile) {
    const QFileInfo file(QString::fromStdString(settingsFile));
    QTemporaryFile probe(file.absoluteDir().filePath(".lumeno-write-test-XXXXXX"));
    if (!probe.open()) return SettingsAccess::FolderNotWritable;
    if (file.exists() && (!file.isFile() || !file.isReadable() || !file.isWritable()))
        return SettingsAccess::FileNotWritable;
    return SettingsAccess::Writable;
}

}  // namespace lumeno
