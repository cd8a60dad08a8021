/*
 * Tests the main window's captions, hover help, help-menu pages and camera lists against the
 * program's state, each in a fresh TestProgram. The caption checks compare every entry of
 * MainWindowEnglishCaptions with the control it names, read through CaptionOf. Hover help is
 * driven by synthetic mouse moves, and the test reads LblInfo afterwards. The list tests fill the
 * image lists, restore the selection from state and render it. They then emit activated signals as
 * a user's click would and read CameraType, the button states and the settings lines written.
 * PageRecorder takes over the http URL handler, so the help menus open no browser.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QDesktopServices>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QTest>

#include "app/EnglishCaptions.h"
#include "app/frmMain.h"
#include "core/CameraSelection.h"
#include "core/MainWindowTexts.h"
#include "core/ui/Captions.h"
#include "core/ui/UiText.h"
#include "support/ui/TestProgram.h"

namespace lumeno {
namespace {

using test::TestProgram;

// Records the web pages the program asks the desktop to open.
class PageRecorder : public QObject {
    Q_OBJECT
public:
    // Registers this object's open slot for http links, so QDesktopServices calls it with the URL
    // instead of opening a browser.
    PageRecorder() { QDesktopServices::setUrlHandler("http", this, "open"); }
    // Removing the handler in the destructor keeps a later test's links from reaching a destroyed
    // object.
    ~PageRecorder() override { QDesktopServices::unsetUrlHandler("http"); }
    QStringList opened;
public slots:
    void open(const QUrl& url) { opened << url.toString(); }
};

// Sends a move event with no buttons held straight to the widget at its local point (5,5);
// sendEvent delivers it at once, so the hover handling has run when this returns.
void MoveMouseOver(QWidget* widget) {
    QMouseEvent move(QEvent::MouseMove, QPointF(5, 5), widget->mapToGlobal(QPointF(5, 5)), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QCoreApplication::sendEvent(widget, &move);
}

TEST(MainWindow, EnglishCaptionsReachEveryNamedControl) {
    TestProgram program;
    program.state.LanguageCode = "uk";
    frmMain& main = program.windows.Get<frmMain>();
    // The captions are applied with the code "uk" while the main window is already loaded.
    ApplyEnglishCaptions(program.ctx);
    for (const CaptionText& c : MainWindowEnglishCaptions())
        EXPECT_EQ(CaptionOf(main, c.control), ToQString(c.text)) << c.control;
    // These keep their design texts in English.
    EXPECT_EQ(main.mnuViewOptions->text(), "&Optionen...");
    EXPECT_EQ(main.mnuViewAnalyze->text(), "ZUDOZEVO Zivodaze");
    EXPECT_EQ(main.btnAlbum->text(), "PC --> Kamera");
    EXPECT_EQ(main.windowTitle(), "Lumeno BESTSHOT Editor");
    EXPECT_TRUE(ApplyCaptions(main, MainWindowEnglishCaptions()).isEmpty());
}

TEST(MainWindow, EnglishCaptionsOnlyForExactlyUk) {
    // Only the exact lower-case code "uk" counts: "de", "unknown", "UK" and the empty code all
    // keep the German design texts.
    for (const char* language : {"de", "unknown", "UK", ""}) {
        SCOPED_TRACE(language);
        TestProgram program;
        program.state.LanguageCode = language;
        ApplyEnglishCaptions(program.ctx);
        // Applying the captions while no main window exists must not load one.
        EXPECT_FALSE(program.windows.IsLoaded<frmMain>()) << "nothing is loaded";
        frmMain& main = program.windows.Get<frmMain>();
        ApplyEnglishCaptions(program.ctx);
        EXPECT_EQ(main.FrmSelectCam->title(), "Kamera Typauswahl");
        EXPECT_EQ(main.mnuHelpAbout->text(), ToQString("&Über Lumeno"));
    }
}

TEST(MainWindow, HoverHelpFollowsTheLanguageAndSkipsDisabledButtons) {
    for (const char* language : {"de", "uk", "unknown"}) {
        SCOPED_TRACE(language);
        TestProgram program;
        program.state.LanguageCode = language;
        frmMain& main = program.windows.Get<frmMain>();
        // The label's design text is kept, to show that hovering over a disabled button leaves it
        // unchanged.
        const QString design = main.LblInfo->text();
        // No model yet: the two BEST SHOT buttons are disabled and show nothing.
        MoveMouseOver(main.BtnGripModul);
        MoveMouseOver(main.BtnHarmonize);
        EXPECT_EQ(main.LblInfo->text(), design);

        // Choosing a model enables the BEST SHOT buttons, so each of the five controls below then
        // shows its help text on hover.
        program.state.CameraId = "Z750";
        RestoreCameraSelection(main.Selection(), program.state);
        main.RenderSelection();
        const struct {
            QWidget* widget;
            HelpItem item;
        } items[] = {{main.FrmSelectCam, HelpItem::FrmSelectCam},
                     {main.BtnGripModul, HelpItem::BtnGripModul},
                     {main.btnAlbum, HelpItem::btnAlbum},
                     {main.BtnHarmonize, HelpItem::BtnHarmonize},
                     {main.BtnQuit, HelpItem::BtnQuit}};
        for (const auto& i : items) {
            // The label is reset before each move, so a match proves the text came from this
            // widget.
            main.LblInfo->setText("before");
            MoveMouseOver(i.widget);
            EXPECT_EQ(main.LblInfo->text(), ToQString(HelpText(i.item, language)))
                << i.widget->objectName().toStdString();
        }
        // For an unknown language the help texts are empty, so the label ends up cleared.
        if (std::string(language) == "unknown") {
            EXPECT_TRUE(main.LblInfo->text().isEmpty());
        }
    }
}

TEST(MainWindow, HelpMenusOpenThePageOfTheLanguage) {
    const struct {
        const char* language;
        QStringList pages;
    } cases[] = {
        {"de",
         {"http://lumeno.example.org/software/lumeno/help.html",
          "http://lumeno.example.org/software/lumeno/lumeno.html"}},
        {"uk",
         {"http://lumeno.example.org/software/lumeno/help_e.html",
          "http://lumeno.example.org/software/lumeno/lumeno_e.html"}},
        {"unknown", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.language);
        TestProgram program;
        program.state.LanguageCode = c.language;
        frmMain& main = program.windows.Get<frmMain>();
        // The recorder is made after the window and is destroyed at the end of each round, so its
        // handler covers only these two triggers.
        PageRecorder recorder;
        main.mnuHelpBS->trigger();
        main.mnuHomepage->trigger();
        EXPECT_EQ(recorder.opened, c.pages);
    }
}

TEST(MainWindow, UserClicksOnTheListsSelectAndStoreTheCamera) {
    TestProgram program;
    program.state.LanguageCode = "de";
    frmMain& main = program.windows.Get<frmMain>();
    // The image lists are assigned before the selection is restored, so that the lists can show
    // their icons.
    main.AssignImageLists();
    RestoreCameraSelection(main.Selection(), program.state);
    main.RenderSelection();
    // The series list holds seven entries with its placeholder current, and the model list has no
    // current item (-1).
    EXPECT_EQ(main.ImgCmbCamSeries->count(), 7);
    EXPECT_EQ(main.ImgCmbCamSeries->currentText(), ToQString("Bitte Kameraserie auswählen..."));
    EXPECT_EQ(main.ImgComboCamera->currentIndex(), -1);

    // Emitting activated runs the click handlers as a user's choice does; a selection made by the
    // program itself runs none of them.
    emit main.ImgCmbCamSeries->activated(3);  // "  Casio EXILIM Hi-Zoom"
    ASSERT_EQ(main.ImgComboCamera->count(), 4);
    EXPECT_EQ(main.ImgComboCamera->currentText(), ToQString("  Bitte Kameratyp wählen..."));
    // The model placeholder at index 0 has no icon, while a model entry carries one.
    EXPECT_TRUE(main.ImgComboCamera->itemIcon(0).isNull());
    EXPECT_FALSE(main.ImgComboCamera->itemIcon(3).isNull());
    EXPECT_TRUE(main.LblCamType->isEnabled());
    // The BEST SHOT button stays disabled until a model is chosen; choosing a series alone is not
    // enough.
    EXPECT_FALSE(main.BtnGripModul->isEnabled());

    emit main.ImgComboCamera->activated(3);  // "  Casio EXILIM Hi-Zoom H10"
    // The chosen model gives type 44, and its name is written to the settings at once.
    EXPECT_EQ(program.state.CameraType, 44);
    EXPECT_TRUE(main.BtnGripModul->isEnabled());
    EXPECT_TRUE(main.BtnHarmonize->isEnabled());
    EXPECT_EQ(program.SettingsLines(), (std::vector<std::string>{"[config]", "camtype=H10"}));

    // Going back to the placeholder disables the buttons but leaves CameraType at its last value.
    emit main.ImgComboCamera->activated(0);  // the placeholder
    EXPECT_FALSE(main.BtnGripModul->isEnabled());
    EXPECT_EQ(program.state.CameraType, 44);
}

TEST(MainWindow, SelectionMadeByTheProgramRunsNoClickHandler) {
    TestProgram program;
    // StartedMainWindow selects Z750 from code, so the lists change without activated and nothing
    // is written to the settings file.
    frmMain& main = program.StartedMainWindow("de", "Z750");
    // That series holds 28 entries; the model list shows Z750 and the series list is on index 1.
    EXPECT_EQ(main.ImgComboCamera->count(), 28);
    EXPECT_EQ(main.ImgComboCamera->currentText(), "  Casio EXILIM Zoom Z750");
    EXPECT_EQ(main.ImgCmbCamSeries->currentIndex(), 1);
    EXPECT_EQ(program.SettingsText(), "") << "camtype is not written again";
}

TEST(MainWindow, TypingIntoTheModelListMovesTheFocusToQuit) {
    TestProgram program;
    frmMain& main = program.StartedMainWindow("de", "Z750");
    main.ImgComboCamera->setFocus();
    // A key typed into the model list's edit field sends the focus to the quit button.
    QTest::keyClick(main.ImgComboCamera->lineEdit(), Qt::Key_A);
    EXPECT_TRUE(main.BtnQuit->hasFocus());
}

}  // namespace
}  // namespace lumeno

#include "main_window_test.moc"
