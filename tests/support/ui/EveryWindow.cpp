/*
 * Shows the program's windows one after another through a test program, each handed to the visitor
 * while on screen and hidden after it, so tests and screenshots see them as a user does. The order
 * matters: later windows are built after the language code, the Qt texts and the main window's
 * camera have been set by earlier steps. FillProgramFolder supplies the header templates and
 * preset pictures those windows load. The Qt texts are switched to the chosen language at the
 * start and back to English at the end.
 */
#include "support/ui/EveryWindow.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFileSystemModel>
#include <QImage>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTreeView>
#include <string_view>

#include "app/EnglishCaptions.h"
#include "app/frmLanguage.h"
#include "app/frmMain.h"
#include "app/frmSplash.h"
#include "core/CameraSelection.h"
#include "core/Language.h"
#include "core/MainWindowTexts.h"
#include "core/PresetDef.h"
#include "core/StartupTexts.h"
#include "core/ui/ControlHelpers.h"
#include "core/ui/QtTexts.h"
#include "core/ui/UiText.h"
#include "imaging/conversion/ConversionTexts.h"
#include "imaging/ui/frmAlbum.h"
#include "info/History.h"
#include "info/ui/FrmHistory.h"
#include "info/ui/frmAbout.h"
#include "info/ui/frmOptions.h"
#include "info/ui/frmUpdate.h"
#include "platform/ui/FolderBrowser.h"
#include "scenes/ui/frmAnalyze.h"
#include "scenes/ui/frmGrip.h"
#include "scenes/ui/frmHarmonizer.h"
#include "scenes/ui/frmPictureEdit.h"

namespace lumeno::test {

namespace {

// Processing events after show lets pending layout and paint events run before the visitor looks;
// hiding afterwards leaves the window loaded but off screen.
void Visit(const QString& name, QWidget& window, const WindowVisitor& visit) {
    window.show();
    QApplication::processEvents();
    visit(name, window);
    window.hide();
}

// The folder tree lists folders as they are read, in the background.
void WaitForFolders(QWidget& browser, std::initializer_list<QString> folders) {
    const auto* model = browser.findChild<QFileSystemModel*>();
    // The wait lasts at most five seconds, spent in 50 ms slices of event processing.
    QDeadlineTimer deadline(5000);
    // A folder counts as listed once it has at least one child row, so a folder that really is
    // empty keeps the wait going until the deadline.
    const auto listed = [&] {
        for (const QString& folder : folders)
            if (model->rowCount(model->index(folder)) == 0) return false;
        return true;
    };
    while (model && !listed() && !deadline.hasExpired()) QApplication::processEvents(QEventLoop::AllEvents, 50);
    // This last pass runs even when the deadline expired or the browser holds no file system
    // model, in which case the wait loop is skipped.
    QApplication::processEvents();
}

// A small disk made for the folder browser, so that it shows what a user sees (the
// folders of a home, the program's folder, a camera's card) and nothing of the machine
// it runs on: the tree starts at the sample disk's root, and the status line gives the
// selected folder's path from there. Like the program, it opens at the program folder.
void ShowSampleDisk(TestProgram& program, FolderBrowser& browser, const char* language) {
    // German names are used only for kGerman; any other language code gets the English folder
    // names.
    const bool german = std::string_view(language) == kGerman;
    const QString pictures = german ? "Bilder" : "Pictures";
    const QString disk = QString::fromStdString(program.Path("sample disk"));
    const QString home = "/home/anna";
    const QString programFolder = home + "/lumeno";
    // Each absolute-looking path is appended to the sample disk folder, and mkpath creates every
    // parent along the way, so the home folder and the media folder chain exist as well.
    for (const QString& folder :
         {programFolder + "/header", programFolder + "/presets/de", programFolder + "/presets/uk",
          home + "/" + pictures + (german ? "/Urlaub 2008" : "/Holiday 2008"),
          home + "/" + pictures + (german ? "/Geburtstag" : "/Birthday"), home + (german ? "/Dokumente" : "/Documents"),
          QString("/media/anna/EXILIM/DCIM/100CASIO"), QString("/tmp")})
        QDir().mkpath(disk + folder);
    auto* tree = browser.findChild<QTreeView*>();
    const auto* model = browser.findChild<QFileSystemModel*>();
    tree->setRootIndex(model->index(disk));
    browser.SelectFolder(disk + programFolder);
    WaitForFolders(browser, {disk, disk + "/home", disk + home, disk + programFolder});
    // The status label is found by its text, the native form of the real selected path, and is
    // rewritten to the path as seen from the sample disk's root.
    for (QLabel* status : browser.findChildren<QLabel*>())
        if (status->text() == QDir::toNativeSeparators(browser.SelectedFolder()))
            status->setText(QDir::toNativeSeparators(programFolder));
}

template <class W>
void VisitLoaded(TestProgram& program, const QString& name, const WindowVisitor& visit) {
    Visit(name, program.windows.Get<W>(), visit);
}

}  // namespace

void FillProgramFolder(TestProgram& program) {
    ProgramState& state = program.state;
    program.MakeInstallFiles();
    // The preset table is built first, since the loop below reads PresetCount and each preset's
    // PictureFile; presets are numbered from 1.
    InitPresetParamMap(state);
    DefinePresets(state);
    QImage picture(200, 150, QImage::Format_RGB888);
    picture.fill(QColor(90, 140, 200));
    for (const char* language : {"de", "uk"}) {
        const std::string folder = std::string("presets/") + language + "/";
        QDir().mkpath(QString::fromStdString(program.Path(folder)));
        for (int n = 1; n <= state.PresetCount; ++n)
            picture.save(QString::fromStdString(program.Path(folder + state.Presets[n].PictureFile)), "BMP");
    }
}

// Language and camera are set before Unload and Get, so the editor built afresh reads them rather
// than an editor left over from an earlier call.
frmGrip& ShownSceneEditor(TestProgram& program, const char* language, int16_t cameraType) {
    ProgramState& state = program.state;
    state.LanguageCode = language;
    state.CameraType = cameraType;
    state.SetCameraVariables(cameraType);
    program.windows.Unload<frmGrip>();
    frmGrip& grip = program.windows.Get<frmGrip>();
    grip.LblHarmonizerInfo->setText(DisplayText(GripInstructionText(language)));
    grip.show();
    QApplication::processEvents();
    return grip;
}

void ForEachWindow(TestProgram& program, const char* language, const char* cameraId, const WindowVisitor& visit) {
    AppContext& ctx = program.ctx;
    WindowRegistry& windows = program.windows;

    frmLanguage& languageDialog = windows.Get<frmLanguage>();
    Visit("frmLanguage", languageDialog, visit);
    windows.Unload<frmLanguage>();

    // The language is set only after the language dialog, so that dialog is visited with whatever
    // language the state held before.
    program.state.LanguageCode = language;
    UseQtTextsOf(language);
    windows.Get<frmSplash>().lblWarning->setText(ToQString(SplashDisclaimer(language)));
    VisitLoaded<frmSplash>(program, "frmSplash", visit);
    windows.Unload<frmSplash>();

    // The main window goes to the visitor directly rather than through Visit, because
    // StartedMainWindow already showed it, and it is never hidden here.
    frmMain& main = program.StartedMainWindow(language, cameraId);
    ApplyEnglishCaptions(ctx);
    visit("frmMain", main);

    Visit("frmGrip", ShownSceneEditor(program, language, program.state.CameraType), visit);
    frmPictureEdit& pictureEdit = windows.Get<frmPictureEdit>();
    pictureEdit.Open();
    Visit("frmPictureEdit", pictureEdit, visit);
    windows.Unload<frmPictureEdit>();
    windows.Unload<frmGrip>();

    frmHarmonizer& harmonizer = windows.Get<frmHarmonizer>();
    harmonizer.LblHarmonizerInfo->setText(DisplayText(HarmonizerInstructionText(language)));
    ApplyEnglishCaptions(ctx);
    Visit("frmHarmonizer", harmonizer, visit);

    ApplyEnglishCaptions(ctx);
    VisitLoaded<frmAlbum>(program, "frmAlbum", visit);
    // The browser has the album window as its parent and lives in this stack frame, so it is gone
    // when ForEachWindow returns.
    FolderBrowser browser(&windows.Get<frmAlbum>(), ToQString(SourceFolderPrompt(language)));
    ShowSampleDisk(program, browser, language);
    Visit("FolderBrowser", browser, visit);

    VisitLoaded<frmAnalyze>(program, "frmAnalyze", visit);
    // Unloading first makes the Get below build the about window anew after ApplyEnglishCaptions
    // has run.
    windows.Unload<frmAbout>();
    ApplyEnglishCaptions(ctx);
    VisitLoaded<frmAbout>(program, "frmAbout", visit);
    windows.Get<FrmHistory>().TxtHistory->setPlainText(DisplayText(HistoryText(language)));
    VisitLoaded<FrmHistory>(program, "FrmHistory", visit);
    VisitLoaded<frmOptions>(program, "frmOptions", visit);
    VisitLoaded<frmUpdate>(program, "frmUpdate", visit);
    // Switching back to English keeps later tests from inheriting this language's Qt texts.
    UseQtTextsOf(kEnglish);
}

}  // namespace lumeno::test
