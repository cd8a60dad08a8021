/*
 * Drives the analyzer window (`frmAnalyze`) through synthetic mouse events and a `FakeDialogs`
 * queue of answers. Clicking the picture box asks for a file, shows it, and lists its bytes
 * against the selected model's header template through `AnalyzerReport`. The fixture from
 * GripFixture supplies the program folder, a synthetic template and model 1 in German. The window
 * is reached either directly from the `WindowRegistry` or through the main window's View menu; its
 * menu button deletes the JPE work file and unloads it.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>

#include "app/frmMain.h"
#include "scenes/AnalyzerReport.h"
#include "scenes/ui/GripFixture.h"
#include "scenes/ui/frmAnalyze.h"
#include "support/FifoWatchdog.h"

namespace lumeno {
namespace {

using test::FakeDialogs;

// Sends a mouse event at (3, 3); a move carries no button, while presses and releases carry the
// left button.
void Send(QWidget* w, QEvent::Type type) {
    QMouseEvent e(type, QPointF(3, 3), QPointF(3, 3), w->mapToGlobal(QPointF(3, 3)),
                  type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(w, &e);
}

class AnalyzerWindow : public test::GripFixture {
protected:
    // Builds the report the window is expected to show, for the current model's template and the
    // given file.
    QString Report(const std::vector<uint8_t>& file, const QString& path) {
        const CameraDef& def = state.Def(state.CameraType);
        const std::string report =
            AnalyzerReport(*ReadFileBytes(state.ProgramPath(def.HeaderFile)), file, path.toStdString(), def);
        // The plain-text widget shows LF line ends, so the report's CR LF are converted before
        // comparing.
        return QString::fromStdString(report).replace("\r\n", "\n");
    }
};

TEST_F(AnalyzerWindow, ReportsTheChosenFileAgainstTheModelsTemplate) {
    const CameraDef& def = state.Def(1);
    std::vector<uint8_t> file = *ReadFileBytes(state.ProgramPath(def.HeaderFile));
    // Byte 79 differs from the template, so the report must name it with its template and file
    // values.
    file[79] = 3;  // Tageslicht
    const QString bestshot = dir.filePath("UP600001.jpe");
    ASSERT_TRUE(WriteFileBytes(bestshot.toStdString(), file));
    const QString empty = dir.filePath("empty.jpg");
    ASSERT_TRUE(WriteFileBytes(empty.toStdString(), std::vector<uint8_t>{}));
    // Answers for three open dialogs in turn: cancel, the scene file, then the empty file.
    dialogs.openAnswers = {std::nullopt, bestshot, empty};

    frmAnalyze& a = windows.Get<frmAnalyze>();
    EXPECT_EQ(a.windowTitle(), "ZUDOZEVO Zivodaze");
    EXPECT_EQ(a.LblVersionMain->text(), "Version 2.9.13");
    EXPECT_EQ(a.TxtAnalyzeResult->toPlainText(), "Aktueller Header: header\\header600.dat");
    EXPECT_FALSE(a.BtnSaveShot->isEnabled());
    EXPECT_FALSE(a.mnuImport->isEnabled());

    // A cancelled dialog changes neither the text nor the save button.
    Send(a.ImgBestShotImage, QEvent::MouseButtonRelease);  // cancelled
    EXPECT_EQ(a.TxtAnalyzeResult->toPlainText(), "Aktueller Header: header\\header600.dat");
    EXPECT_FALSE(a.BtnSaveShot->isEnabled());

    Send(a.ImgBestShotImage, QEvent::MouseButtonRelease);
    EXPECT_EQ(a.TxtAnalyzeResult->toPlainText(), Report(file, bestshot));
    // The last report line gives the offset, the template byte, the file byte and the decoded
    // setting.
    EXPECT_TRUE(a.TxtAnalyzeResult->toPlainText().endsWith("79 , 0 , 3 , Weissabgleich: Tageslicht\n"));
    EXPECT_TRUE(a.BtnSaveShot->isEnabled());
    const auto open = dialogs.CallsOf(FakeDialogs::Kind::Open);
    // Index 1 is the second open call; the first one was cancelled.
    EXPECT_EQ(open[1].title, QString::fromUtf8("Grafikdatei auswählen ..."));
    EXPECT_EQ(open[1].filter, "*.jpg;*.jpe;*.bmp|*.jpg;*.jpe;*.bmp");

    // An empty file is no picture and holds no byte: it compares as zeros.
    Send(a.ImgBestShotImage, QEvent::MouseButtonRelease);
    EXPECT_EQ(a.TxtAnalyzeResult->toPlainText(), Report({}, empty));
    // The empty file yields no picture, yet a report is still made.
    EXPECT_TRUE(a.ImgBestShotImage->pixmap().isNull());

    Send(a.FrameBestshotPic, QEvent::MouseMove);
    EXPECT_EQ(a.lblHelpbox->text(),
              QString::fromUtf8("\nKlicken Sie in die Box um eine Grafik für Ihre BestShot-Datei zu laden.\n"));

    ASSERT_TRUE(WriteFileBytes(state.ProgramPath(kWorkJpe), std::vector<uint8_t>{1}));
    a.BtnMenu->click();
    // Posted deferred deletes must run before the window counts as unloaded.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(QFile::exists(Path(kWorkJpe)));
    EXPECT_FALSE(windows.IsLoaded<frmAnalyze>());
}

TEST_F(AnalyzerWindow, AMissingTemplateIsReportedAndNoCameraAnalysesNothing) {
    // English with its template removed: opening a picture reports the missing template instead of
    // a report.
    Select(1, "uk");
    QFile::remove(Path(state.Def(1).HeaderFile));
    const QString picture = dir.filePath("a.bmp");
    ASSERT_TRUE(test::TestPicture(20, 20).save(picture, "BMP"));
    dialogs.openAnswers = {picture, picture};
    dialogs.messageAnswers = {MsgResult::Ok};

    frmAnalyze& a = windows.Get<frmAnalyze>();
    Send(a.ImgBestShotImage, QEvent::MouseButtonRelease);
    ASSERT_EQ(dialogs.MessageTexts().size(), 1u);
    EXPECT_EQ(dialogs.calls.back().title, "Analysis not possible");
    EXPECT_EQ(dialogs.MessageTexts()[0], "The header template \"header\\header600.dat\" is missing or cannot be read.");
    EXPECT_TRUE(a.TxtAnalyzeResult->toPlainText().isEmpty());
    EXPECT_EQ(dialogs.CallsOf(FakeDialogs::Kind::Open)[0].title, "Select graphics file ...");

    // With no model selected, nothing is analysed and the old text stays, but the chosen picture
    // is still shown.
    state.CameraType = 0;
    a.TxtAnalyzeResult->setPlainText("kept");
    Send(a.ImgBestShotImage, QEvent::MouseButtonRelease);
    EXPECT_EQ(a.TxtAnalyzeResult->toPlainText(), "kept");
    EXPECT_FALSE(a.ImgBestShotImage->pixmap().isNull()) << "the picture is shown all the same";
}

TEST_F(AnalyzerWindow, AFifoOrAFolderCannotBeReadAndIsNotWaitedOn) {
    const std::string fifo = dir.filePath("UP600pipe.jpe").toStdString();
    ASSERT_TRUE(test::MakeFifo(fifo));
    frmAnalyze& a = windows.Get<frmAnalyze>();
    // Both a FIFO and a folder must give the "cannot be read" message, with no wait and no
    // picture.
    for (const std::string& path : {fifo, dir.path().toStdString()}) {
        SCOPED_TRACE(path);
        test::FifoWatchdog watch(fifo);
        dialogs.calls.clear();
        dialogs.openAnswers = {QString::fromStdString(path)};
        dialogs.messageAnswers = {MsgResult::Ok};
        Send(a.ImgBestShotImage, QEvent::MouseButtonRelease);
        EXPECT_TRUE(watch.Stop()) << "waited";
        ASSERT_EQ(dialogs.MessageTexts().size(), 1u);
        EXPECT_EQ(dialogs.MessageTexts()[0].toStdString(), "Die Datei \"" + path + "\" kann nicht gelesen werden.");
        EXPECT_TRUE(a.ImgBestShotImage->pixmap().isNull());
    }
}

TEST_F(AnalyzerWindow, TheMainWindowsViewMenuOpensItOwnedByTheMainWindow) {
    frmMain& main = windows.Get<frmMain>();
    bool seen = false;
    // Queued to run inside the modal window's own event loop, since `trigger` below does not
    // return while the window is open.
    QTimer::singleShot(0, [&] {
        auto* modal = qobject_cast<frmAnalyze*>(QApplication::activeModalWidget());
        ASSERT_NE(modal, nullptr);
        seen = true;
        EXPECT_EQ(modal->parentWidget(), &main);
        // Closing through the menu button ends the modal loop and lets `trigger` return.
        modal->BtnMenu->click();
    });
    main.mnuViewAnalyze->trigger();
    EXPECT_TRUE(seen);
    EXPECT_FALSE(windows.IsLoaded<frmAnalyze>());
}

}  // namespace
}  // namespace lumeno
