// Arms a fault of the safe writer for one test and disarms it however the test ends;
// lists what a folder holds, to show that no temporary file stayed behind.
#pragma once

#include <QDir>
#include <QStringList>
#include <string>

#include "platform/SafeWrite.h"

namespace lumeno::test {

class WriteFault {
public:
    WriteFault(write_faults::Step step, int nth, int error) { write_faults::FailNth(step, nth, error); }
    enum Mode { Once, FromThenOn };
    WriteFault(write_faults::Step step, int nth, int error, Mode mode) {
        if (mode == FromThenOn)
            write_faults::FailFrom(step, nth, error);
        else
            write_faults::FailNth(step, nth, error);
    }
    WriteFault() = default;
    ~WriteFault() { write_faults::Clear(); }
    WriteFault(const WriteFault&) = delete;
    WriteFault& operator=(const WriteFault&) = delete;
};

// Every entry of the folder, hidden ones included, sorted.
inline QStringList FolderEntries(const std::string& folder) {
    return QDir(QString::fromStdString(folder))
        .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

}  // namespace lumeno::test
