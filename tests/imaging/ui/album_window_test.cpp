// The conversion window driven with scripted dialogs: its texts in both languages, the
// folder choice, the start-number and overwrite checks, a run, and one run at a time.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QProgressBar>
#include <QPushButton>
#include <QSlider>
#include <QTimer>

#include "ConversionFixtures.h"
#include "app/EnglishCaptions.h"
#include "app/frmMain.h"
#include "core/Settings.h"
#include "core/ui/WindowRegistry.h"
#include "imaging/conversion/ConversionNames.h"
#include "imaging/ui/frmAlbum.h"
#include "support/FakeDialogs.h"

namespace lumeno::test {
namespace {

// Fixture for the album window: it adds German as the language and a context to the conversion
// folders of ConversionFolders, so that windows.Get builds frmAlbum with the scripted dialogs and
// the English caption hook.
class AlbumWindow : public ConversionFolders {
protected:
    void SetUp() override {
        // The base SetUp has to run first so the state and its folders exist before the language
        // is set; the context must be registered before any window is fetched.
        ConversionFolders::SetUp();
        state.LanguageCode = "de";
        windows.SetContext(&ctx);
    }
    // Unloads every window, so no frmAlbum or frmMain carries its state into the next test.
    void TearDown() override { windows.UnloadAllExcept(nullptr); }

    // Writes count pictures p0.jpg, p1.jpg, … into the source folder; PhotoLike gets the index, so
    // the pictures differ from one another.
    void AddPictures(int count) {
        for (int i = 0; i < count; ++i) SaveJpeg(PhotoLike(120, 90, i), Source("p" + std::to_string(i) + ".jpg"));
    }
    // The registry loads the window on the first call, and loading is the step that reads and
    // corrects the stored settings checked in the first test.
    frmAlbum& Window() { return windows.Get<frmAlbum>(); }
    // The expected texts contain umlauts, so they are built from explicit UTF-8 with a length
    // rather than through an implicit conversion.
    static QString Text(std::string_view utf8) { return QString::fromUtf8(utf8.data(), qsizetype(utf8.size())); }
    // Sends one mouse move at (2,2) straight to the widget; the hover help in LblInfo reacts at
    // once, with no real pointer and no event loop.
    static void MoveMouseOver(QWidget* widget) {
        QMouseEvent move(QEvent::MouseMove, QPointF(2, 2), widget->mapToGlobal(QPointF(2, 2)), Qt::NoButton,
                         Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(widget, &move);
    }
    // Reads a value back from the config ini, to see what the window stored rather than what it
    // shows.
    std::string Stored(std::string_view key) { return state.ReadIni(settings::kConfig, key); }

    FakeDialogs dialogs;
    WindowRegistry windows;
    // Holds references to state, dialogs and windows, so it must be declared after the dialogs and
    // windows members it refers to.
    AppContext ctx{state, dialogs, windows, ApplyEnglishCaptions};
};

TEST_F(AlbumWindow, OpensWithItsDesignTextsAndTheStoredChoicesCorrected) {
    // The leading spaces and the out-of-range values test how loading parses and limits the stored
    // choices.
    state.WriteIni(settings::kConfig, settings::kJpegQuality, " 100");
    state.WriteIni(settings::kConfig, settings::kShrinkFactor, " 7");
    frmAlbum& w = Window();
    EXPECT_EQ(w.windowTitle(), "Lumeno PC --> Kamera");
    EXPECT_EQ(w.LblVersion->text(), "Version 2.9.13");
    EXPECT_EQ(w.BtnConvert->text(), "Dateien konvertieren");
    EXPECT_EQ(w.lblFoundFiles->text(), "Status: 0 Dateien gefunden");
    EXPECT_EQ(w.txtFileName->text(), "0000");
    ASSERT_EQ(w.cmbShrinkFactor->count(), 4);
    EXPECT_EQ(w.cmbShrinkFactor->itemText(3), "1280x960");
    EXPECT_FALSE(w.BtnConvert->isEnabled());
    // Stop, counter and progress bar stay hidden until a run starts.
    EXPECT_TRUE(w.CmdStop->isHidden() && w.LblCounter->isHidden() && w.PrgAlbum->isHidden());
    // Quality 100 moves the slider there and is stored limited; size 7 becomes the last item.
    EXPECT_EQ(w.sldJpegQual->value(), 100);
    // The slider shows the stored 100, but the stored quality is limited to 95; size index 7 is
    // past the 4 items, so it becomes index 3.
    EXPECT_EQ(state.Album.AlbumJpegQuality, 95);
    EXPECT_EQ(Stored(settings::kJpegQuality), "95");
    EXPECT_EQ(w.cmbShrinkFactor->currentIndex(), 3);
    EXPECT_EQ(state.Album.AlbumShrinkIndex, 3);
    EXPECT_EQ(Stored(settings::kShrinkFactor), "3");

    // At the low end 5 is raised to 10, both in the state and in the ini.
    w.sldJpegQual->setValue(5);
    EXPECT_EQ(state.Album.AlbumJpegQuality, 10);
    EXPECT_EQ(Stored(settings::kJpegQuality), "10");
    w.cmbShrinkFactor->setCurrentIndex(1);
    EXPECT_EQ(Stored(settings::kShrinkFactor), "1");

    // Hovering over the start-number field puts its help into LblInfo.
    MoveMouseOver(w.txtFileName);
    EXPECT_EQ(w.LblInfo->text(), Text("\r\nAlle erstellten Dateien tragen einen Namen der Form PCINxxxx.JPG. Die "
                                      "Startzahl für xxxx können Sie hier festlegen.\r\n"));
}

TEST_F(AlbumWindow, ConvertsTheChosenFolderAfterThePassingCheck) {
    AddPictures(3);
    frmAlbum& w = Window();
    // Answers are used in order: the first browse is cancelled, the second returns the source, the
    // third returns the target.
    dialogs.folderAnswers = {std::nullopt, QString::fromStdString(Path("source")),
                             QString::fromStdString(Path("target"))};
    w.btnBrowseSource->click();  // cancelled: nothing changes
    EXPECT_TRUE(w.txtSourceDir->text().isEmpty());
    w.btnBrowseSource->click();
    const auto folderCalls = dialogs.CallsOf(FakeDialogs::Kind::Folder);
    ASSERT_EQ(folderCalls.size(), 2u);
    EXPECT_EQ(folderCalls[1].text, Text("Bitte das Quellverzeichnis der Bilder wählen:"));
    // The folder dialog starts in the program folder.
    EXPECT_EQ(folderCalls[1].initialFolder.toStdString(), state.ProgramFolder);
    // The chosen folder is stored with a trailing separator.
    EXPECT_EQ(w.txtSourceDir->text().toStdString(), Path("source") + "/");
    EXPECT_EQ(w.lblFoundFiles->text(), "Status: 3 Dateien gefunden");
    EXPECT_FALSE(w.BtnConvert->isEnabled());  // choosing the source runs no check

    // Choosing the target runs the check; with three pictures and the valid start number 0000 it
    // enables conversion and clears the info text.
    w.btnBrowseTarget->click();
    EXPECT_EQ(dialogs.CallsOf(FakeDialogs::Kind::Folder)[2].text,
              Text("Bitte das Zielverzeichnis für die Bilddateien wählen:"));
    EXPECT_TRUE(w.BtnConvert->isEnabled());
    EXPECT_TRUE(w.LblInfo->text().isEmpty());

    // The check runs on every text change; two digits break the four-digit rule.
    w.txtFileName->setText("12");
    EXPECT_FALSE(w.BtnConvert->isEnabled());
    EXPECT_EQ(w.LblInfo->text(), "\r\nACHTUNG:\r\nDie Namenserweiterung muss vierstellig sein!\r\n");
    w.txtFileName->setText("0007");
    EXPECT_TRUE(w.BtnConvert->isEnabled());

    w.BtnConvert->click();
    // Names count up from the start number, one per picture: 0007, 0008, 0009.
    EXPECT_EQ(TargetNames(), (std::vector<std::string>{"PCIN0007.jpg", "PCIN0008.jpg", "PCIN0009.jpg"}));
    ExpectEveryTargetDecodes();
    EXPECT_FALSE(w.BtnConvert->isEnabled());  // the next run needs a new check
    EXPECT_TRUE(w.CmdStop->isHidden() && w.LblCounter->isHidden() && w.PrgAlbum->isHidden());
    // The preview is cleared after the run.
    EXPECT_TRUE(w.ImgOriginal->pixmap().isNull());
    EXPECT_EQ(state.AlbumRunCount, 1);
    EXPECT_EQ(w.txtFileName->text(), "0007");

    // The same start number again would overwrite what was just written.
    w.txtFileName->setText("000");
    w.txtFileName->setText("0007");
    // 0007 to 0009 now exist in the target, so this start number would overwrite them; 0010 gives
    // 0010 to 0012, which are free.
    EXPECT_FALSE(w.BtnConvert->isEnabled());
    EXPECT_TRUE(w.LblInfo->text().startsWith("\r\nACHTUNG:\r\nIhre aktuellen Einstellungen"));
    w.txtFileName->setText("0010");
    EXPECT_TRUE(w.BtnConvert->isEnabled());
}

TEST_F(AlbumWindow, DuringARunOnlyStopAndTheRunsOwnSettingsAreOpen) {
    AddPictures(5);
    // Fills the album's file list before the window loads, so only a valid start number is needed
    // to enable conversion.
    ListAlbumFiles(state.Album, Path("source"));
    frmAlbum& w = Window();
    w.show();
    w.txtFileName->setText("1000");
    ASSERT_TRUE(w.BtnConvert->isEnabled());
    bool checked = false;
    // The timer fires inside the run, because the run processes events; checked proves that this
    // happened before the click returned.
    QTimer::singleShot(0, &w, [&] {
        checked = true;
        EXPECT_TRUE(w.Running());
        EXPECT_TRUE(w.CmdStop->isVisible());
        EXPECT_FALSE(w.btnBrowseSource->isEnabled());
        EXPECT_FALSE(w.BtnMenu->isEnabled());
        // close and reject are both refused while the run is going.
        w.close();
        w.reject();
        EXPECT_TRUE(w.isVisible());
        w.txtFileName->setText("5000");  // a passing check does not free the button mid-run
        EXPECT_FALSE(w.BtnConvert->isEnabled());
        // A second start click during the run does nothing; the stop request is then honoured
        // between pictures.
        w.BtnConvert->click();
        w.CmdStop->click();
    });
    w.BtnConvert->click();
    EXPECT_TRUE(checked);
    // Only the first of the five pictures was written, so the run stopped after it.
    EXPECT_EQ(TargetNames(), (std::vector<std::string>{"PCIN1000.jpg"}));  // stopped after the first picture
    // The stop request is cleared once the run ends, so it cannot stop the next run.
    EXPECT_FALSE(state.Album.AlbumStopRequested);
    EXPECT_EQ(state.AlbumRunCount, 1);
    EXPECT_TRUE(w.btnBrowseSource->isEnabled() && w.BtnMenu->isEnabled());
    // The menu button hides the window once the run is over.
    w.BtnMenu->click();
    EXPECT_FALSE(w.isVisible());
}

TEST_F(AlbumWindow, PicturesThatCouldNotBeConvertedAreNamedAfterTheRun) {
    AddPictures(2);
    // A file with a picture name but no picture data.
    WriteFile(Source("broken.jpg"), "no picture");
    ListAlbumFiles(state.Album, Path("source"));
    frmAlbum& w = Window();
    w.txtFileName->setText("0100");
    w.BtnConvert->click();
    // The broken file still used up number 0100, so the two good pictures get 0101 and 0102.
    EXPECT_EQ(TargetNames(), (std::vector<std::string>{"PCIN0101.jpg", "PCIN0102.jpg"}));  // broken.jpg had 0100
    EXPECT_EQ(w.LblInfo->text(), Text("\r\n1 Bild(er) konnten nicht gelesen oder konvertiert werden und wurden "
                                      "übersprungen:\r\nbroken.jpg\r\n"));
}

TEST_F(AlbumWindow, ATargetFolderThatCannotBeWrittenIsSaidOnceNotPictureByPicture) {
    AddPictures(3);
    ListAlbumFiles(state.Album, Path("source"));
    // The target folder does not exist on disk, although the state holds it as chosen.
    state.Album.AlbumTargetDir = Path("card gone") + "/";  // the card was taken out after choosing it
    frmAlbum& w = Window();
    w.txtFileName->setText("0100");
    ASSERT_TRUE(w.BtnConvert->isEnabled());
    w.BtnConvert->click();
    // The failure is reported once, with the folder and the count of 3 unsaved pictures, instead
    // of once per picture.
    EXPECT_EQ(w.LblInfo->text(), Text("\r\nIn das Zielverzeichnis konnte nicht geschrieben werden:\r\n" +
                                      Path("card gone") + "/\r\n3 Bild(er) wurden nicht gespeichert.\r\n"));
}

TEST_F(AlbumWindow, EnglishTextsPromptsAndHelp) {
    AddPictures(3);
    state.LanguageCode = "uk";
    // Applying the English captions for "uk" loads the album window, which the assert confirms.
    ApplyEnglishCaptions(ctx);
    ASSERT_TRUE(windows.IsLoaded<frmAlbum>());
    frmAlbum& w = Window();
    EXPECT_EQ(w.windowTitle(), "Lumeno PC --> Kamera");
    EXPECT_EQ(w.frmSourceDir->title(), "Source directory");
    EXPECT_EQ(w.frmTargetDir->title(), "Target directory (e.g. in the camera)");
    // Before a search the label holds the design's English text; after browsing it reads "files
    // found", a different English text.
    EXPECT_EQ(w.lblFoundFiles->text(), "Status: 0 pictures found");
    EXPECT_EQ(w.BtnConvert->text(), "Start conversion");
    EXPECT_EQ(w.CmdStop->text(), "Cancel");
    EXPECT_EQ(w.BtnMenu->text(), "Main menu");
    EXPECT_EQ(w.lblJpegQuality->text(), "JPEG quality");
    // The counter keeps its design text.
    EXPECT_EQ(w.LblCounter->text(), "0000/0000");  // no English text of its own

    dialogs.folderAnswers = {QString::fromStdString(Path("source"))};
    w.btnBrowseSource->click();
    EXPECT_EQ(dialogs.CallsOf(FakeDialogs::Kind::Folder)[0].text, "Choose source folder of pictures to convert:");
    EXPECT_EQ(w.lblFoundFiles->text(), "Status: 3 files found");

    MoveMouseOver(w.frmSourceDir);
    EXPECT_EQ(w.LblInfo->text(), "\r\nChoose here the source directory with the pictures to convert.\r\n");
    w.txtFileName->setText("1");
    EXPECT_EQ(w.LblInfo->text(), "\r\nWARNING:\r\nThe name suffix has to have four digits!\r\n");
}

// btnAlbum->click blocks while the modal window is open; the timer callback runs inside that modal
// loop, checks the window and then closes it through the menu button.
TEST_F(AlbumWindow, MainWindowShowsItModallyInTheCurrentLanguageAndUnloadsItOnClose) {
    state.LanguageCode = "uk";
    frmMain& main = windows.Get<frmMain>();
    // Opening twice shows that each opening builds a fresh window: the second starts at 0000
    // again, although 0042 was typed in the first.
    for (int opening = 0; opening < 2; ++opening) {
        bool shown = false;
        QTimer::singleShot(0, &main, [&] {
            frmAlbum* w = windows.Find<frmAlbum>();
            ASSERT_NE(w, nullptr);
            shown = w->isVisible() && w->isModal();
            EXPECT_EQ(w->BtnConvert->text(), "Start conversion");
            EXPECT_EQ(w->txtFileName->text(), "0000");
            w->txtFileName->setText("0042");
            w->BtnMenu->click();
        });
        main.btnAlbum->click();
        EXPECT_TRUE(shown);
        EXPECT_FALSE(windows.IsLoaded<frmAlbum>());
    }
    // The number typed in the window is kept in the state after the window is unloaded.
    EXPECT_EQ(state.Album.AlbumNameNumber, "0042");  // the values outlive the window
}

TEST_F(AlbumWindow, WithoutAKnownLanguageNoDialogOpensAndTheFolderGetsASeparator) {
    AddPictures(2);
    state.LanguageCode = "unknown";
    state.Album.AlbumSourceDir = Path("source");
    frmAlbum& w = Window();
    // With an unknown language, browsing opens no dialog (no answers are scripted), yet it adds a
    // separator to the stored source folder and counts its 2 pictures.
    w.btnBrowseSource->click();
    EXPECT_EQ(state.Album.AlbumSourceDir, Path("source") + "/");
    EXPECT_EQ(state.Album.AlbumFileCount, 2);
    // The found-files label is not updated, and hovering shows no help text.
    EXPECT_EQ(w.lblFoundFiles->text(), "Status: 0 Dateien gefunden");  // the label stays
    MoveMouseOver(w.LblResize);
    EXPECT_TRUE(w.LblInfo->text().isEmpty());
}

}  // namespace
}  // namespace lumeno::test
