// Writes of the scene tools on a disk that fails: the user's file stays as it was, no
// temporary file is left, the failure is reported and no caption claims a save.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>

#include "imaging/jpeg/JpegMarkers.h"
#include "platform/SafeWrite.h"
#include "scenes/BestshotFile.h"
#include "scenes/MergeShots.h"
#include "scenes/SceneCommands.h"
#include "scenes/ScenePicture.h"
#include "scenes/ui/GripFixture.h"
#include "scenes/ui/frmHarmonizer.h"
#include "support/FifoWatchdog.h"
#include "support/FileNodes.h"
#include "support/WriteFaults.h"

namespace lumeno {
namespace {

using test::FakeDialogs;
using test::WriteFault;
using write_faults::Step;

// Sends a lone left-button release at (3, 3), with no press before it. sendEvent delivers it
// synchronously, so whatever the widget does on that release, such as asking the scripted open
// dialog, is done before Click returns.
void Click(QWidget* w) {
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(3, 3), QPointF(3, 3), w->mapToGlobal(QPointF(3, 3)),
                        Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(w, &release);
}

// Eight bytes framed by the JPEG start and end markers. Every test compares the user's file with
// them byte for byte to prove that a failed save left it untouched.
const std::vector<uint8_t> kGoodFile = {0xFF, lumeno::jpeg::marker::SOI, 'g', 'o', 'o', 'd',
                                        0xFF, lumeno::jpeg::marker::EOI};

class WriteFailures : public test::GripFixture {
protected:
    // An unreadable or missing file yields an empty vector. A target that a failed save deleted
    // then compares unequal to kGoodFile instead of ending the test.
    std::vector<uint8_t> Bytes(const std::string& path) { return ReadFileBytes(path).value_or(std::vector<uint8_t>{}); }
    // Absolute path of `name` inside the fixture's folder `dir`.
    std::string File(const char* name) { return dir.filePath(name).toStdString(); }
    // No temporary file of the writer anywhere in the program folder.
    bool NoTemporaries() {
        // Every entry of the folder is checked, so a leftover of any save in this test fails it,
        // not only one of the last save.
        for (const QString& name : test::FolderEntries(dir.path().toStdString()))
            if (IsWriteTemporaryName(name.toStdString())) return false;
        return true;
    }
    // The last message shown, empty when none was.
    FakeDialogs::Call LastMessage() {
        const auto messages = dialogs.CallsOf(FakeDialogs::Kind::Message);
        // A default Call has an empty title and text, so when no message was shown, every title or
        // contains check below fails.
        return messages.empty() ? FakeDialogs::Call{} : messages.back();
    }
    QString LastMessageTitle() { return LastMessage().title; }
    QString LastMessageText() { return LastMessage().text; }
    size_t SaveDialogs() { return dialogs.CallsOf(FakeDialogs::Kind::Save).size(); }

    // The user's read-only attribute: no write bit for anyone.
    static void WriteProtect(const std::string& path) { ASSERT_EQ(::chmod(path.c_str(), 0444), 0); }
    // Only the permission bits; 0 when stat fails, so a file that vanished fails a check for 0444.
    static unsigned Mode(const std::string& path) {
        struct stat st {};
        return ::stat(path.c_str(), &st) == 0 ? st.st_mode & 0777 : 0;
    }

    // The transfer window with a source file of the model and a picture chosen, ready to save.
    frmHarmonizer& TransferReadyToSave() {
        EXPECT_EQ(EncodeScenePictureFile(state, test::TestPicture(160, 120)), 0);
        RowPositions rows;
        rows.fill(-1);
        const auto jpg = ReadFileBytes(state.ProgramPath(kWorkJpg)).value_or(std::vector<uint8_t>{});
        const std::string source = File("UP600001.jpe");
        // Builds a bestshot source of camera 1 from its synthetic template, the work JPEG and the
        // rows, and writes it as the file the transfer window will load.
        EXPECT_TRUE(WriteFileBytes(
            source, BuildBestshotBytes(MakeSyntheticTemplate(state.Def(1)), jpg, state.Def(1), rows).bytes));
        const QString picture = dir.filePath("beach.bmp");
        EXPECT_TRUE(test::TestPicture(320, 200).save(picture, "BMP"));
        frmHarmonizer& h = windows.Get<frmHarmonizer>();
        // Answers are used in order: the first click (target) takes the picture, the second
        // (source) takes the bestshot file.
        dialogs.openAnswers = {picture, QString::fromStdString(source)};
        Click(h.ImgBestshotTarget);
        Click(h.ImgBestshotSource);
        // The callers save right after, so a window that cannot save yet would make their failure
        // checks meaningless.
        EXPECT_TRUE(h.BtnSaveShot->isEnabled());
        return h;
    }
};

TEST_F(WriteFailures, SceneEditorSaveOnAFullDiskKeepsTheFileAndTheCaption) {
    const std::string target = File("UP600abc.jpe");
    ASSERT_TRUE(WriteFileBytes(target, kGoodFile));
    frmGrip& grip = Open();
    grip.UseScenePicture(test::TestPicture(160, 120));
    const QString caption = grip.windowTitle();
    dialogs.saveAnswers = {dir.filePath("UP600abc.jpe")};
    // One Ok per failing click. Only one save name is scripted because the second click must not
    // ask for one; an unused answer would fail the test when the dialogs are destroyed.
    dialogs.messageAnswers = {MsgResult::Ok, MsgResult::Ok};

    {
        // The braces end the fault object's life right after the click, so the checks below run
        // without it.
        WriteFault full(Step::Write, 2, ENOSPC);  // temp.jpe is built, the copy fails
        grip.BtnSaveShot->click();
    }
    EXPECT_EQ(Bytes(target), kGoodFile);
    EXPECT_EQ(grip.windowTitle(), caption);
    EXPECT_EQ(LastMessageTitle(), "Speichern fehlgeschlagen");
    EXPECT_TRUE(LastMessageText().contains(QString::fromUtf8("Datenträger ist voll")))
        << LastMessageText().toStdString();
    EXPECT_TRUE(NoTemporaries());

    {
        WriteFault full(Step::Write, 1, ENOSPC);  // temp.jpe itself cannot be built
        grip.BtnSaveShot->click();
    }
    // Still 1 from the first click: this click failed before any name was asked for.
    EXPECT_EQ(SaveDialogs(), 1u) << "nothing to save, so no name is asked for";
    EXPECT_TRUE(LastMessageText().contains("temp.jpe"));
    // No half-built work file is left behind for a later save to pick up.
    EXPECT_FALSE(QFile::exists(Path(kWorkJpe)));
    EXPECT_EQ(Bytes(target), kGoodFile);
    EXPECT_EQ(grip.windowTitle(), caption);
    EXPECT_TRUE(NoTemporaries());
}

TEST_F(WriteFailures, AnEmptyOrCutWorkFileIsNeverCopiedOverTheUsersFile) {
    Select(1, "uk");
    const std::string target = File("UP600abc.jpe");
    ASSERT_TRUE(WriteFileBytes(target, kGoodFile));
    const CameraDef& def = state.Def(1);
    std::vector<uint8_t> cut = MakeSyntheticTemplate(def);
    // Keeps exactly the header of the template, so the file has a plausible start but no picture
    // after it.
    cut.resize(static_cast<size_t>(def.HeaderLength));
    // The first pass uses an empty work file, the second a cut one; both must be refused the same
    // way.
    for (const std::vector<uint8_t>& work : {std::vector<uint8_t>{}, cut}) {
        ASSERT_TRUE(WriteFileBytes(state.ProgramPath(kWorkJpe), work));
        // Reset per pass: each refusal shows exactly one message.
        dialogs.messageAnswers = {MsgResult::Ok};
        EXPECT_FALSE(SaveWorkJpeAs({state, dialogs, nullptr}, def));
        EXPECT_EQ(LastMessageTitle(), "Cannot save");
        EXPECT_TRUE(LastMessageText().contains("empty or incomplete"));
        EXPECT_EQ(Bytes(target), kGoodFile);
    }
    // Counted over both passes.
    EXPECT_EQ(SaveDialogs(), 0u) << "refused before a name is asked for";
}

TEST_F(WriteFailures, TransferSaveOnAFullDiskKeepsTheFileAndTheCaption) {
    const std::string target = File("UP600abc.jpe");
    ASSERT_TRUE(WriteFileBytes(target, kGoodFile));
    frmHarmonizer& h = TransferReadyToSave();
    const QString caption = h.windowTitle();

    dialogs.saveAnswers = {dir.filePath("UP600abc.jpe")};
    // Only one message answer is scripted for the whole test, including the setup in
    // TransferReadyToSave. Any second message box would fail through an empty queue.
    dialogs.messageAnswers = {MsgResult::Ok};
    {
        // Unlike the scene editor test, the fault is given WriteFault::FromThenOn.
        WriteFault full(Step::Write, 1, ENOSPC, WriteFault::FromThenOn);
        h.BtnSaveShot->click();
    }
    EXPECT_EQ(Bytes(target), kGoodFile);
    EXPECT_EQ(LastMessageTitle(), "Speichern fehlgeschlagen");
    EXPECT_EQ(h.windowTitle(), caption);
    EXPECT_TRUE(NoTemporaries());
}

TEST_F(WriteFailures, PresetFileOnAFullDiskStaysAsItWas) {
    const std::string target = File("mine.lnp");
    const std::string old = "[Ex P600]\r\nFokus=Makro\r\n";
    ASSERT_TRUE(WriteFileBytes(target, std::vector<uint8_t>(old.begin(), old.end())));
    frmGrip& grip = Open();
    dialogs.saveAnswers = {dir.filePath("mine.lnp")};
    dialogs.messageAnswers = {MsgResult::Ok};
    {
        // Here the write itself succeeds and the sync step fails with EIO; the preset must still
        // stay as it was.
        WriteFault full(Step::Sync, 1, EIO);
        grip.mnuWritePreset->trigger();
    }
    EXPECT_EQ(Bytes(target), std::vector<uint8_t>(old.begin(), old.end()));
    EXPECT_EQ(LastMessageTitle(), "Preset nicht geschrieben");
    EXPECT_TRUE(NoTemporaries());
}

// A write-protected file is never replaced, not even by root: each save names the
// reason, in German and in English, and no caption claims a save.
TEST_F(WriteFailures, WriteProtectedTargetsAreRefusedWithTheReason) {
    const std::string scene = File("UP600abc.jpe");
    ASSERT_TRUE(WriteFileBytes(scene, kGoodFile));
    // The scene file gets mode 0444 before any window saves.
    WriteProtect(scene);

    frmGrip& grip = Open();
    grip.UseScenePicture(test::TestPicture(160, 120));
    const QString gripCaption = grip.windowTitle();
    dialogs.saveAnswers = {dir.filePath("UP600abc.jpe")};
    dialogs.messageAnswers = {MsgResult::Ok};
    grip.BtnSaveShot->click();
    EXPECT_EQ(LastMessageTitle(), "Speichern fehlgeschlagen");
    // The German reason, ending in CRLF, must be part of the message text.
    EXPECT_TRUE(LastMessageText().contains(QString::fromUtf8(". Die Datei ist schreibgeschützt.\r\n")))
        << LastMessageText().toStdString();
    EXPECT_EQ(grip.windowTitle(), gripCaption);

    const std::string preset = File("mine.lnp");
    const std::vector<uint8_t> presetBytes = {'[', 'x', ']', '\r', '\n'};
    ASSERT_TRUE(WriteFileBytes(preset, presetBytes));
    WriteProtect(preset);
    Select(1, "uk");
    frmGrip& english = Open();
    dialogs.saveAnswers = {dir.filePath("mine.lnp")};
    dialogs.messageAnswers = {MsgResult::Ok};
    english.mnuWritePreset->trigger();
    EXPECT_EQ(LastMessageTitle(), "Preset not written");
    EXPECT_TRUE(LastMessageText().contains(" could not be written. The file is write-protected.\r\n"))
        << LastMessageText().toStdString();
    EXPECT_EQ(Bytes(preset), presetBytes);
    // The failed write neither changed the bytes nor the mode of the preset.
    EXPECT_EQ(Mode(preset), 0444u);

    // The transfer window loads its own source file, UP600001.jpe; the target below is the
    // write-protected scene again.
    frmHarmonizer& h = TransferReadyToSave();
    const QString transferCaption = h.windowTitle();
    dialogs.saveAnswers = {dir.filePath("UP600abc.jpe")};
    dialogs.messageAnswers = {MsgResult::Ok};
    h.BtnSaveShot->click();
    EXPECT_EQ(LastMessageTitle(), "Saving failed");
    EXPECT_TRUE(LastMessageText().contains(". The file is write-protected.\r\n")) << LastMessageText().toStdString();
    EXPECT_EQ(h.windowTitle(), transferCaption);

    // Checked once, after all three attempts on this file.
    EXPECT_EQ(Bytes(scene), kGoodFile);
    EXPECT_EQ(Mode(scene), 0444u);
    EXPECT_TRUE(NoTemporaries());
}

// A FIFO, a socket or a link to a FIFO is never replaced by a save: each save names the
// reason, in German and in English, no caption claims a save and every node stays.
TEST_F(WriteFailures, NodesThatAreNoOrdinaryFileAreRefusedWithTheReason) {
    const std::string fifo = File("UP600pipe.jpe"), socket = File("UP600sock.jpe"), link = File("UP600link.jpe");
    ASSERT_TRUE(test::MakeFifo(fifo));
    ASSERT_TRUE(test::MakeSocket(socket));
    ASSERT_EQ(::symlink(fifo.c_str(), link.c_str()), 0);
    // Started before any save, so a save that blocks on opening the FIFO is let go after the
    // deadline instead of hanging the test.
    test::FifoWatchdog watch(fifo);
    const QString german = QString::fromUtf8(". Der Name bezeichnet keine gewöhnliche Datei.\r\n");
    const QString english = ". The name is not an ordinary file.\r\n";

    frmGrip& grip = Open();
    grip.UseScenePicture(test::TestPicture(160, 120));
    const QString gripCaption = grip.windowTitle();
    // One save name and one message answer per target, reset each pass.
    for (const std::string& target : {fifo, socket, link}) {
        SCOPED_TRACE(target);
        dialogs.saveAnswers = {QString::fromStdString(target)};
        dialogs.messageAnswers = {MsgResult::Ok};
        grip.BtnSaveShot->click();
        EXPECT_EQ(LastMessageTitle(), "Speichern fehlgeschlagen");
        EXPECT_TRUE(LastMessageText().contains(german)) << LastMessageText().toStdString();
    }
    EXPECT_EQ(grip.windowTitle(), gripCaption);

    Select(1, "uk");
    frmGrip& englishGrip = Open();
    // Only the link is tried for the preset and the transfer save.
    dialogs.saveAnswers = {QString::fromStdString(link)};
    dialogs.messageAnswers = {MsgResult::Ok};
    englishGrip.mnuWritePreset->trigger();
    EXPECT_EQ(LastMessageTitle(), "Preset not written");
    EXPECT_TRUE(LastMessageText().contains(" could not be written" + english)) << LastMessageText().toStdString();

    frmHarmonizer& h = TransferReadyToSave();
    const QString transferCaption = h.windowTitle();
    dialogs.saveAnswers = {QString::fromStdString(link)};
    dialogs.messageAnswers = {MsgResult::Ok};
    h.BtnSaveShot->click();
    EXPECT_EQ(LastMessageTitle(), "Saving failed");
    EXPECT_TRUE(LastMessageText().contains(english)) << LastMessageText().toStdString();
    EXPECT_EQ(h.windowTitle(), transferCaption);

    // False when the watchdog had to open the FIFO to free a waiting reader.
    EXPECT_TRUE(watch.Stop()) << "opened the FIFO";
    EXPECT_EQ(test::NodeKind(fifo), unsigned(S_IFIFO));
    EXPECT_EQ(test::NodeKind(socket), unsigned(S_IFSOCK));
    EXPECT_EQ(test::NodeKind(link), unsigned(S_IFLNK));
    EXPECT_TRUE(NoTemporaries());
}

// The preset write names why it failed, as the scene saves do.
TEST_F(WriteFailures, PresetWriteNamesTheReason) {
    // Each case fails one step with one errno and names the German reason expected for it.
    const struct {
        Step step;
        int error;
        const char* reason;
    } cases[] = {
        {Step::Write, ENOSPC, ". Der Datenträger ist voll.\r\n"},
        {Step::Create, EACCES, ". Dort darf nicht geschrieben werden.\r\n"},  // a folder without write permission
        {Step::Create, EROFS, ". Dort darf nicht geschrieben werden.\r\n"},
    };
    frmGrip& grip = Open();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.reason);
        dialogs.saveAnswers = {dir.filePath("mine.lnp")};
        dialogs.messageAnswers = {MsgResult::Ok};
        {
            WriteFault fault(c.step, 1, c.error);
            grip.mnuWritePreset->trigger();
        }
        EXPECT_EQ(LastMessageTitle(), "Preset nicht geschrieben");
        EXPECT_TRUE(LastMessageText().contains(QString::fromUtf8(c.reason))) << LastMessageText().toStdString();
        // No preset file may be created by a failed write, so each case starts from the same empty
        // folder.
        EXPECT_FALSE(QFile::exists(dir.filePath("mine.lnp")));
    }

    // The real thing, where permissions bind (not as root).
    ASSERT_TRUE(QDir(dir.path()).mkdir("locked"));
    // A read-only folder; root can still write into it, so the check below runs only where access
    // reports no write right.
    ASSERT_EQ(::chmod(File("locked").c_str(), 0555), 0);
    if (::access(File("locked").c_str(), W_OK) != 0) {
        dialogs.saveAnswers = {dir.filePath("locked/mine.lnp")};
        dialogs.messageAnswers = {MsgResult::Ok};
        grip.mnuWritePreset->trigger();
        EXPECT_TRUE(LastMessageText().contains(". Dort darf nicht geschrieben werden.\r\n"))
            << LastMessageText().toStdString();
    }
    ::chmod(File("locked").c_str(), 0755);
    // The lock on `locked` is lifted first so that the folder can be listed and cleaned.
    EXPECT_TRUE(NoTemporaries());
}

// Work files that are write-protected are reported, never quietly replaced.
TEST_F(WriteFailures, WriteProtectedWorkFilesAreReported) {
    // Each work file has its own expected error code.
    const struct {
        const char* name;
        int error;
    } cases[] = {{kWorkBmp, imaging_error::kPermissionDenied}, {kWorkJpg, imaging_error::kPathFileAccess}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string work = state.ProgramPath(c.name);
        const std::vector<uint8_t> old = {'o', 'l', 'd'};
        ASSERT_TRUE(WriteFileBytes(work, old));
        // Mode 0444 on the old work file.
        WriteProtect(work);
        EXPECT_EQ(EncodeScenePictureFile(state, test::TestPicture(160, 120)), c.error);
        EXPECT_EQ(Bytes(work), old);
        // Restored so that the next case and the fixture can write the file again.
        ASSERT_EQ(::chmod(work.c_str(), 0644), 0);
    }
    EXPECT_TRUE(NoTemporaries());
}

TEST_F(WriteFailures, WorkFilesThatCannotBeWrittenAreReportedAsADiskError) {
    const struct {
        int nth;            // which write fails: temp.bmp's, then temp.jpg's
        bool bmpUnchanged;  // the old temp.bmp is still there
    } cases[] = {{1, true}, {2, false}};
    // Each case starts from the same old temp.bmp, written anew.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.nth);
        const std::vector<uint8_t> oldBmp = {'B', 'M', 'o', 'l', 'd'};
        ASSERT_TRUE(WriteFileBytes(state.ProgramPath(kWorkBmp), oldBmp));
        int error = 0;
        {
            // The nth write fails with ENOSPC.
            WriteFault full(Step::Write, c.nth, ENOSPC);
            error = EncodeScenePictureFile(state, test::TestPicture(160, 120));
        }
        // The same code for both cases, whichever of the two writes failed.
        EXPECT_EQ(error, 61) << "disk full, not a picture that is too small";
        // When the first write fails, temp.bmp keeps its old bytes; when the second fails,
        // temp.bmp was already rewritten.
        EXPECT_EQ(Bytes(state.ProgramPath(kWorkBmp)) == oldBmp, c.bmpUnchanged);
        // Neither case may leave a temp.jpg behind.
        EXPECT_FALSE(QFile::exists(Path(kWorkJpg)));
        EXPECT_TRUE(NoTemporaries());
    }
}

}  // namespace
}  // namespace lumeno
