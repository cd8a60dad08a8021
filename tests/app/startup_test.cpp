/*
 * Runs the program's Main start-up against a TestProgram folder and checks what each situation
 * leaves behind. That covers the language asked for or read, the settings and debug counters
 * written, and what the splash and main window show during the pause. It also covers the single
 * message shown when start-up ends early. StartRun wraps Main with a SingleInstance on the program
 * folder and replaces the pause with a callback that samples both windows. Install files are made
 * first, and stored settings are written before StartRun runs. Each early end makes Start return
 * false.
 */
#include <gtest/gtest.h>

#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

#include "app/Startup.h"
#include "app/frmLanguage.h"
#include "app/frmMain.h"
#include "app/frmSplash.h"
#include "core/StartupTexts.h"
#include "core/ui/UiText.h"
#include "platform/SingleInstance.h"
#include "support/ui/TestProgram.h"

namespace lumeno {
namespace {

using test::TestProgram;
using Answer = TestProgram::LanguageAnswer;

// Runs start-up without its three-second pause, noting what the splash and the main
// window showed while it lasted.
struct StartRun {
    // The instance lock is built on the program folder and kept as a member, so it lasts for the
    // whole run.
    explicit StartRun(TestProgram& program) : program(program), instance(program.state.ProgramFolder) {}

    bool Start() {
        StartupOptions options;
        // This callback replaces the real pause: it keeps the requested milliseconds and samples
        // the splash and main window, which Find returns only while they are loaded.
        options.wait = [this](int ms) {
            waitedMs = ms;
            if (frmSplash* splash = program.windows.Find<frmSplash>()) {
                splashVisible = splash->isVisible();
                disclaimer = splash->lblWarning->text();
            }
            if (frmMain* main = program.windows.Find<frmMain>()) {
                mainVisibleDuringWait = main->isVisible();
                quitTextDuringWait = main->BtnQuit->text();
            }
        };
        return Main(program.ctx, instance, options);
    }

    TestProgram& program;
    SingleInstance instance;
    // -1 means the pause was never reached.
    int waitedMs = -1;
    bool splashVisible = false;
    // This starts true, so a run whose main window was not loaded during the pause fails the check
    // against false.
    bool mainVisibleDuringWait = true;
    QString disclaimer;
    QString quitTextDuringWait;
};

TEST(Startup, FirstStartAsksForTheLanguageThenRecordsTheStart) {
    TestProgram program;
    program.MakeInstallFiles();
    StartRun run(program);
    bool splashBeforeChoice = true;
    // The zero timer fires on the first pass of the event loop; the check expects no splash loaded
    // then, so the language is asked before the splash appears.
    QTimer::singleShot(0, [&] { splashBeforeChoice = program.windows.IsLoaded<frmSplash>(); });
    program.ScriptLanguageDialog(Answer::English);
    ASSERT_TRUE(run.Start());

    EXPECT_FALSE(splashBeforeChoice);
    EXPECT_EQ(program.state.LanguageCode, "uk");
    // The English captions load the conversion window (hidden), whose size list is
    // selected by its load handling and so stores its position, after the start's keys.
    EXPECT_EQ(program.SettingsLines(),
              (std::vector<std::string>{"[config]", "language=uk", "shrinkfactor= 0", "[Debug]", "debugcount= 1",
                                        "stepreached=N/A", "errorhandler=N/A", "errorcode=N/A", "Opsys=Win2k/XP"}));
    // Main asks for a pause of 3000 ms while the splash is visible.
    EXPECT_EQ(run.waitedMs, 3000);
    EXPECT_TRUE(run.splashVisible);
    EXPECT_EQ(run.disclaimer, ToQString(SplashDisclaimer("uk")));
    // English texts arrive only after the main window has been shown.
    EXPECT_FALSE(run.mainVisibleDuringWait);
    // During the pause the hidden main window still shows its German design text.
    EXPECT_EQ(run.quitTextDuringWait, "Beenden");
    frmMain& main = *program.windows.Find<frmMain>();
    EXPECT_TRUE(main.isVisible());
    EXPECT_EQ(main.BtnQuit->text(), "Quit program");
    // The version text comes from the install files made above.
    EXPECT_EQ(main.LblVersionMain->text(), "Version 2.9.13");
    EXPECT_EQ(main.ImgCmbCamSeries->itemText(0), "Please select camera series...");
    EXPECT_FALSE(program.windows.IsLoaded<frmSplash>());
    // No model is chosen, the start is counted once, and the presets are read: six of them, with
    // preset parameter 19 mapped to 17.
    EXPECT_EQ(program.state.CameraType, 0);
    EXPECT_EQ(program.state.StartCount, 1);
    EXPECT_EQ(program.state.PresetCount, 6);
    EXPECT_EQ(program.state.PresetParamMap[19], 17);
}

TEST(Startup, StoredSettingsRestoreTheCameraAndCountTheStart) {
    TestProgram program;
    program.MakeInstallFiles();
    // The stored debugcount of 41 becomes 42 after this start, and backupdebugcount is read into
    // AlbumRunCount unchanged.
    program.WriteSettings(
        "[config]\r\nlanguage=de\r\ncamtype=EX P600\r\n[Debug]\r\ndebugcount=41\r\nbackupdebugcount= 7\r\n");
    StartRun run(program);
    ASSERT_TRUE(run.Start());
    EXPECT_EQ(program.state.StartCount, 42);
    EXPECT_EQ(program.state.AlbumRunCount, 7);
    // The stored model name restores type 1 with German definition texts.
    EXPECT_EQ(program.state.CameraType, 1);
    EXPECT_EQ(program.state.Def(1).ParamName[3], "Belichtungsmodus");
    EXPECT_EQ(run.disclaimer, ToQString(SplashDisclaimer("de")));
    const auto lines = program.SettingsLines();
    // The [Debug] section follows the three config lines, and the counters are written back with a
    // space after the equals sign.
    EXPECT_EQ(lines[3], "[Debug]");
    EXPECT_EQ(lines[4], "debugcount= 42");
    EXPECT_EQ(lines[5], "backupdebugcount= 7");
    frmMain& main = *program.windows.Find<frmMain>();
    EXPECT_EQ(main.ImgComboCamera->currentText(), "  Casio EXILIM Pro EX-P600");
    EXPECT_TRUE(main.BtnGripModul->isEnabled());
    EXPECT_EQ(main.BtnQuit->text(), "Beenden");
}

TEST(Startup, LanguageLeftUnchosenKeepsTheDesignTexts) {
    TestProgram program;
    program.MakeInstallFiles();
    StartRun run(program);
    program.ScriptLanguageDialog(Answer::Close);
    ASSERT_TRUE(run.Start());
    EXPECT_EQ(program.state.LanguageCode, "unknown");
    EXPECT_EQ(run.disclaimer, ToQString(kSplashDesignDisclaimer));
    frmMain& main = *program.windows.Find<frmMain>();
    // With no language chosen, both camera lists stay empty.
    EXPECT_EQ(main.ImgCmbCamSeries->count(), 0);
    EXPECT_EQ(main.ImgComboCamera->count(), 0);
}

TEST(Startup, SecondInstanceEndsBeforeTheSplashWithoutCounting) {
    TestProgram program;
    program.MakeInstallFiles();
    program.WriteSettings("[config]\r\nlanguage=de\r\n");
    // The first instance holds the lock, so the second Main must end before the pause and before
    // any counter is written; the settings file keeps its exact contents.
    SingleInstance first(program.state.ProgramFolder);
    ASSERT_EQ(first.Acquire(), SingleInstance::Result::Acquired);
    StartRun run(program);
    EXPECT_FALSE(run.Start());
    EXPECT_EQ(run.waitedMs, -1);
    frmSplash* splash = program.windows.Find<frmSplash>();
    // The splash may have been created, but it must never have been shown.
    EXPECT_TRUE(!splash || !splash->isVisible());
    EXPECT_FALSE(program.windows.IsLoaded<frmMain>());
    EXPECT_EQ(program.SettingsText(), "[config]\r\nlanguage=de\r\n");
}

TEST(Startup, MissingHeaderTemplateEndsWithTheInstallationError) {
    TestProgram program;
    // The install is made without its header template, as the test's name states.
    program.MakeInstallFiles(true, false);
    program.WriteSettings("[config]\r\nlanguage=uk\r\n");
    // One Ok answer is queued for the single installation error box.
    program.dialogs.messageAnswers.push_back(MsgResult::Ok);
    StartRun run(program);
    EXPECT_FALSE(run.Start());
    ASSERT_EQ(program.dialogs.calls.size(), 1u);
    // The title is German even though "uk" is stored.
    EXPECT_EQ(program.dialogs.calls[0].title, ToQString("Integritätscheck fehlgeschlagen!"));
    EXPECT_EQ(program.dialogs.calls[0].text, ToQString(kInstallErrorText));
    EXPECT_EQ(program.dialogs.calls[0].icon, MsgIcon::Critical);
    EXPECT_EQ(program.dialogs.calls[0].owner, nullptr) << "centred on the screen";
    // The main window was loaded, but it is never shown and never given English texts.
    frmMain& main = *program.windows.Find<frmMain>();
    EXPECT_FALSE(main.isVisible());
    EXPECT_EQ(main.BtnQuit->text(), "Beenden") << "no English texts";
    // The start counters are already written before the integrity check fails.
    EXPECT_NE(program.SettingsText().find("debugcount= 1"), std::string::npos) << "the counters stay written";
}

TEST(Startup, UnwritableSettingsAreReportedBeforeAnythingElse) {
    const struct {
        const char* what;
        bool folderGone;  // else a folder stands where the settings file should be
        const char* german;
        const char* english;
    } cases[] = {
        {"folder", true, "Lumeno kann in seinen Programmordner nicht schreiben",
         "Lumeno cannot write to its program folder"},
        {"file", false, "Lumeno kann seine Einstellungsdatei nicht schreiben", "Lumeno cannot write its settings file"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TestProgram program;
        program.MakeInstallFiles();
        // Either the program folder points at a path that does not exist, or a directory sits at
        // the settings file's path, so the file cannot be written.
        if (c.folderGone)
            program.state.ProgramFolder = program.Path("gone");
        else
            ASSERT_TRUE(QDir().mkpath(QString::fromStdString(program.state.SettingsFile())));
        program.dialogs.messageAnswers.push_back(MsgResult::Ok);
        StartRun run(program);
        EXPECT_FALSE(run.Start());
        ASSERT_EQ(program.dialogs.calls.size(), 1u);
        // No language could be read, so both; the place named is the one at fault.
        const QString text = program.dialogs.calls[0].text;
        EXPECT_TRUE(text.contains(c.german));
        EXPECT_TRUE(text.contains(c.english));
        const std::string named = c.folderGone ? program.state.ProgramFolder : program.state.SettingsFile();
        // The message names the faulty path, followed by a CRLF line break.
        EXPECT_TRUE(text.contains(QString::fromStdString(named) + "\r\n"));
        EXPECT_EQ(program.dialogs.calls[0].owner, nullptr) << "centred on the screen";
        EXPECT_FALSE(program.windows.IsLoaded<frmLanguage>());
        EXPECT_FALSE(program.windows.IsLoaded<frmSplash>());
        // The lock was never tried, so it is not left behind.
        EXPECT_FALSE(QFile::exists(QString::fromStdString(program.Path("lumeno.lock"))));
    }
}

TEST(NotWritableTexts, InTheChosenLanguageOrBoth) {
    // Both text functions take a language code and a path: "de" or "uk" give one language, and any
    // other code gives both.
    for (auto text : {FolderNotWritableText, SettingsFileNotWritableText}) {
        EXPECT_EQ(text("de", "/x").find("Lumeno cannot"), std::string::npos);
        EXPECT_EQ(text("uk", "/x").find("Lumeno kann"), std::string::npos);
        const std::string both = text("unknown", "/x");
        EXPECT_NE(both.find("Lumeno cannot"), std::string::npos);
        EXPECT_NE(both.find("Lumeno kann"), std::string::npos);
    }
}

}  // namespace
}  // namespace lumeno
