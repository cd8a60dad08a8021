/*
 * Tests the picture text editor, which opens over the scene editor and draws header, body and
 * footer bars onto a 160x120 image. Count and SamePixels inspect the rendered image; the fixture
 * opens the scene editor, optionally gives it a picture, then loads and opens the editor. The
 * tests check the tick boxes, texts, scroll range and colour buttons. They also check what OK and
 * Cancel hand back to the scene editor: its picture, the work JPG and the save button.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTextEdit>
#include <QTimer>

#include "scenes/PictureText.h"
#include "scenes/ui/GripFixture.h"
#include "scenes/ui/frmPictureEdit.h"

namespace lumeno {
namespace {

using test::FakeDialogs;

// Used to check that no grey pixels remain, meaning the bars covered the grey picture.
const QColor kGrey(128, 128, 128);

// Counts the pixels exactly equal to `colour` in rows `top` to `bottom` inclusive, across the full
// width. The defaults span all 120 rows; rows 105 to 119 of a 160-wide image hold 15 * 160 = 2400
// pixels.
int Count(const QImage& image, const QColor& colour, int top = 0, int bottom = 119) {
    int n = 0;
    for (int y = top; y <= bottom; ++y)
        for (int x = 0; x < image.width(); ++x) n += image.pixelColor(x, y) == colour;
    return n;
}

// Converting both images to RGB32 lets images stored in different formats compare pixel by pixel.
bool SamePixels(const QImage& a, const QImage& b) {
    return a.convertToFormat(QImage::Format_RGB32) == b.convertToFormat(QImage::Format_RGB32);
}

class PictureEditWindow : public test::GripFixture {
protected:
    // The scene editor with a picture (or none), and the text editor opened over it.
    frmPictureEdit& OpenEditor(bool withPicture) {
        // The scene editor must be open first, because the text editor works on its picture.
        frmGrip& grip = GripFixture::Open();
        if (withPicture) grip.UseScenePicture(test::TestPicture(160, 120));
        frmPictureEdit& editor = windows.Get<frmPictureEdit>();
        // Get only loads the editor; Open sets it up from the scene editor's current state.
        editor.Open();
        return editor;
    }
    // Flushes deferred deletes so that a window closed by OK or Cancel is destroyed before the
    // next check.
    void Close() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }
};

TEST_F(PictureEditWindow, WithoutAScenePictureOpensOnGreyWithAllBarsInTheMenuTextColour) {
    frmPictureEdit& e = OpenEditor(false);
    EXPECT_EQ(e.windowTitle(), "Lumeno Bildeditor");
    for (QCheckBox* box : {e.ChkHeader, e.ChkBody, e.ChkFooter}) EXPECT_TRUE(box->isChecked());
    EXPECT_EQ(e.TxtTopbar->text(), "Kopfzeile");
    EXPECT_EQ(e.TxtBodybar->toPlainText(), "Zeile 1\nZeile 2\nZeile 3\n");
    EXPECT_EQ(e.TxtBottombar->text(), "Fusszeile");
    EXPECT_EQ(Count(e.PicEditImage, kGrey), 0) << "the bars cover the grey picture";
    const QColor menuText = QApplication::palette("QMenu").color(QPalette::WindowText);
    EXPECT_EQ(e.ButtonColour(e.CmdBodyColor), menuText);
    EXPECT_GT(Count(e.PicEditImage, menuText, 0, 19), 20) << "header text";
    EXPECT_GT(Count(e.PicEditImage, menuText, 25, 100), 60) << "three body lines";
    EXPECT_GT(Count(e.PicEditImage, menuText, 101, 119), 20) << "footer text";
    // Without a picture, the scroll bar starts at 60 within a range of 45 to 75.
    EXPECT_EQ(e.VScrollPic->value(), 60);
    EXPECT_EQ(e.VScrollPic->minimum(), 45);
    EXPECT_EQ(e.VScrollPic->maximum(), 75);
}

TEST_F(PictureEditWindow, WithAScenePictureShowsItAloneAndRefusesTooWideTexts) {
    frmPictureEdit& e = OpenEditor(true);
    const QImage scene = windows.Find<frmGrip>()->PicBestShot;
    for (QCheckBox* box : {e.ChkHeader, e.ChkBody, e.ChkFooter}) EXPECT_FALSE(box->isChecked());
    EXPECT_TRUE(SamePixels(e.PicEditImage, scene));

    // Ten W's do not fit in 160 pixels, so the text is refused and neither the box nor the image
    // changes.
    e.TxtTopbar->setText("WWWWWWWWWW");  // wider than the picture: a beep, nothing else
    EXPECT_FALSE(e.ChkHeader->isChecked());
    EXPECT_TRUE(SamePixels(e.PicEditImage, scene));
    e.TxtTopbar->setText("WWWW");
    EXPECT_TRUE(e.ChkHeader->isChecked());
    EXPECT_FALSE(SamePixels(e.PicEditImage, scene));

    // Typing into the body ticks its box.
    e.TxtBodybar->setPlainText("Hallo");
    EXPECT_TRUE(e.ChkBody->isChecked());

    // Up to the top: the bottom 15 rows keep the previous drawing.
    e.ChkHeader->setChecked(false);
    e.ChkBody->setChecked(false);
    e.PicEditImage.fill(Qt::magenta);
    // Moving from 60 to 45 shifts the drawing by 15 rows: drawn row y shows scene row y + 15. Only
    // the bottom 15 rows keep the magenta, which is why row 0 matches scene row 15.
    e.VScrollPic->setValue(45);
    EXPECT_EQ(Count(e.PicEditImage, QColor(Qt::magenta)), 15 * 160);
    EXPECT_EQ(Count(e.PicEditImage, QColor(Qt::magenta), 105, 119), 15 * 160);
    EXPECT_EQ(e.PicEditImage.pixelColor(10, 0), scene.pixelColor(10, 15));
}

TEST_F(PictureEditWindow, ACancelledColourKeepsTheColourAndStillRedraws) {
    frmPictureEdit& e = OpenEditor(true);
    // The first colour dialog is cancelled; the second answers blue.
    dialogs.colorAnswers = {std::nullopt, QColor(0, 0, 255)};
    const QColor old = e.ButtonColour(e.cmdHeaderColor);
    e.PicEditImage.fill(Qt::magenta);
    e.cmdHeaderColor->click();
    EXPECT_EQ(e.ButtonColour(e.cmdHeaderColor), old);
    EXPECT_EQ(Count(e.PicEditImage, QColor(Qt::magenta)), 0) << "redrawn after the cancel";
    e.ChkHeader->setChecked(true);
    // The header box is ticked only now, and the cancelled dialog put no blue into the header
    // rows.
    EXPECT_EQ(Count(e.PicEditImage, QColor(0, 0, 255), 0, 19), 0);
    e.cmdHeaderColor->click();
    EXPECT_EQ(e.ButtonColour(e.cmdHeaderColor), QColor(0, 0, 255));
    EXPECT_GT(Count(e.PicEditImage, QColor(0, 0, 255), 0, 19), 20);
    ASSERT_EQ(dialogs.CallsOf(FakeDialogs::Kind::Color).size(), 2u);
    // The dialog opens on the button's current colour.
    EXPECT_EQ(dialogs.CallsOf(FakeDialogs::Kind::Color)[0].initialColor, old);
}

TEST_F(PictureEditWindow, OkHandsThePictureToTheSceneEditorAndCancelLeavesItAlone) {
    frmPictureEdit& e = OpenEditor(false);
    frmGrip& grip = *windows.Find<frmGrip>();
    ASSERT_FALSE(grip.BtnSaveShot->isEnabled());
    e.BtnCancel->click();
    Close();
    EXPECT_FALSE(windows.IsLoaded<frmPictureEdit>());
    // Cancel hands nothing back: no scene picture, no work JPG, saving still off.
    EXPECT_TRUE(grip.PicBestShot.isNull());
    EXPECT_FALSE(QFile::exists(Path(kWorkJpg)));
    EXPECT_FALSE(grip.BtnSaveShot->isEnabled());

    frmPictureEdit& again = windows.Get<frmPictureEdit>();
    again.Open();
    // With no scene picture, the editor reopens with its design defaults and all bars ticked.
    EXPECT_TRUE(again.ChkHeader->isChecked()) << "each opening starts from the design values";
    const QImage edited = again.PicEditImage;
    again.BtnOK->click();
    Close();
    EXPECT_FALSE(windows.IsLoaded<frmPictureEdit>());
    // OK gives the edited image to the scene editor, encodes it into the work JPG and enables
    // saving.
    EXPECT_TRUE(SamePixels(grip.PicBestShot, edited));
    EXPECT_TRUE(QFile::exists(Path(kWorkJpg)));
    EXPECT_TRUE(grip.BtnSaveShot->isEnabled());

    // Opening again starts from the accepted picture: no bar is on.
    frmPictureEdit& third = windows.Get<frmPictureEdit>();
    third.Open();
    // The accepted picture is now the scene picture, so the next opening shows it with no bar
    // ticked.
    EXPECT_FALSE(third.ChkHeader->isChecked());
    EXPECT_TRUE(SamePixels(third.PicEditImage, edited));
}

TEST_F(PictureEditWindow, OkAfterAFailedEncodingLeavesSavingOff) {
    frmPictureEdit& e = OpenEditor(true);
    frmGrip& grip = *windows.Find<frmGrip>();
    ASSERT_TRUE(grip.BtnSaveShot->isEnabled());
    QFile::remove(Path(kWorkBmp));
    // A folder named temp.bmp makes the encoding behind OK fail.
    ASSERT_TRUE(QDir(dir.path()).mkdir(kWorkBmp));  // temp.bmp cannot be written
    dialogs.messageAnswers = {MsgResult::Ok};
    e.BtnOK->click();
    Close();
    EXPECT_FALSE(grip.BtnSaveShot->isEnabled());
    EXPECT_FALSE(QFile::exists(Path(kWorkJpg)));
    // The German picture-error message is the last dialog shown.
    EXPECT_EQ(dialogs.calls.back().title, "Bildfehler!");
}

TEST_F(PictureEditWindow, InEnglishTheLoadTicksEveryBoxAndTheSceneEditorsEditButtonOpensIt) {
    Select(1, "uk");
    // Loading the scene editor also loads the picture editor hidden, so the first Edit press
    // reuses that instance.
    frmGrip& grip = GripFixture::Open();  // its load loads the picture editor hidden
    ASSERT_TRUE(windows.IsLoaded<frmPictureEdit>());
    grip.UseScenePicture(test::TestPicture(160, 120));

    bool seen = false;
    // Runs inside the modal editor opened by the Edit press below; it checks the English captions
    // and closes the editor with Cancel.
    QTimer::singleShot(0, [&] {
        auto* e = qobject_cast<frmPictureEdit*>(QApplication::activeModalWidget());
        ASSERT_NE(e, nullptr);
        seen = true;
        EXPECT_EQ(e->windowTitle(), "Lumeno picture editor");
        EXPECT_EQ(e->ChkBody->text(), "Body");
        EXPECT_EQ(e->BtnCancel->text(), "Cancel");
        EXPECT_EQ(e->TxtTopbar->text(), "Header");
        EXPECT_EQ(e->TxtBodybar->toPlainText(), "Line 1\nLine 2\nLine 3");
        EXPECT_EQ(e->TxtBottombar->text(), "Footer");
        // Ticked while loading; the opening painted the scene picture over the bars.
        for (QCheckBox* box : {e->ChkHeader, e->ChkBody, e->ChkFooter}) EXPECT_TRUE(box->isChecked());
        EXPECT_TRUE(SamePixels(e->PicEditImage, grip.PicBestShot));
        // The boxes stay ticked, so the next drawing, started by the scroll change, puts the
        // header bar over the picture.
        e->VScrollPic->setValue(61);  // the next drawing shows the bars
        EXPECT_EQ(e->PicEditImage.pixelColor(80, 19), QColor(107, 109, 122));
        e->BtnCancel->click();
    });
    grip.BtnEdit->click();
    Close();
    EXPECT_TRUE(seen);
    EXPECT_FALSE(windows.IsLoaded<frmPictureEdit>());
    // That editor was loaded with the scene editor, before its caption named the model;
    // the next one loads now, and its English captions leave the plain caption.
    EXPECT_EQ(grip.windowTitle(), "Create new BESTSHOT file for Casio EXILIM Pro EX-P600");
    QString titleWhileOpen;
    // The second editor is loaded by this press. The caption is read while it is open, and the
    // editor is then cancelled.
    QTimer::singleShot(0, [&] {
        titleWhileOpen = grip.windowTitle();
        qobject_cast<frmPictureEdit*>(QApplication::activeModalWidget())->BtnCancel->click();
    });
    grip.BtnEdit->click();
    Close();
    EXPECT_EQ(titleWhileOpen, "Create new BESTSHOT file");
    EXPECT_EQ(grip.windowTitle(), "Create new BESTSHOT file");
}

}  // namespace
}  // namespace lumeno
