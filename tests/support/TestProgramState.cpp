/*
 * Gives each test its own program folder inside a temporary directory: the constructor points the
 * program state at it, and every helper reaches files only through the paths that state builds
 * from it.
 */
#include "support/TestProgramState.h"

#include <QDir>
#include <QFile>
#include <sstream>

namespace lumeno::test {

namespace {

// Failures are silent: a file that cannot be opened gets nothing written, and Truncate lets
// shorter text fully replace a longer file.
void WriteFile(const std::string& path, std::string_view bytes) {
    QFile file(QString::fromStdString(path));
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        file.write(bytes.data(), static_cast<qint64>(bytes.size()));
}

}  // namespace

TestProgramState::TestProgramState() { state.ProgramFolder = folder.path().toStdString(); }

std::string TestProgramState::Path(std::string_view name) const { return state.ProgramPath(name); }

std::string TestProgramState::SettingsText() const {
    QFile file(QString::fromStdString(state.SettingsFile()));
    if (!file.open(QIODevice::ReadOnly)) return {};
    return file.readAll().toStdString();
}

std::vector<std::string> TestProgramState::SettingsLines() const {
    std::vector<std::string> lines;
    std::istringstream in(SettingsText());
    for (std::string line; std::getline(in, line);) {
        // Getline splits on LF only, so CRLF lines would keep a trailing CR; dropping it lets
        // tests compare plain lines.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(line);
    }
    return lines;
}

void TestProgramState::WriteSettings(std::string_view text) const { WriteFile(state.SettingsFile(), text); }

void TestProgramState::MakeInstallFiles(bool header600, bool header700) const {
    QDir().mkpath(QString::fromStdString(Path("header")));
    if (header600) WriteFile(Path("header\\header600.dat"), "\xFF\xD8");
    if (header700) WriteFile(Path("header\\header700.dat"), "\xFF\xD8");
}

}  // namespace lumeno::test
