/*
 * Drives the harmonizer window through the grip fixture, with fake dialogs in place of real ones.
 * The helpers put BEST SHOT files and BMP pictures on disk, and their paths are queued as the
 * answers to open and save dialogs. Each click on an image widget, and each press of the save
 * button, takes the next queued answer in turn, so the order of a test's answers must match the
 * order of its clicks. Each test then checks the work files, whether saving is enabled, the
 * recorded dialog calls and the messages shown.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QTimer>

#include "app/frmMain.h"
#include "scenes/BestshotFile.h"
#include "scenes/ScenePicture.h"
#include "scenes/ui/GripFixture.h"
#include "scenes/ui/frmHarmonizer.h"
#include "support/BmpHeaders.h"
#include "support/FifoWatchdog.h"

namespace lumeno {
namespace {

using test::FakeDialogs;

// Sends only a left-button release at (3,3), mapped to global coordinates for the event. The tests
// use this alone to make an image widget load a file.
void Click(QWidget* w) {
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(3, 3), QPointF(3, 3), w->mapToGlobal(QPointF(3, 3)),
                        Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(w, &release);
}

class HarmonizerWindow : public test::GripFixture {
protected:
    // A BEST SHOT file of model `code` as the camera would carry it: the model's
    // template with some settings changed, and a picture that decodes.
    std::string MakeBestshot(const char* name, int16_t code, size_t cut = 0) {
        // The camera definition of model `code` gives both the template and the layout that the
        // file is built from.
        const CameraDef& def = state.Def(code);
        // Encodes a 160x120 test picture into the work JPG, which is read back below as the file's
        // picture stream.
        EXPECT_EQ(EncodeScenePictureFile(state, test::TestPicture(160, 120)), 0);
        RowPositions rows;
        // Every row position starts at -1, and only rows 0 and 8 are given values.
        rows.fill(-1);
        rows[0] = 1;
        rows[8] = 2;
        // Dereferenced without a check, so the encoding above must have written the work JPG.
        const auto jpg = ReadFileBytes(state.ProgramPath(kWorkJpg));
        std::vector<uint8_t> file = BuildBestshotBytes(MakeSyntheticTemplate(def), *jpg, def, rows).bytes;
        // A nonzero `cut` truncates the file to its first `cut` bytes, which makes a short file; 0
        // keeps it whole.
        if (cut) file.resize(cut);
        // Removes the work files, so the window under test starts without the JPG that was built
        // here.
        DeleteWorkFiles(state);
        const std::string path = dir.filePath(name).toStdString();
        EXPECT_TRUE(WriteFileBytes(path, file));
        return path;
    }
    // A 320x200 BMP, larger than the 160x120 scene picture.
    std::string MakePicture(const char* name) {
        const QString path = dir.filePath(name);
        EXPECT_TRUE(test::TestPicture(320, 200).save(path, "BMP"));
        return path.toStdString();
    }
    // Loads the window if needed; after it is unloaded this yields a fresh instance.
    frmHarmonizer& Open() { return windows.Get<frmHarmonizer>(); }
    // A missing or unreadable file gives an empty vector, so the comparisons fail instead of
    // crashing.
    std::vector<uint8_t> Bytes(const std::string& path) { return ReadFileBytes(path).value_or(std::vector<uint8_t>{}); }
    bool Exists(const char* work) { return QFile::exists(Path(work)); }
};

TEST_F(HarmonizerWindow, BuildsTheNewFileOnceBothSidesAreChosenAndSavesItAsTyped) {
    const std::string source = MakeBestshot("UP600001.jpe", 1);
    const std::string picture = MakePicture("beach.bmp");
    const std::string target = dir.filePath("UP600new").toStdString();
    // Taken in click order: the picture for the target click, then the BEST SHOT file for the
    // source click.
    dialogs.openAnswers = {QString::fromStdString(picture), QString::fromStdString(source)};
    // The first save is cancelled by the empty answer; the second goes to `target`.
    dialogs.saveAnswers = {std::nullopt, QString::fromStdString(target)};

    frmHarmonizer& h = Open();
    EXPECT_EQ(h.windowTitle(), "BestShot Daten kopieren");
    EXPECT_FALSE(h.BtnSaveShot->isEnabled());
    Click(h.ImgBestshotTarget);
    // With only the picture chosen, nothing is merged and no work JPE exists.
    EXPECT_FALSE(h.BtnSaveShot->isEnabled()) << "no existing file chosen yet";
    EXPECT_FALSE(Exists(kWorkJpe));
    Click(h.ImgBestshotSource);
    ASSERT_TRUE(h.BtnSaveShot->isEnabled());

    const auto open = dialogs.CallsOf(FakeDialogs::Kind::Open);
    ASSERT_EQ(open.size(), 2u);
    EXPECT_EQ(open[0].title, QString::fromUtf8("Grafikdatei auswählen ..."));
    EXPECT_EQ(open[0].filter, "*.jpg;*.bmp|*.jpg;*.bmp");
    EXPECT_EQ(open[1].title, QString::fromUtf8("BESTSHOT-Datei auswählen ..."));
    EXPECT_EQ(open[1].filter, "UP600*.jpe|UP600*.jpe");

    // The source's header byte for byte, then the new picture's stream from byte 20.
    const auto jpe = Bytes(state.ProgramPath(kWorkJpe));
    const auto src = Bytes(source);
    const auto jpg = Bytes(state.ProgramPath(kWorkJpg));
    // The merged file is 434 header bytes plus the JPG without its first 20 bytes; for example, a
    // 5000-byte JPG gives 434 + 4980 = 5414 bytes.
    ASSERT_EQ(jpe.size(), 434 + jpg.size() - 20);
    EXPECT_TRUE(std::equal(src.begin(), src.begin() + 434, jpe.begin()));
    EXPECT_TRUE(std::equal(jpg.begin() + 20, jpg.end(), jpe.begin() + 434));
    // The 320x200 picture shows as 160x120 in the target preview.
    EXPECT_EQ(h.PicBestshotTarget.size(), QSize(160, 120));

    h.BtnSaveShot->click();  // cancelled: nothing written
    EXPECT_FALSE(QFile::exists(QString::fromStdString(target)));
    h.BtnSaveShot->click();
    EXPECT_EQ(Bytes(target), jpe);
    const auto save = dialogs.CallsOf(FakeDialogs::Kind::Save);
    ASSERT_EQ(save.size(), 2u);
    EXPECT_EQ(save[1].title, "BESTSHOT-Datei speichern als ...");
    // The save dialog offers "UP600xxx" as the default name, whatever file was loaded.
    EXPECT_EQ(save[1].fileName, "UP600xxx");
    EXPECT_EQ(save[1].filter, "UP600*.jpe|UP600*.jpe");

    // The menu button closes the window, and flushing deferred deletes destroys it so that
    // IsLoaded sees it gone. Closing also removes all three work files.
    h.BtnMenu->click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    for (const char* work : {kWorkBmp, kWorkJpg, kWorkJpe}) EXPECT_FALSE(Exists(work)) << work;
    EXPECT_FALSE(windows.IsLoaded<frmHarmonizer>());
    // Open() here loads a new window, which must not carry over the earlier choices.
    EXPECT_FALSE(Open().BtnSaveShot->isEnabled()) << "the next opening starts empty";
}

// After a good source, three bad ones are tried in turn: a file of model 4, a file cut to 300
// bytes and a plain bitmap. Each gets one message answered with Ok.
TEST_F(HarmonizerWindow, RefusesSourcesThatCannotServeAndKeepsTheEarlierOne) {
    const std::string good = MakeBestshot("UP600001.jpe", 1);
    const std::string picture = MakePicture("beach.bmp");
    const std::string other = MakeBestshot("UZ50001.jpe", 4);
    const std::string cut = MakeBestshot("UP600cut.jpe", 1, 300);
    const std::string notJpeg = picture;
    dialogs.openAnswers = {QString::fromStdString(picture), QString::fromStdString(good), QString::fromStdString(other),
                           QString::fromStdString(cut), QString::fromStdString(notJpeg)};
    dialogs.messageAnswers = {MsgResult::Ok, MsgResult::Ok, MsgResult::Ok};

    frmHarmonizer& h = Open();
    Click(h.ImgBestshotTarget);
    Click(h.ImgBestshotSource);
    const auto built = Bytes(state.ProgramPath(kWorkJpe));
    ASSERT_FALSE(built.empty());
    // These three clicks take the other model's file, the cut file and the bitmap, in that order.
    for (int i = 0; i < 3; ++i) Click(h.ImgBestshotSource);

    const auto messages = dialogs.CallsOf(FakeDialogs::Kind::Message);
    ASSERT_EQ(messages.size(), 3u);
    EXPECT_EQ(messages[0].title, QString::fromUtf8("Bitte die richtige Kamera auswählen!"));
    // The wrong-model message names the camera that the file's header points to.
    EXPECT_EQ(messages[0].text.toStdString(),
              "Die JPE Datei ist von falschem Kameratyp!\r\nDer Dateikopf deutet auf EX-Z50 hin.");
    EXPECT_EQ(messages[0].icon, MsgIcon::Exclamation);
    for (int i : {1, 2}) EXPECT_EQ(messages[i].title, "Ladefehler") << "short file, then a bitmap";
    // None of the rejected sources replaces the earlier path or undoes the merge.
    EXPECT_EQ(h.HarmonizerSourcePath, good);
    EXPECT_TRUE(h.BtnSaveShot->isEnabled());
    EXPECT_EQ(Bytes(state.ProgramPath(kWorkJpe)), built);
}

// Each claimed BMP is queued once and loaded on the target side. The message text must say "zu
// groß" exactly when the file is flagged too large, and otherwise "kleiner als".
TEST_F(HarmonizerWindow, ABmpBeyondTheBoundIsCalledTooLargeAndOneWithinItIsJudgedOnItsBody) {
    const std::vector<test::ClaimedBmp> bmps = test::ClaimedBmps();
    for (const test::ClaimedBmp& bmp : bmps) {
        const QString path = dir.filePath(QString::fromStdString(bmp.name));
        ASSERT_TRUE(WriteFileBytes(path.toStdString(), std::vector<uint8_t>(bmp.bytes.begin(), bmp.bytes.end())));
        dialogs.openAnswers.push_back(path);
    }

    frmHarmonizer& h = Open();
    for (const test::ClaimedBmp& bmp : bmps) {
        SCOPED_TRACE(bmp.name);
        // Clearing the calls makes the single-message check apply to this file alone.
        dialogs.calls.clear();
        dialogs.messageAnswers = {MsgResult::Ok};
        Click(h.ImgBestshotTarget);
        const auto messages = dialogs.CallsOf(FakeDialogs::Kind::Message);
        ASSERT_EQ(messages.size(), 1u);
        EXPECT_EQ(messages[0].title, "Ladefehler");
        EXPECT_EQ(messages[0].text.contains(QString::fromUtf8("zu groß")), bmp.tooLarge);
        EXPECT_EQ(messages[0].text.contains("kleiner als"), !bmp.tooLarge);
    }
    // No rejected bitmap is kept as the target.
    EXPECT_TRUE(h.HarmonizerTargetPath.empty());
}

// FIFOs and a folder are each offered once as the new picture and once as the existing file. Each
// must give one load error, and Stop() on the watchdog must return true.
TEST_F(HarmonizerWindow, AFifoOrAFolderIsALoadErrorOnEitherSideWithoutWaiting) {
    const std::string fifo = dir.filePath("pipe.jpg").toStdString();
    const std::string fifoJpe = dir.filePath("UP600pipe.jpe").toStdString();
    const std::string folder = dir.filePath("UP600dir.jpe").toStdString();
    ASSERT_TRUE(test::MakeFifo(fifo) && test::MakeFifo(fifoJpe));
    ASSERT_TRUE(QDir().mkdir(QString::fromStdString(folder)));
    frmHarmonizer& h = Open();
    // The new picture, then the existing file.
    for (const auto& [path, target] : {std::pair{fifo, true}, {folder, true}, {fifoJpe, false}, {folder, false}}) {
        SCOPED_TRACE(path);
        test::FifoWatchdog watch(path);
        dialogs.calls.clear();
        dialogs.openAnswers = {QString::fromStdString(path)};
        dialogs.messageAnswers = {MsgResult::Ok};
        Click(target ? h.ImgBestshotTarget : h.ImgBestshotSource);
        EXPECT_TRUE(watch.Stop()) << "waited";
        const auto messages = dialogs.CallsOf(FakeDialogs::Kind::Message);
        ASSERT_EQ(messages.size(), 1u);
        EXPECT_EQ(messages[0].title, "Ladefehler");
    }
    EXPECT_TRUE(h.HarmonizerSourcePath.empty());
    EXPECT_TRUE(h.HarmonizerTargetPath.empty());
}

// Switches to English, builds a valid merge, then makes the next encoding fail by putting a folder
// where temp.bmp would be written.
TEST_F(HarmonizerWindow, AFailedEncodingShowsItsMessageAndLeavesNothingToSave) {
    Select(1, "uk");
    const std::string source = MakeBestshot("UP600001.jpe", 1);
    const std::string picture = MakePicture("beach.bmp");
    // Source first this time; the picture is queued twice, once for the good merge and once for
    // the failing reload.
    dialogs.openAnswers = {QString::fromStdString(source), QString::fromStdString(picture),
                           QString::fromStdString(picture)};
    dialogs.messageAnswers = {MsgResult::Ok};

    frmHarmonizer& h = Open();
    Click(h.ImgBestshotSource);
    Click(h.ImgBestshotTarget);
    ASSERT_TRUE(h.BtnSaveShot->isEnabled());
    ASSERT_TRUE(Exists(kWorkJpe));

    // temp.bmp cannot be written: a folder stands in its place.
    QFile::remove(Path(kWorkBmp));
    ASSERT_TRUE(QDir(dir.path()).mkdir(kWorkBmp));
    Click(h.ImgBestshotTarget);
    EXPECT_FALSE(h.BtnSaveShot->isEnabled());
    // The failed reload also deletes the earlier JPE, so it can no longer be saved.
    EXPECT_FALSE(Exists(kWorkJpe)) << "the earlier merge cannot ship";
    // The good loads showed no message, so the encoding error is the only one.
    ASSERT_EQ(dialogs.MessageTexts().size(), 1u);
    EXPECT_EQ(dialogs.calls.back().title, "Picture error!");
    EXPECT_EQ(dialogs.MessageTexts()[0],
              QString::fromUtf8("This picture can´t be used - most likely the size is smaller than 160x120 pixels!"));
    // The error code in the INI stays "unknown" after the failed encoding.
    EXPECT_EQ(state.ReadIni("debug", "errorcode"), "unknown") << "the transfer window keeps no error record";
}

TEST_F(HarmonizerWindow, RefusesAWorkFileAsTargetAndReportsAFailedCopy) {
    const std::string source = MakeBestshot("UP600001.jpe", 1);
    const std::string picture = MakePicture("beach.bmp");
    dialogs.openAnswers = {QString::fromStdString(source), QString::fromStdString(picture)};
    // The first save answer is the work JPG itself and must be refused. The second points into a
    // folder that does not exist, so the copy fails.
    dialogs.saveAnswers = {Path(kWorkJpg), dir.filePath("no such folder/UP600001.jpe")};
    dialogs.messageAnswers = {MsgResult::Ok, MsgResult::Ok};

    frmHarmonizer& h = Open();
    Click(h.ImgBestshotSource);
    Click(h.ImgBestshotTarget);
    const auto jpg = Bytes(state.ProgramPath(kWorkJpg));
    h.BtnSaveShot->click();
    h.BtnSaveShot->click();
    const auto messages = dialogs.CallsOf(FakeDialogs::Kind::Message);
    ASSERT_EQ(messages.size(), 2u);
    EXPECT_EQ(messages[0].title, "Speichern nicht möglich");
    EXPECT_EQ(messages[1].title, "Speichern fehlgeschlagen");
    // Refusing the work JPG as a target leaves its contents as they were.
    EXPECT_EQ(Bytes(state.ProgramPath(kWorkJpg)), jpg) << "the work file was not overwritten";
}

TEST_F(HarmonizerWindow, TheMainWindowOpensItWithItsInstructionTextInEitherLanguage) {
    for (const char* lang : {"de", "uk"}) {
        SCOPED_TRACE(lang);
        Select(1, lang);
        frmMain& main = windows.Get<frmMain>();
        QString info, title, source, tip;
        // Queued before the click, the zero-delay timer runs while the harmonizer is open. It
        // reads the window's texts and closes it with the menu button, so the click returns. An
        // ASSERT inside the lambda returns only from the lambda.
        QTimer::singleShot(0, [&] {
            frmHarmonizer* h = windows.Find<frmHarmonizer>();
            ASSERT_NE(h, nullptr);
            info = h->LblHarmonizerInfo->text();
            title = h->windowTitle();
            source = h->FrmBestshotSource->title();
            tip = h->ImgBestshotTarget->toolTip();
            h->BtnMenu->click();
        });
        // Enabled by hand, since click() on a disabled QPushButton does nothing.
        main.BtnHarmonize->setEnabled(true);
        main.BtnHarmonize->click();
        // Flushes deferred deletes so that the closed window is gone before IsLoaded is checked.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_FALSE(windows.IsLoaded<frmHarmonizer>());
        if (std::string(lang) == "de") {
            EXPECT_TRUE(
                info.startsWith(QString::fromUtf8("Im linken Bereich laden Sie eine vorhandene BESTSHOT-Datei.")));
            EXPECT_EQ(title, "BestShot Daten kopieren");
            EXPECT_EQ(source, "Vorhandene BESTSHOT Datei (Datenquelle)");
            EXPECT_EQ(tip, "Klicken um Datei zu laden ...");
        } else {
            EXPECT_TRUE(info.startsWith("In the left area you load an existing BESTSHOT file."));
            EXPECT_TRUE(info.endsWith("unless you overwrite them with the new file.\n"));
            EXPECT_EQ(title, "Copy BESTSHOT data");
            EXPECT_EQ(source, "Existing BESTSHOT file (data source)");
            EXPECT_EQ(tip, "Click to load file...");
        }
    }
}

}  // namespace
}  // namespace lumeno
