/*
 * Drives the language dialog and the main window's language menu through a scripted TestProgram,
 * then checks what each answer leaves behind: the stored language code, the settings lines, which
 * windows are loaded, the camera definition texts and the captions. Each case builds its own
 * TestProgram, so nothing carries over between answers. The answer is scripted with
 * ScriptLanguageDialog before ShowLanguageDialog or the menu trigger runs the dialog. The
 * switching tests start from StartedMainWindow with a language code and a chosen model. They then
 * compare captions, button states and any message box recorded in program.dialogs.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include "app/frmLanguage.h"
#include "app/frmMain.h"
#include "core/CameraSelection.h"
#include "core/ui/UiText.h"
#include "support/ui/TestProgram.h"

namespace lumeno {
namespace {

using test::TestProgram;
using Answer = TestProgram::LanguageAnswer;

// The restart message is compared as a whole string, so its CRLF break and umlauts must match the
// program's text character for character.
const QString kRestartText = ToQString("Programm bitte jetzt neu starten\r\nfür deutsche Benutzeroberfläche.");

TEST(LanguageDialog, ChoiceIsStoredAtOnceAndTheDialogUnloaded) {
    // Each answer maps to the code it leaves in state.LanguageCode and to the settings lines it
    // writes; closing stores nothing, so no lines are written and the code reads "unknown".
    const struct {
        Answer answer;
        const char* language;
        std::vector<std::string> settings;
    } cases[] = {
        {Answer::English, "uk", {"[config]", "language=uk"}},
        {Answer::German, "de", {"[config]", "language=de"}},
        {Answer::Close, "unknown", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.language);
        // A fresh program per case keeps the settings file and the loaded windows of one answer
        // out of the next.
        TestProgram program;
        // The answer has to be scripted first, because ShowLanguageDialog runs the dialog at once.
        program.ScriptLanguageDialog(c.answer);
        ShowLanguageDialog(program.ctx);
        EXPECT_EQ(program.state.LanguageCode, c.language);
        EXPECT_EQ(program.SettingsLines(), c.settings);
        EXPECT_FALSE(program.windows.IsLoaded<frmLanguage>());
        // As at the first start: no model chosen, so no definition is filled and the
        // main window is not touched.
        EXPECT_FALSE(program.windows.IsLoaded<frmMain>());
        // An empty ShortName in Def(1) shows that no camera definition was filled.
        EXPECT_TRUE(program.state.Def(1).ShortName.empty());
    }
}

TEST(LanguageDialog, ClickOnAFlagIsAClickOnItsButton) {
    const struct {
        // A pointer to member lets one loop pick each flag label off the dialog that its own case
        // creates.
        QLabel* frmLanguage::*flag;
        const char* language;
    } cases[] = {{&frmLanguage::Picture1, "uk"}, {&frmLanguage::Picture2, "de"}};
    for (const auto& c : cases) {
        TestProgram program;
        frmLanguage& dialog = program.windows.Get<frmLanguage>();
        dialog.show();
        // The click below goes through the window handle, so the window must be exposed first or
        // the event would not reach its widgets.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
        QLabel* flag = dialog.*c.flag;
        // Through the window, as a real click arrives: the flag lets it pass to the button.
        QTest::mouseClick(dialog.windowHandle(), Qt::LeftButton, {}, flag->geometry().center());
        // The stored code proves that the click landed on the button behind the flag.
        EXPECT_EQ(program.state.LanguageCode, c.language);
    }
}

TEST(LanguageSwitch, ToEnglishRefillsTheCameraAndTurnsTheCaptions) {
    TestProgram program;
    // The start is German with a model chosen, so Def(1) holds German parameter names before the
    // switch.
    frmMain& main = program.StartedMainWindow("de", "EX P600");
    EXPECT_EQ(program.state.Def(1).ParamName[3], "Belichtungsmodus");
    program.ScriptLanguageDialog(Answer::English);
    // Triggering the menu item runs the scripted dialog, which refills the camera and applies the
    // English captions.
    main.mnuViewChangeLang->trigger();
    EXPECT_EQ(program.state.Def(1).ParamName[3], "Exposure Mode");
    EXPECT_EQ(main.FrmSelectCam->title(), "Select your camera type...");
    EXPECT_TRUE(main.BtnGripModul->isEnabled());
    // No message box appears, because switching to English needs no restart.
    EXPECT_TRUE(program.dialogs.calls.empty());
}

TEST(LanguageSwitch, ToEnglishOverTheGermanPlaceholderDisablesTheModules) {
    TestProgram program;
    frmMain& main = program.StartedMainWindow("de", "EX P600");
    emit main.ImgCmbCamSeries->activated(0);  // the Pro series again: placeholder shown
    main.BtnGripModul->setEnabled(true);      // as if a model were still chosen
    program.ScriptLanguageDialog(Answer::English);
    main.mnuViewChangeLang->trigger();
    EXPECT_FALSE(main.BtnGripModul->isEnabled());
    EXPECT_FALSE(main.BtnHarmonize->isEnabled());
    // With both module buttons disabled, the focus ends on the quit button.
    EXPECT_EQ(main.focusWidget(), main.BtnQuit);
    EXPECT_EQ(program.state.Def(1).ParamName[3], "Belichtungsmodus") << "no refill";
    EXPECT_EQ(main.BtnQuit->text(), "Quit program");
}

TEST(LanguageSwitch, GermanOrClosingInGermanAsksForARestartAndChangesNothingOnScreen) {
    // A German choice, or closing the dialog while German is stored, leads to the same restart
    // prompt; for Close, the stored code is set to "de" by hand.
    for (Answer answer : {Answer::German, Answer::Close}) {
        TestProgram program;
        frmMain& main = program.StartedMainWindow("uk", "EX P600");
        // The English captions are applied first, so the test can see that the prompt leaves them
        // standing.
        main.ApplyEnglishCaptions();
        if (answer == Answer::Close) program.state.LanguageCode = "de";
        // One Ok answer is queued for the single message box the switch shows; dialogs.calls
        // records that call.
        program.dialogs.messageAnswers.push_back(MsgResult::Ok);
        program.ScriptLanguageDialog(answer);
        main.mnuViewChangeLang->trigger();
        ASSERT_EQ(program.dialogs.calls.size(), 1u);
        const auto& call = program.dialogs.calls[0];
        EXPECT_EQ(call.text, kRestartText);
        EXPECT_EQ(call.title, "Lumenowork");
        EXPECT_EQ(call.icon, MsgIcon::None);
        EXPECT_EQ(main.BtnQuit->text(), "Quit program");
        // The English definition text is still there, so no refill took place.
        EXPECT_EQ(program.state.Def(1).ParamName[3], "Exposure Mode");
    }
}

TEST(LanguageSwitch, ClosingInEnglishReappliesTheCaptionsOnly) {
    TestProgram program;
    frmMain& main = program.StartedMainWindow("uk", "EX P600");
    program.ScriptLanguageDialog(Answer::Close);
    main.mnuViewChangeLang->trigger();
    EXPECT_EQ(main.BtnQuit->text(), "Quit program");
    // Closing the dialog while English is stored asks for no restart.
    EXPECT_TRUE(program.dialogs.calls.empty());
    // No language is stored; only the conversion window, loaded by the captions, stores its size.
    EXPECT_EQ(program.SettingsText().find("language"), std::string::npos);
}

}  // namespace
}  // namespace lumeno
