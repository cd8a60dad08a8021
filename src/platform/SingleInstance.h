// One running copy per program folder: a lock file there, held as long as the
// SingleInstance object lives, so start-up keeps it for the whole run.
#pragma once

#include <QLockFile>
#include <string>

namespace lumeno {

class SingleInstance {
public:
    enum class Result {
        Acquired,         // this is the only running copy
        AnotherInstance,  // a live process holds the lock
        Unavailable,      // the lock could not be made (e.g. no write access): not another copy
    };

    // The lock "lumeno.lock" in `programFolder`; nothing is taken yet.
    explicit SingleInstance(const std::string& programFolder);

    // Takes the lock at once or reports why not. A lock left by a process that no
    // longer runs is taken over; a live holder keeps it however long it has run.
    Result Acquire();

private:
    QLockFile lock_;
};

// Whether the settings file can be written: its folder must accept new files (the
// file is replaced through a temporary file beside it) and an existing file must be
// readable, writable and not write-protected (which binds root too). The folder is
// named first, since without it nothing can be stored; a file that cannot be written in
// a writable folder is the file's fault.
enum class SettingsAccess { Writable, FolderNotWritable, FileNotWritable };
SettingsAccess CheckSettingsAccess(const std::string& settingsFile);

}  // namespace lumeno
