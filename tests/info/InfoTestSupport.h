// What the information window tests share: a program state in a temporary program
// folder, scripted dialogs, and a launcher that records what would be opened.
#pragma once

#include <QDesktopServices>
#include <QTemporaryDir>
#include <QUrl>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "core/ProgramState.h"
#include "core/ui/AppContext.h"
#include "core/ui/WindowRegistry.h"
#include "platform/Dialogs.h"

namespace lumeno::test {

// Records every message box; answers OK. No other dialog is expected here.
class FakeDialogs : public Dialogs {
public:
    struct Shown {
        QString text;
        QString title;
        MsgIcon icon;
        MsgButtons buttons;
    };
    std::vector<Shown> messages;

    std::optional<QString> OpenFile(QWidget*, const FileDialogRequest&) override { return Unexpected(); }
    std::optional<QString> SaveFile(QWidget*, const FileDialogRequest&) override { return Unexpected(); }
    std::optional<QString> BrowseFolder(QWidget*, const QString&) override { return Unexpected(); }
    std::optional<QColor> ChooseColor(QWidget*, const QColor&) override {
        ADD_FAILURE() << "unexpected colour dialog";
        return std::nullopt;
    }
    MsgResult Message(QWidget*, const QString& text, const QString& title, MsgIcon icon,
                      MsgButtons buttons) override {
        messages.push_back({text, title, icon, buttons});
        return MsgResult::Ok;
    }

private:
    static std::optional<QString> Unexpected() {
        ADD_FAILURE() << "unexpected file dialog";
        return std::nullopt;
    }
};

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
    AppContext ctx{state, dialogs, windows};
    Launcher launcher;
};

}  // namespace lumeno::test
