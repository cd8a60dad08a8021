#include "support/ui/TestProgram.h"

#include "core/CameraSelection.h"
#include "app/frmLanguage.h"
#include "app/frmMain.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QTimer>
#include <gtest/gtest.h>
#include <sstream>

namespace lumeno::test {

namespace {

void WriteFile(const std::string& path, std::string_view bytes) {
    QFile file(QString::fromStdString(path));
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        file.write(bytes.data(), static_cast<qint64>(bytes.size()));
}

}  // namespace

TestProgram::TestProgram() {
    state.ProgramFolder = folder.path().toStdString();
    windows.SetContext(&ctx);
}

std::string TestProgram::Path(std::string_view name) const { return state.ProgramPath(name); }

std::string TestProgram::SettingsText() const {
    QFile file(QString::fromStdString(state.SettingsFile()));
    if (!file.open(QIODevice::ReadOnly)) return {};
    return file.readAll().toStdString();
}

std::vector<std::string> TestProgram::SettingsLines() const {
    std::vector<std::string> lines;
    std::istringstream in(SettingsText());
    for (std::string line; std::getline(in, line);) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(line);
    }
    return lines;
}

void TestProgram::WriteSettings(std::string_view text) const { WriteFile(state.SettingsFile(), text); }

void TestProgram::MakeInstallFiles(bool header600, bool header700) const {
    QDir().mkpath(QString::fromStdString(Path("header")));
    if (header600) WriteFile(Path("header\\header600.dat"), "\xFF\xD8");
    if (header700) WriteFile(Path("header\\header700.dat"), "\xFF\xD8");
}

frmMain& TestProgram::StartedMainWindow(const char* language, const char* cameraId) {
    state.LanguageCode = language;
    state.CameraId = cameraId;
    frmMain& main = windows.Get<frmMain>();
    main.AssignImageLists();
    RestoreCameraSelection(main.Selection(), state);
    main.RenderSelection();
    main.show();
    QApplication::setActiveWindow(&main);
    return main;
}

void TestProgram::ScriptLanguageDialog(LanguageAnswer answer) {
    // Runs inside the dialog's own modal loop.
    QTimer::singleShot(0, [this, answer] {
        frmLanguage* dialog = windows.Find<frmLanguage>();
        if (!dialog || !dialog->isVisible()) {
            ADD_FAILURE() << "the language dialog is not shown";
            return;
        }
        switch (answer) {
            case LanguageAnswer::English: dialog->CmdLangUK->click(); break;
            case LanguageAnswer::German: dialog->CmdLangDE->click(); break;
            case LanguageAnswer::Close: dialog->reject(); break;
        }
    });
}

}  // namespace lumeno::test
