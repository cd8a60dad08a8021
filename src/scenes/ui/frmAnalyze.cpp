/*
 * Shows a modal dialog that compares a chosen file with the selected model's header template. The
 * constructor builds the controls, then puts the menus into the layout that step created, writes
 * the version and the model's header line, and connects signals last. A left click on the picture
 * opens a file dialog. The chosen file is shown if it loads as a picture and is passed to
 * AnalyzeBestshotFile in any case; that method reads the first HeaderLengthOf(def) bytes of the
 * template and of the file and writes AnalyzerReport's text. Finishing the dialog deletes the work
 * files and schedules the window's deletion.
 */
#include "scenes/ui/frmAnalyze.h"

#include <QGroupBox>
#include <QLabel>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/Language.h"
#include "core/ProgramState.h"
#include "core/Version.h"
#include "core/ui/Artwork.h"
#include "platform/Dialogs.h"
#include "scenes/AnalyzerReport.h"
#include "scenes/BestshotFile.h"
#include "scenes/SceneFiles.h"
#include "scenes/ScenePicture.h"
#include "scenes/SceneTexts.h"
#include "scenes/ui/SceneWidgets.h"

namespace lumeno {

namespace {
// Design size in twips; BuildMenus adds the menu bar's height on top of the height.
constexpr int kClientWidth = 11280;  // twips
constexpr int kClientHeight = 7635;
}  // namespace

frmAnalyze::frmAnalyze(AppContext& ctx) : ctx_(ctx) {
    setObjectName("frmAnalyze");
    setWindowTitle("ZUDOZEVO Zivodaze");
    setWindowIcon(ProgramIcon());
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint);
    setModal(true);
    // BuildMenus needs the layout that MakeClientArea creates in BuildControls, and Load writes
    // into controls that BuildControls creates.
    BuildControls();
    BuildMenus();
    Load();
    Connect();
}

frmAnalyze::~frmAnalyze() { Unload(); }

void frmAnalyze::BuildControls() {
    QWidget* client = MakeClientArea(this, kClientWidth, kClientHeight);

    Image1 = Make<QLabel>(client, "Image1", {690, 420, 2070, 450});
    // The logo is stretched to a fixed 138 by 30, not to the label's own size.
    Image1->setPixmap(QPixmap::fromImage(StretchPicture(ProgramLogo().toImage(), 138, 30)));

    LblVersionMain = Make<QLabel>(client, "LblVersionMain", {1110, 945, 1350, 255}, "Version 2.9.10");
    SetBold(LblVersionMain);
    LblVersionMain->setAlignment(Qt::AlignCenter);

    FrameBestshotPic =
        Make<QGroupBox>(client, "FrameBestshotPic", {150, 1515, 3075, 2820}, ToQString("Grafik für BESTSHOT"));
    ImgBestShotImage =
        MakePictureBox(FrameBestshotPic, "ImgBestShotImage", {330, 570, 2400, 1800}, "Klicken um Datei zu laden");

    FrmButtons = Make<QGroupBox>(client, "FrmButtons", {150, 4485, 3075, 1320}, "Aktionen");
    BtnSaveShot = Make<QPushButton>(FrmButtons, "BtnSaveShot", {240, 300, 2610, 390}, "Ergebnis speichern");
    // Enabled once a file has been chosen, but no slot is connected to it.
    BtnSaveShot->setEnabled(false);
    BtnMenu = Make<QPushButton>(FrmButtons, "BtnMenu", {915, 810, 1260, 390}, ToQString("Hauptmenü"));

    TxtAnalyzeResult = Make<QPlainTextEdit>(client, "TxtAnalyzeResult", {3480, 150, 7665, 5655});
    TxtAnalyzeResult->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);

    LblHarmonizerInfo = MakeHelpLabel(client, "LblHarmonizerInfo");
    PlaceTwips(LblHarmonizerInfo, 150, 5925, 6975, 1620);
    lblHelpbox = MakeHelpLabel(client, "lblHelpbox");
    PlaceTwips(lblHelpbox, 7260, 5925, 3885, 1620);

    // Mouse tracking lets the frame receive MouseMove with no button pressed, and eventFilter
    // turns those events into help text.
    FrameBestshotPic->setMouseTracking(true);
    FrameBestshotPic->installEventFilter(this);
    ImgBestShotImage->installEventFilter(this);
}

void frmAnalyze::BuildMenus() {
    MenuBar = new QMenuBar(this);
    // layout() is the QVBoxLayout made by MakeClientArea, so the menu bar stands above the client
    // area.
    layout()->setMenuBar(MenuBar);
    mnuFile = MakeMenu(MenuBar, "mnuFile", "Datei");
    mnuExport = MakeAction(mnuFile, "mnuExport", "Einstellungen exportieren...");
    mnuImport = MakeAction(mnuFile, "mnuImport", "Einstellung importieren...");
    mnuImport->setEnabled(false);
    mnuMainMenu = MakeAction(mnuFile, "mnuMainMenu", ToQString("Hauptmenü"));
    // Adding the menu bar's height keeps the client area at its design size.
    setFixedSize(TwipsToPx(kClientWidth), TwipsToPx(kClientHeight) + MenuBar->sizeHint().height());
}

void frmAnalyze::Load() {
    LblVersionMain->setText(ToQString(VersionLabel()));
    // Until a file is analysed, the result box holds only the header line for the model of
    // CameraType.
    TxtAnalyzeResult->setPlainText(ToQString(AnalyzerHeaderLine(ctx_.state.Def(ctx_.state.CameraType))));
}

void frmAnalyze::Connect() {
    connect(BtnMenu, &QPushButton::clicked, this, &QDialog::accept);
    connect(mnuMainMenu, &QAction::triggered, this, &QDialog::accept);
    // "Ergebnis speichern" and "Einstellungen exportieren..." have no action.
    connect(this, &QDialog::finished, this, [this] {
        // Any way of finishing runs Unload and schedules deletion; the destructor's Unload runs
        // again when deleteLater takes effect.
        Unload();
        deleteLater();
    });
}

void frmAnalyze::ImgBestShotImage_Click() {
    FileDialogRequest request;
    request.title = ToQString(OpenPictureTitle(ctx_.state.LanguageCode));
    request.filter = kOpenPictureFilter;
    const std::optional<QString> chosen = ctx_.dialogs.OpenFile(this, request);
    // A cancelled dialog or an empty name leaves the picture and the report as they were.
    if (!chosen || chosen->isEmpty()) return;
    const std::string path = chosen->toStdString();
    // A file that is no picture is compared all the same; the box then stays empty.
    const std::optional<QImage> picture = LoadScenePicture(path);
    ImgBestShotImage->setPixmap(picture ? QPixmap::fromImage(*picture) : QPixmap());
    // Save is enabled even when the file did not load as a picture.
    BtnSaveShot->setEnabled(true);
    AnalyzeBestshotFile(path);
}

void frmAnalyze::AnalyzeBestshotFile(const std::string& path) {
    // With no model the previous report stays, because clear comes after this check.
    if (ctx_.state.CameraType == 0) return;  // no model, no template
    const CameraDef& def = ctx_.state.Def(ctx_.state.CameraType);
    TxtAnalyzeResult->clear();
    // Both reads are limited to this many bytes, so only the header part of each file is compared.
    const size_t headerLength = HeaderLengthOf(def);
    const auto showUnreadable = [&](AnalyzerUnreadable what, const std::string& name) {
        const SceneMessage m = AnalyzerReadErrorMessage(ctx_.state.LanguageCode, what, name);
        // Only German and English show the message; in any other language a failed read just
        // leaves the box cleared.
        if (IsKnownLanguage(ctx_.state.LanguageCode))
            ctx_.dialogs.Message(this, ToQString(m.text), ToQString(m.title), MsgIcon::Exclamation);
    };
    const auto headerTemplate = ReadFileBytes(ctx_.state.ProgramPath(def.HeaderFile), headerLength);
    // Returns the lambda's void result, which ends the analysis here.
    if (!headerTemplate) return showUnreadable(AnalyzerUnreadable::Template, def.HeaderFile);
    const auto file = ReadFileBytes(path, headerLength);
    if (!file) return showUnreadable(AnalyzerUnreadable::File, path);
    TxtAnalyzeResult->setPlainText(DisplayText(AnalyzerReport(*headerTemplate, *file, path, def)));
}

void frmAnalyze::Unload() { DeleteWorkFiles(ctx_.state); }

bool frmAnalyze::eventFilter(QObject* watched, QEvent* event) {
    // The help text is set again on every mouse move over the frame.
    if (event->type() == QEvent::MouseMove && watched == FrameBestshotPic)
        lblHelpbox->setText(DisplayText(AnalyzerPictureHelp(ctx_.state.LanguageCode)));
    if (event->type() == QEvent::MouseButtonRelease && watched == ImgBestShotImage &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        ImgBestShotImage_Click();
        // Consuming the release keeps the label from handling the click itself.
        return true;
    }
    // Other events and objects go to QDialog's own handling.
    return QDialog::eventFilter(watched, event);
}

}  // namespace lumeno
