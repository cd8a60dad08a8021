/*
 * Drives the scene editor `frmGrip` end to end through its widgets, synthetic input events and the
 * `FakeDialogs` queues of answers. The `GripFixture` gives every test a program folder with header
 * templates, preset pictures for German and English, and model 1 selected in German. The editor
 * shows one row per camera parameter, with a combo box (`CmbParameter`) and a caption label
 * (`LblFokus`) whose colour marks changed or faulty rows. A preset list fills the rows and loads a
 * picture. Loading, dropping or importing a file goes through `LoadPictureOrBestshot`, which sets
 * the scene picture and its work files and enables saving. Saving writes the template header, the
 * row bytes and the encoded picture into one scene file; the rows can also be written as a preset.
 * The editor's work files are removed when it closes.
 */
#include <gtest/gtest.h>

#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QMouseEvent>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QUrl>

#include "app/frmMain.h"
#include "platform/Ini.h"
#include "scenes/BestshotFile.h"
#include "scenes/GripRows.h"
#include "scenes/RowValues.h"
#include "scenes/ScenePicture.h"
#include "scenes/ui/GripFixture.h"
#include "support/BmpHeaders.h"
#include "support/FifoWatchdog.h"
#include "support/FileNodes.h"
#include "support/FlatJpeg.h"

namespace lumeno {
namespace {

using test::FakeDialogs;
using test::GripFixture;

// Caption colour of a row that differs from its default; red marks a preset value the row's list
// cannot hold.
const QColor kGreen(0, 192, 0);
const QColor kRed(255, 0, 0);

// A label's colour is its palette's WindowText role.
QColor Colour(const QLabel* label) { return label->palette().color(QPalette::WindowText); }
// The unmarked colour is the window's ButtonText, so unchanged captions are compared against that
// rather than a fixed value.
QColor Normal(const QWidget& w) { return w.palette().color(QPalette::ButtonText); }

void MoveOver(QWidget* w) {
    QMouseEvent move(QEvent::MouseMove, QPointF(2, 2), QPointF(2, 2), w->mapToGlobal(QPointF(2, 2)), Qt::NoButton,
                     Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(w, &move);
}

void Drop(QWidget* target, const QString& path) {
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(path)});
    // As a real drag does: the drop goes to the widget that accepted the drag's entry.
    QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &enter);
    QDropEvent drop(QPointF(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &drop);
}

class GripWindow : public GripFixture {};

TEST_F(GripWindow, OpensForTheSelectedModelWithEveryRowAtItsDefault) {
    frmGrip& grip = Open();
    EXPECT_EQ(grip.windowTitle(), QString::fromUtf8("Neue BESTSHOT Datei für Casio EXILIM Pro EX-P600 erstellen"));
    for (int p = 0; p < kParamRows; ++p) {
        // Model 1 uses rows 0–20; the rows after them are hidden.
        EXPECT_EQ(grip.CmbParameter[p]->isVisibleTo(&grip), p <= 20) << p;
        EXPECT_EQ(grip.LblFokus[p]->isVisibleTo(&grip), p <= 20) << p;
        if (p <= 20) {
            EXPECT_EQ(Colour(grip.LblFokus[p]), Normal(grip)) << p;
        }
    }
    EXPECT_EQ(grip.LblFokus[6]->text(), "Belichtungskorrektur");
    EXPECT_EQ(grip.CmbParameter[6]->currentText(), "+-0.0");
    EXPECT_EQ(grip.CmbParameter[3]->currentText(), "Programm");
    for (int p : {4, 5}) {
        // Aperture (row 4) and shutter (row 5) stay locked and right-aligned until the exposure
        // mode unlocks them.
        EXPECT_FALSE(grip.CmbParameter[p]->isEnabled());
        EXPECT_FALSE(grip.LblFokus[p]->isEnabled());
        EXPECT_TRUE(grip.LblFokus[p]->alignment() & Qt::AlignRight);
        EXPECT_EQ(grip.CmbParameter[p]->currentText(), "Auto");
    }
    // The shutter list holds 53 entries for this model.
    EXPECT_EQ(grip.CmbParameter[5]->count(), 53);
    // Custom settings plus six presets.
    ASSERT_EQ(grip.CmbPreset->count(), 7);
    EXPECT_EQ(grip.CmbPreset->currentIndex(), 0);
    EXPECT_EQ(grip.CmbPreset->itemText(0), "Benutzerdefinierte Einstellung");
    EXPECT_EQ(grip.CmbPreset->itemText(3), QString::fromUtf8("Weich fließendes Wasser"));
    EXPECT_FALSE(grip.BtnSaveShot->isEnabled());
    EXPECT_FALSE(grip.mnuExport->isEnabled());
    EXPECT_TRUE(grip.lblHelpbox->text().isEmpty());
    EXPECT_TRUE(grip.PicBestShot.isNull()) << "no picture yet";
}

TEST_F(GripWindow, SpeaksEnglishWhenTheLanguageIsEnglish) {
    Select(1, "uk");
    frmGrip& grip = Open();
    EXPECT_EQ(grip.windowTitle(), "Create new BESTSHOT file for Casio EXILIM Pro EX-P600");
    EXPECT_EQ(grip.BtnSaveShot->text(), "Save BESTSHOT file");
    EXPECT_EQ(grip.frmModul->title(), "Basic parameters");
    EXPECT_EQ(grip.LblMetering->text(), "- Metering + Color -");
    EXPECT_EQ(grip.mnuHelpBSnewBS->text(), "Help about BESTSHOT files");
    EXPECT_EQ(grip.ImgBestShotImage->toolTip(), "Click to load graphic or import existing BESTSHOT file...");
    EXPECT_EQ(grip.LblFokus[6]->text(), "EV Shift");
    EXPECT_EQ(grip.CmbPreset->itemText(0), "Custom settings");
    EXPECT_EQ(grip.CmbPreset->itemText(1), "Sports - action");

    // Running the English captions again while it is open leaves the plain caption.
    grip.ApplyEnglishCaptions();
    EXPECT_EQ(grip.windowTitle(), "Create new BESTSHOT file");
}

TEST_F(GripWindow, TheExposureModeUnlocksItsDependantsAndColoursChangedRows) {
    frmGrip& grip = Open();
    // Position 2 unlocks only the shutter row, moves it to 1/60 and marks both changed rows green.
    grip.CmbParameter[3]->setCurrentIndex(2);  // Zeit
    EXPECT_TRUE(grip.CmbParameter[5]->isEnabled());
    EXPECT_FALSE(grip.CmbParameter[4]->isEnabled());
    EXPECT_EQ(grip.CmbParameter[5]->currentText(), "1/60 Sek.");
    EXPECT_EQ(Colour(grip.LblFokus[3]), kGreen);
    EXPECT_EQ(Colour(grip.LblFokus[5]), kGreen);
    EXPECT_EQ(Colour(grip.LblFokus[4]), Normal(grip));
    // Returning to position 0 relocks the shutter and resets it to Auto.
    grip.CmbParameter[3]->setCurrentIndex(0);
    EXPECT_FALSE(grip.CmbParameter[5]->isEnabled());
    EXPECT_EQ(grip.CmbParameter[5]->currentText(), "Auto");

    grip.CmbParameter[6]->setCurrentIndex(2);
    EXPECT_EQ(Colour(grip.LblFokus[6]), kGreen);
    // Position 6 is the default "+-0.0", so the caption goes back to the unmarked colour.
    grip.CmbParameter[6]->setCurrentIndex(6);
    EXPECT_EQ(Colour(grip.LblFokus[6]), Normal(grip));
}

TEST_F(GripWindow, APresetSetsItsRowsLoadsItsPictureAndEnablesSaving) {
    frmGrip& grip = Open();
    // Position 6 in the list is the Party preset.
    grip.CmbPreset->setCurrentIndex(6);  // Party: flash off, ISO 200, tungsten
    EXPECT_EQ(grip.CmbParameter[9]->currentText(), "Aus");
    EXPECT_EQ(grip.CmbParameter[7]->currentText(), "200");
    EXPECT_EQ(grip.CmbParameter[8]->currentText(), QString::fromUtf8("Glühbirne"));
    for (int p : {7, 8, 9}) EXPECT_EQ(Colour(grip.LblFokus[p]), kGreen) << p;
    EXPECT_TRUE(grip.LblHarmonizerInfo->text().startsWith("\nBESTSHOT für den Einsatz auf Partys."));
    // The preset picture (a 200×150 BMP in the fixture) is stretched to 160×120 and encoded into
    // the work JPG.
    EXPECT_EQ(grip.PicBestShot.size(), QSize(160, 120));
    EXPECT_TRUE(QFile::exists(Path(kWorkJpg)));
    EXPECT_TRUE(grip.BtnSaveShot->isEnabled());

    // Any change of a row leaves the preset, and every row goes back to its default.
    grip.CmbParameter[0]->setCurrentIndex(1);
    EXPECT_EQ(grip.CmbPreset->currentIndex(), 0);
    EXPECT_EQ(grip.CmbParameter[0]->currentIndex(), 0);
    EXPECT_EQ(grip.CmbParameter[9]->currentText(), "Auto");
    EXPECT_EQ(Colour(grip.LblFokus[9]), Normal(grip));
}

TEST_F(GripWindow, APresetValueBeyondARowsListMarksItRedAndAMissingPictureSaysSo) {
    // Value 99 is past the end of row 17's list, so the row falls back to position 0 and is marked
    // red.
    state.Presets[1].ParamValue[1] = 99;  // row 17 has fewer items
    // The removed picture makes loading the preset report "Ladefehler"; saving then stays
    // disabled.
    QFile::remove(Path("presets/de/sports.lnp"));
    dialogs.messageAnswers.push_back(MsgResult::Ok);
    frmGrip& grip = Open();
    grip.CmbPreset->setCurrentIndex(1);
    EXPECT_EQ(Colour(grip.LblFokus[17]), kRed);
    EXPECT_EQ(grip.CmbParameter[17]->currentIndex(), 0);
    ASSERT_EQ(dialogs.calls.size(), 1u);
    EXPECT_EQ(dialogs.calls[0].title, "Ladefehler");
    EXPECT_FALSE(grip.BtnSaveShot->isEnabled());

    // The default button clears both the preset and the red mark.
    grip.BtnDefault->click();
    EXPECT_EQ(grip.CmbPreset->currentIndex(), 0);
    EXPECT_EQ(Colour(grip.LblFokus[17]), Normal(grip));
}

TEST_F(GripWindow, ReturnInThePresetFieldAndEscapeRunNothing) {
    frmGrip& grip = Open();
    grip.show();
    QLineEdit* field = grip.CmbPreset->lineEdit();
    field->setFocus();
    field->selectAll();
    QTest::keyClicks(field, "Party");
    // Return in the editable preset field neither selects the typed preset nor triggers any
    // button.
    QTest::keyClick(field, Qt::Key_Return);
    EXPECT_EQ(grip.CmbPreset->currentIndex(), 0);
    EXPECT_EQ(grip.CmbParameter[9]->currentText(), "Auto");
    EXPECT_TRUE(dialogs.calls.empty()) << "no button of the window is a default button";

    grip.CmbParameter[0]->setFocus();
    // Escape does not close the editor.
    QTest::keyClick(grip.CmbParameter[0], Qt::Key_Escape);
    EXPECT_TRUE(grip.isVisible()) << "Escape keeps the scene being composed";
}

TEST_F(GripWindow, HelpFollowsTheMouse) {
    frmGrip& grip = Open();
    MoveOver(grip.LblFokus[16]);
    EXPECT_EQ(grip.lblHelpbox->text(),
              "Aktiviert spezielle Bildverarbeitungen. Weitere Informationen dazu im Handbuch der Kamera.\n\n\n");
    MoveOver(grip.LblFokus[14]);
    // The row hint is shown with CR LF turned into LF.
    EXPECT_EQ(grip.lblHelpbox->text(), QString::fromStdString(state.Def(1).ParamHint[14]).replace("\r\n", "\n"));
    MoveOver(grip.FrmButtons);
    EXPECT_EQ(grip.lblHelpbox->text(), QString::fromUtf8("\nWählen Sie hier die gewünschte Aktion.\n\n"));
}

TEST_F(GripWindow, BasicRowCaptionsShowTheHelpOfTheirFrame) {
    for (const char* lang : {"de", "uk"}) {
        SCOPED_TRACE(lang);
        Select(1, lang);
        frmGrip& grip = Open();
        MoveOver(grip.frmModul);
        const QString frame = grip.lblHelpbox->text();
        EXPECT_TRUE(frame.startsWith("\nIn ")) << frame.toStdString();
        // Rows 0–13 have no help of their own; hovering them shows the help of their frame.
        for (int p = 0; p <= 13; ++p) {
            grip.lblHelpbox->clear();
            MoveOver(grip.LblFokus[p]);
            EXPECT_EQ(grip.lblHelpbox->text(), frame) << p;
        }
    }
}

// Loads a picture, sets rows, saves, and reads the saved file back into a fresh editor.
TEST_F(GripWindow, MakesSavesAndReimportsABestshotFile) {
    const QString picture = dir.filePath("holiday.bmp");
    ASSERT_TRUE(test::TestPicture(400, 300).save(picture, "BMP"));
    const QString target = dir.filePath("UP600abc.jpe");
    // Queued answers: the open dialog returns the BMP, the save dialog returns the target name.
    dialogs.openAnswers.push_back(picture);
    dialogs.saveAnswers.push_back(target);

    frmGrip& grip = Open();
    grip.BtnLoad->click();
    EXPECT_EQ(grip.windowTitle(),
              QString::fromUtf8("Neue Bestshot Datei für Casio EXILIM Pro EX-P600 erstellen - holiday.bmp"));
    ASSERT_TRUE(grip.BtnSaveShot->isEnabled());
    grip.CmbParameter[0]->setCurrentIndex(1);
    // Position 3 unlocks both aperture and shutter, so rows 4 and 5 can be set.
    grip.CmbParameter[3]->setCurrentIndex(3);  // Manuell: shutter to 1/60, both unlocked
    grip.CmbParameter[4]->setCurrentIndex(4);
    grip.CmbParameter[6]->setCurrentIndex(12);
    grip.CmbParameter[8]->setCurrentIndex(8);
    // Positions before saving, to compare with the reimport.
    const RowPositions chosen = grip.Rows().Positions();
    grip.BtnSaveShot->click();
    EXPECT_EQ(grip.windowTitle(), "Neue BESTSHOT Datei erstellen - UP600abc.jpe");
    ASSERT_EQ(dialogs.CallsOf(FakeDialogs::Kind::Save).size(), 1u);
    EXPECT_EQ(dialogs.CallsOf(FakeDialogs::Kind::Save)[0].fileName, "UP600xxx");
    EXPECT_EQ(dialogs.CallsOf(FakeDialogs::Kind::Save)[0].filter, "UP600*.jpe|UP600*.jpe");

    const CameraDef& def = state.Def(1);
    const auto saved = ReadFileBytes(target.toStdString());
    const auto headerTemplate = ReadFileBytes(state.ProgramPath(def.HeaderFile));
    const auto jpg = ReadFileBytes(state.ProgramPath(kWorkJpg));
    ASSERT_TRUE(saved && headerTemplate && jpg);
    // The saved file is the 434-byte header followed by the work JPG minus its first 20 bytes,
    // i.e. SOI and the 18-byte JFIF APP0 segment.
    ASSERT_EQ(saved->size(), 434 + jpg->size() - 20);
    EXPECT_TRUE(std::equal(jpg->begin() + 20, jpg->end(), saved->begin() + 434));
    std::vector<bool> covered(434, false);
    // For every visible row, the bytes at `ParamOffset` must equal the choice bytes for the chosen
    // position (`l` is 1-based). Each such byte is marked covered.
    for (int p = 0; p < kParamRows; ++p) {
        if (def.ParamName[p].empty()) continue;
        const int j = ChoiceAtPosition(def, p, chosen[p]);
        for (int l = 1; l <= def.ParamBytes[p]; ++l) {
            EXPECT_EQ((*saved)[def.ParamOffset[p] + l - 1], def.ChoiceByte[p][j][l]) << "row " << p;
            covered[def.ParamOffset[p] + l - 1] = true;
        }
    }
    EXPECT_EQ((*saved)[def.ParamOffset[8]], 5) << "Manuell";
    EXPECT_EQ((*saved)[def.ParamOffset[5] + 2], 60) << "1/60";
    // Every header byte that no row wrote must still equal the template byte.
    for (size_t i = 0; i < 434; ++i)
        if (!covered[i]) {
            EXPECT_EQ((*saved)[i], (*headerTemplate)[i]) << "template byte " << i;
        }

    // A fresh editor takes the saved settings back, with the user's consent.
    dialogs.openAnswers.push_back(target);
    // Answering Yes to the import question applies the saved rows in the new editor.
    dialogs.messageAnswers.push_back(MsgResult::Yes);
    frmGrip& again = Open();
    again.BtnLoad->click();
    EXPECT_EQ(dialogs.calls.back().title, QString::fromUtf8("Daten von dieser Datei übernehmen?"));
    EXPECT_EQ(again.Rows().Positions(), chosen);
    EXPECT_TRUE(again.BtnSaveShot->isEnabled());
}

TEST_F(GripWindow, SmartImportDecodesAnotherModelsFileWithItsTable) {
    // Selecting model 6 switches the program to that model before its scene file is built.
    Select(6, "de");  // EX-P700: its ISO list has "160"
    GripRows p700(state.Def(6));
    int iso160 = -1;
    for (size_t k = 0; k < p700.Row(7).items.size(); ++k)
        if (p700.Row(7).items[k] == "160") iso160 = static_cast<int>(k);
    ASSERT_GE(iso160, 0);
    RowPositions rows = p700.Positions();
    rows[7] = iso160;
    FakeDialogs quiet;
    // A separate silent dialog fake keeps these setup calls out of the dialogs checked below.
    ASSERT_TRUE(EncodeBestshotPicture(state, quiet, nullptr, test::TestPicture(160, 120)));
    const auto jpg = ReadFileBytes(state.ProgramPath(kWorkJpg));
    const std::string file = dir.filePath("UP700001.JPE").toStdString();
    ASSERT_TRUE(
        WriteFileBytes(file, BuildBestshotBytes(MakeSyntheticTemplate(state.Def(6)), *jpg, state.Def(6), rows).bytes));

    Select(1, "de");
    // Yes to the smart import, then Ok to the list of parameters that could not be imported.
    dialogs.messageAnswers = {MsgResult::Yes, MsgResult::Ok};
    frmGrip& grip = Open();
    Drop(grip.ImgBestShotImage, QString::fromStdString(file));
    ASSERT_EQ(dialogs.calls.size(), 2u);
    EXPECT_EQ(dialogs.calls[0].title, QString::fromUtf8("Smart-Import für BESTSHOT aktiviert!"));
    EXPECT_TRUE(dialogs.calls[0].text.contains("Die Analyse deutet auf EX-P700 hin."));
    // The EX-P700's AF assist light lands in a row the EX-P600 hides: listed, not lost.
    EXPECT_EQ(dialogs.calls[1].title, "Nicht importierbare Parameter");
    EXPECT_TRUE(dialogs.calls[1].text.endsWith("\r\n\r\nBlitzassistent = Aus\r\n"));
    // In model 1's ISO list the imported value shows as "100".
    EXPECT_EQ(grip.CmbParameter[7]->currentText(), "100");
    // Importing another model's file leaves the selected model at 1.
    EXPECT_EQ(state.CameraType, 1);
    EXPECT_TRUE(grip.BtnSaveShot->isEnabled());
    EXPECT_EQ(grip.windowTitle(), QString::fromUtf8("Neue BESTSHOT Datei für Casio EXILIM Pro EX-P600 erstellen"))
        << "a drop leaves the caption";
}

TEST_F(GripWindow, FilesThatAreNotWhatTheyClaimAreReportedAndChangeNothing) {
    frmGrip& grip = Open();
    // A ".jpe" of no known model: asked, refused, then loaded as the picture it is.
    std::vector<uint8_t> unknown = ReadFileBytes(state.ProgramPath(state.Def(1).HeaderFile)).value();
    // Writes an unknown model name into the 9 bytes at offset 30 of the header copy.
    std::copy_n("EX-NONE  ", 9, unknown.begin() + 30);
    ASSERT_TRUE(test::TestPicture(160, 120).save(dir.filePath("pic.jpg"), "JPG"));
    const auto realJpeg = ReadFileBytes(dir.filePath("pic.jpg").toStdString()).value();
    // A real JPEG stream, minus its 20-byte start, is appended after the header so the file still
    // decodes as a picture.
    unknown.insert(unknown.end(), realJpeg.begin() + 20, realJpeg.end());
    ASSERT_TRUE(WriteFileBytes(dir.filePath("other.jpe").toStdString(), unknown));
    dialogs.messageAnswers = {MsgResult::Yes, MsgResult::Ok};
    grip.LoadPictureOrBestshot(dir.filePath("other.jpe").toStdString());
    EXPECT_EQ(dialogs.calls.at(1).title, QString::fromUtf8("Smart-Import nicht möglich!"));
    EXPECT_EQ(dialogs.calls.at(1).text, "Die Kameradatei einer EX-NONE kann von Lumeno nicht importiert werden.");
    EXPECT_TRUE(grip.BtnSaveShot->isEnabled());

    // Text in a ".jpe", and a zero-byte one: no picture, saving stays as it was.
    for (const std::vector<uint8_t>& bytes : {std::vector<uint8_t>(500, 'x'), std::vector<uint8_t>{}}) {
        ASSERT_TRUE(WriteFileBytes(dir.filePath("bad.jpe").toStdString(), bytes));
        dialogs.calls.clear();
        dialogs.messageAnswers = {MsgResult::No, MsgResult::Ok};
        grip.LoadPictureOrBestshot(dir.filePath("bad.jpe").toStdString());
        ASSERT_EQ(dialogs.calls.size(), 2u);
        EXPECT_EQ(dialogs.calls[1].title, "Ladefehler");
        EXPECT_EQ(dialogs.calls[1].icon, MsgIcon::Exclamation);
        // Saving stays enabled from the picture loaded before; the failed load does not clear it.
        EXPECT_TRUE(grip.BtnSaveShot->isEnabled());
    }

    // Drops count only JPEG names, in any letter case; a ".jpe" in mixed case is a plain picture.
    dialogs.calls.clear();
    // pic.bmp was never written, and dropping it raises no dialog.
    Drop(grip.ImgBestShotImage, dir.filePath("pic.bmp"));
    QFile::copy(dir.filePath("pic.jpg"), dir.filePath("PIC.Jpe"));
    Drop(grip.ImgBestShotImage, dir.filePath("PIC.Jpe"));
    EXPECT_TRUE(dialogs.calls.empty());
}

TEST_F(GripWindow, APhotoOfFortyEightMegapixelsLoadsAndOneBeyondTheBoundIsCalledTooLarge) {
    frmGrip& grip = Open();
    // 8000 × 6000 = 48,000,000 pixels is still accepted and stretched.
    ASSERT_TRUE(test::WriteFlatJpeg(dir.filePath("48mp.jpg").toStdString(), 8000, 6000));
    grip.LoadPictureOrBestshot(dir.filePath("48mp.jpg").toStdString());
    EXPECT_TRUE(dialogs.calls.empty());
    EXPECT_EQ(grip.PicBestShot.size(), QSize(160, 120));
    EXPECT_EQ(grip.PicBestShot.pixel(80, 60), qRgb(128, 128, 128));
    EXPECT_TRUE(grip.BtnSaveShot->isEnabled());

    // 65000 × 65000 ≈ 4.2 billion pixels is refused as too large before decoding.
    ASSERT_TRUE(test::WriteFlatJpeg(dir.filePath("vast.jpg").toStdString(), 65000, 65000, 1000));
    dialogs.messageAnswers = {MsgResult::Ok};
    grip.LoadPictureOrBestshot(dir.filePath("vast.jpg").toStdString());
    ASSERT_EQ(dialogs.calls.size(), 1u);
    EXPECT_EQ(dialogs.calls[0].title, "Ladefehler");
    EXPECT_TRUE(dialogs.calls[0].text.contains(QString::fromUtf8("zu groß"))) << dialogs.calls[0].text.toStdString();
    EXPECT_FALSE(dialogs.calls[0].text.contains("kleiner als"));
    // The refused picture leaves the earlier flat grey picture in place.
    EXPECT_EQ(grip.PicBestShot.pixel(80, 60), qRgb(128, 128, 128));  // the earlier picture stays
}

TEST_F(GripWindow, ABmpBeyondTheBoundIsCalledTooLargeAndOneWithinItIsJudgedOnItsBody) {
    frmGrip& grip = Open();
    // Each claimed BMP states whether it should be judged too large or too small.
    const std::vector<test::ClaimedBmp> bmps = test::ClaimedBmps();
    for (const test::ClaimedBmp& bmp : bmps) {
        SCOPED_TRACE(bmp.name);
        const std::string path = dir.filePath(QString::fromStdString(bmp.name)).toStdString();
        ASSERT_TRUE(WriteFileBytes(path, std::vector<uint8_t>(bmp.bytes.begin(), bmp.bytes.end())));
        dialogs.calls.clear();
        dialogs.messageAnswers = {MsgResult::Ok};
        grip.LoadPictureOrBestshot(path);
        ASSERT_EQ(dialogs.calls.size(), 1u);
        EXPECT_EQ(dialogs.calls[0].title, "Ladefehler");
        // Exactly one of the two wordings appears, depending on the case.
        EXPECT_EQ(dialogs.calls[0].text.contains(QString::fromUtf8("zu groß")), bmp.tooLarge);
        EXPECT_EQ(dialogs.calls[0].text.contains("kleiner als"), !bmp.tooLarge);
    }
}

// A name that cannot be read gets the load error at once: a scene file's name asks no
// import question first, and the picture, the work file and the save button stay.
TEST_F(GripWindow, AFileThatCannotBeReadIsALoadErrorWithoutWaitingOrAsking) {
    frmGrip& grip = Open();
    // Sets a picture first, so the test can show that a failed load changes neither the picture
    // nor the work JPG.
    grip.UseScenePicture(test::TestPicture(160, 120));
    ASSERT_TRUE(grip.BtnSaveShot->isEnabled());
    const QImage picture = grip.PicBestShot;
    const auto workJpg = ReadFileBytes(Path(kWorkJpg).toStdString());
    ASSERT_TRUE(workJpg);

    const std::string fifo = dir.filePath("pipe.jpg").toStdString(), fifoJpe = dir.filePath("pipe.jpe").toStdString(),
                      socketJpe = dir.filePath("socket.JPE").toStdString(),
                      unreadable = dir.filePath("locked.jpe").toStdString();
    // FIFOs, a socket and a folder, some with ".jpe" names that would otherwise trigger the import
    // question.
    ASSERT_TRUE(test::MakeFifo(fifo) && test::MakeFifo(fifoJpe) && test::MakeSocket(socketJpe));
    ASSERT_TRUE(QDir(dir.path()).mkdir("shots.jpe"));
    std::vector<std::string> paths = {fifo, fifoJpe, socketJpe, dir.filePath("shots.jpe").toStdString()};
    ASSERT_TRUE(WriteFileBytes(unreadable, *workJpg));
    ASSERT_EQ(::chmod(unreadable.c_str(), 0), 0);
    // With permission 0 the file can still be read by root, so it is added only when reading is
    // really denied.
    if (::access(unreadable.c_str(), R_OK) != 0) paths.push_back(unreadable);  // not as root
    for (const std::string& path : paths) {
        SCOPED_TRACE(path);
        test::FifoWatchdog watch(path);
        dialogs.calls.clear();
        dialogs.messageAnswers = {MsgResult::Ok};
        grip.LoadPictureOrBestshot(path);
        EXPECT_TRUE(watch.Stop()) << "waited";
        ASSERT_EQ(dialogs.calls.size(), 1u) << "asked before the load error";
        EXPECT_EQ(dialogs.calls[0].title, "Ladefehler");
        EXPECT_TRUE(grip.BtnSaveShot->isEnabled());
        EXPECT_EQ(grip.PicBestShot, picture);
        EXPECT_EQ(ReadFileBytes(Path(kWorkJpg).toStdString()), workJpg);
    }
}

TEST_F(GripWindow, SavingRefusesWorkFilesReportsFailuresAndNamesAMissingTemplate) {
    frmGrip& grip = Open();
    grip.UseScenePicture(test::TestPicture(160, 120));
    ASSERT_TRUE(grip.BtnSaveShot->isEnabled());
    const QString caption = grip.windowTitle();

    // Three save answers in turn: cancel, the work JPE itself, and a path in a folder that does
    // not exist.
    dialogs.saveAnswers = {std::nullopt, Path(kWorkJpe), dir.filePath("no/such/folder/x.jpe")};
    dialogs.messageAnswers = {MsgResult::Ok, MsgResult::Ok, MsgResult::Ok};
    // The JPE work file is built before the dialog opens, so it exists even when the dialog is
    // cancelled.
    grip.BtnSaveShot->click();  // cancelled: temp.jpe is built all the same
    EXPECT_TRUE(QFile::exists(Path(kWorkJpe)));
    grip.BtnSaveShot->click();
    EXPECT_TRUE(dialogs.MessageTexts().back().contains("Arbeitsdatei"));
    grip.BtnSaveShot->click();
    EXPECT_EQ(dialogs.calls.back().title, "Speichern fehlgeschlagen");
    EXPECT_EQ(grip.windowTitle(), caption) << "only a saved file names the caption";

    // Without the template no scene file can be built; a message naming the template is shown and
    // the JPE work file is removed.
    QFile::remove(QString::fromStdString(state.ProgramPath(state.Def(1).HeaderFile)));
    grip.BtnSaveShot->click();
    EXPECT_TRUE(dialogs.calls.back().text.contains("header\\header600.dat")) << dialogs.calls.back().text.toStdString();
    EXPECT_FALSE(QFile::exists(Path(kWorkJpe)));
    // The count stays at the three earlier calls: no save dialog opens after the template error.
    EXPECT_EQ(dialogs.CallsOf(FakeDialogs::Kind::Save).size(), 3u) << "no save dialog without a file to save";
}

TEST_F(GripWindow, UnderAnotherLanguageNoPresetsAreListedAndASaveKeepsTheCaption) {
    // A language with no preset texts: the list is empty, but a picture can still be saved.
    Select(1, "fr");
    frmGrip& grip = Open();
    EXPECT_EQ(grip.CmbPreset->count(), 0);
    grip.UseScenePicture(test::TestPicture(160, 120));
    const QString caption = grip.windowTitle();
    dialogs.saveAnswers.push_back(dir.filePath("UP600fr.jpe"));
    grip.BtnSaveShot->click();
    EXPECT_TRUE(QFile::exists(dir.filePath("UP600fr.jpe")));
    EXPECT_EQ(grip.windowTitle(), caption);
    EXPECT_FALSE(caption.isEmpty());
}

TEST_F(GripWindow, WritePresetAsksWithTheTemplateNameAndWritesTheRows) {
    frmGrip& grip = Open();
    // The first answer cancels and must write nothing; the second names the preset file.
    dialogs.saveAnswers = {std::nullopt, dir.filePath("mine.lnp")};
    grip.mnuWritePreset->trigger();
    EXPECT_FALSE(QFile::exists(dir.filePath("mine.lnp")));
    grip.mnuWritePreset->trigger();
    const auto call = dialogs.CallsOf(FakeDialogs::Kind::Save).back();
    // The suggested name is the model's file name with ".ini", even though the filter asks for
    // ".lnp".
    EXPECT_EQ(call.fileName, "UP600xxx.ini");
    EXPECT_EQ(call.filter, "*.lnp|*.lnp");
    EXPECT_EQ(call.title, "BESTSHOT Preset erstellen");
    // The preset is read back as INI to check one row's key and value.
    EXPECT_EQ(ReadIniFile(dir.filePath("mine.lnp").toStdString(), "Ex P600", "Belichtungskorrektur"), "+-0.0");
}

TEST_F(GripWindow, ClosingRemovesTheWorkFilesAndTheNextOpeningStartsEmpty) {
    frmGrip& grip = Open();
    grip.UseScenePicture(test::TestPicture(160, 120));
    // A cancelled save still leaves all three work files, which closing must remove.
    dialogs.saveAnswers.push_back(std::nullopt);
    grip.BtnSaveShot->click();
    for (const char* work : {kWorkBmp, kWorkJpg, kWorkJpe}) ASSERT_TRUE(QFile::exists(Path(work))) << work;
    grip.BtnMenu->click();
    // Posted deferred deletes must run before the work files and the registry reflect the close.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    for (const char* work : {kWorkBmp, kWorkJpg, kWorkJpe}) EXPECT_FALSE(QFile::exists(Path(work))) << work;
    EXPECT_FALSE(windows.IsLoaded<frmGrip>());
    // A newly opened editor has no picture, so saving is disabled.
    EXPECT_FALSE(Open().BtnSaveShot->isEnabled());
}

TEST_F(GripWindow, TheMainWindowOpensItWithItsInstructionText) {
    frmMain& main = windows.Get<frmMain>();
    QString info;
    // Queued to run once the editor's modal loop starts; it reads the instruction text and then
    // closes the editor.
    QTimer::singleShot(0, [&] {
        frmGrip* grip = windows.Find<frmGrip>();
        ASSERT_NE(grip, nullptr);
        info = grip->LblHarmonizerInfo->text();
        grip->BtnMenu->click();
    });
    // The module button is enabled by hand here, so that clicking it opens the editor.
    main.BtnGripModul->setEnabled(true);
    main.BtnGripModul->click();
    EXPECT_TRUE(info.startsWith(QString::fromUtf8("Mit diesem Modul erstellen Sie eine neue BESTSHOT Datei")));
}

}  // namespace
}  // namespace lumeno
