// What the information window tests share: a program state in a temporary program
// folder, scripted dialogs, and a launcher that records what would be opened.
#pragma once

#include <gtest/gtest.h>
#include <QDesktopServices>
#include <QTemporaryDir>
#include <QUrl>
#include <vector>

#include "app/EnglishCaptions.h"
#include "core/ProgramState.h"
#include "core/ui/AppContext.h"
#include "core/ui/WindowRegistry.h"
#include "support/FakeDialogs.h"

namespace lumeno::test {

// Stands in for the desktop's launcher: records the URLs instead of opening them.
class Launcher : public QObject {
    Q_OBJECT
public:
    Launcher() {
        for (const char* scheme : kSchemes) QDesktopServices::setUrlHandler(scheme, this, "open");
    }
    ~Launcher() override {
        for (const char* scheme : kSchemes) QDesktopServices::unsetUrlHandler(scheme);
    }
    std::vector<QUrl> opened;

public slots:
    void open(const QUrl& url) { opened.push_back(url); }

private:
    static constexpr const char* kSchemes[] = {"http", "https", "mailto", "file", "ftp"};
};

// A program state in its own temporary program folder, and the context windows are built from.
class InfoFixture : public ::testing::Test {
protected:
    InfoFixture() {
        state.ProgramFolder = folder.path().toStdString();
        state.LanguageCode = "de";
        windows.SetContext(&ctx);
    }
    ~InfoFixture() override { windows.UnloadAllExcept(nullptr); }

    std::string Path(const std::string& name) const { return state.ProgramPath(name); }

    QTemporaryDir folder;
    ProgramState state;
    FakeDialogs dialogs;
    WindowRegistry windows;
    AppContext ctx{state, dialogs, windows, ApplyEnglishCaptions};
    Launcher launcher;
};

}  // namespace lumeno::test
