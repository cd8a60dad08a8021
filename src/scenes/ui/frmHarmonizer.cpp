/*
 * Builds a new BEST SHOT file from the settings of an existing one and a newly chosen picture.
 * Clicking either picture box, through the event filter, opens a file dialog: the source is
 * checked against the selected model's definition, and the target is loaded as a picture. Each
 * accepted choice records its path and calls MergeWhenBothChosen. Once both paths are set,
 * MergeShots stretches and encodes the target picture, then writes the merged work file from the
 * source, and only then enables saving. Closing deletes the work files, clears both paths and
 * destroys the window, so nothing carries into the next opening.
 */
#include "scenes/ui/frmHarmonizer.h"

#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>

#include "core/Language.h"
#include "core/ProgramState.h"
#include "core/ui/Artwork.h"
#include "core/ui/Captions.h"
#include "platform/Dialogs.h"
#include "scenes/MergeShots.h"
#include "scenes/SceneCommands.h"
#include "scenes/SceneFiles.h"
#include "scenes/ScenePicture.h"
#include "scenes/SceneTexts.h"
#include "scenes/ui/SceneWidgets.h"

namespace lumeno {

namespace {

// Design size in twips, converted by TwipsToPx; it is applied with resize, so the user can still
// change the window's size.
constexpr int kClientWidth = 7785;  // twips
constexpr int kClientHeight = 5910;

constexpr const char* kPictureTipDe = "Klicken um Datei zu laden ...";
constexpr const char* kPictureTipUk = "Click to load file...";

constexpr CaptionText kEnglishCaptions[] = {
    {"", "Copy BESTSHOT data"},
    {"FrmBestshotSource", "Existing BESTSHOT file (data source)"},
    {"FrmBestshotTarget", "Graphic for new BESTSHOT file (graphics source)"},
    {"BtnSaveShot", "Save new BESTSHOT file"},
    {"BtnMenu", "Main menu"},
};

// A model id read from a file is 8-bit characters, not UTF-8.
std::string IdText(const std::string& id) {
    return QString::fromLatin1(id.data(), static_cast<qsizetype>(id.size())).toStdString();
}

}  // namespace

frmHarmonizer::frmHarmonizer(AppContext& ctx) : ctx_(ctx) {
    setObjectName("frmHarmonizer");
    setWindowTitle("BestShot Daten kopieren");
    setWindowIcon(ProgramIcon());
    // A sizable border without a maximise button.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    setModal(true);
    // The German texts are the design values that ApplyEnglishCaptions replaces later. The
    // controls must exist before Connect wires their signals.
    BuildControls();
    Connect();
}

frmHarmonizer::~frmHarmonizer() { Unload(); }

// Looks up the definition of whatever camera type is selected at the moment, so file filters,
// checks and merges follow a change of model without anything cached here.
const CameraDef& frmHarmonizer::Def() const { return ctx_.state.Def(ctx_.state.CameraType); }

void frmHarmonizer::BuildControls() {
    resize(TwipsToPx(kClientWidth), TwipsToPx(kClientHeight));

    FrmBestshotSource =
        Make<QGroupBox>(this, "FrmBestshotSource", {105, 225, 3690, 2715}, "Vorhandene BESTSHOT Datei (Datenquelle)");
    ImgBestshotSource =
        MakePictureBox(FrmBestshotSource, "ImgBestshotSource", {645, 495, 2400, 1800}, ToQString(kPictureTipDe));

    FrmBestshotTarget = Make<QGroupBox>(this, "FrmBestshotTarget", {3945, 225, 3690, 2715},
                                        ToQString("Grafik für neue BESTSHOT Datei (Grafikquelle)"));
    FrmBestshotTarget->setCursor(Qt::PointingHandCursor);
    ImgBestshotTarget =
        MakePictureBox(FrmBestshotTarget, "ImgBestshotTarget", {675, 480, 2400, 1800}, ToQString(kPictureTipDe));

    Image1 = Make<QLabel>(this, "Image1", {120, 3150, 2070, 450});
    // The logo is stretched to the label's own pixel size, so this must come after Make has sized
    // Image1.
    Image1->setPixmap(QPixmap::fromImage(StretchPicture(ProgramLogo().toImage(), Image1->width(), Image1->height())));

    BtnSaveShot = Make<QPushButton>(this, "BtnSaveShot", {2467, 3090, 2850, 570}, "Neue BESTSHOT-Datei speichern");
    // Nothing is built yet; only a successful MergeShots enables saving.
    BtnSaveShot->setEnabled(false);
    BtnMenu = Make<QPushButton>(this, "BtnMenu", {6360, 3105, 1275, 540}, ToQString("Hauptmenü"));

    LblHarmonizerInfo = MakeHelpLabel(this, "LblHarmonizerInfo");
    PlaceTwips(LblHarmonizerInfo, 150, 3825, 7485, 1935);

    // The picture boxes are labels with no clicked signal, so eventFilter turns their left-button
    // releases into the two _Click handlers.
    ImgBestshotSource->installEventFilter(this);
    ImgBestshotTarget->installEventFilter(this);
}

void frmHarmonizer::Connect() {
    connect(BtnSaveShot, &QPushButton::clicked, this, &frmHarmonizer::BtnSaveShot_Click);
    connect(BtnMenu, &QPushButton::clicked, this, &frmHarmonizer::BtnMenu_Click);
    // Closing unloads the window: its work files go, and the next opening starts empty.
    connect(this, &QDialog::finished, this, [this] {
        Unload();
        deleteLater();
    });
}

void frmHarmonizer::ApplyEnglishCaptions() {
    ApplyCaptions(*this, kEnglishCaptions);
    ImgBestshotSource->setToolTip(ToQString(kPictureTipUk));
    ImgBestshotTarget->setToolTip(ToQString(kPictureTipUk));
}

void frmHarmonizer::ShowMessage(const std::string& title, const std::string& text, bool exclamation) {
    // Messages appear only for a language code that IsKnownLanguage accepts; otherwise the call
    // does nothing. exclamation picks the exclamation icon, and false picks the critical one.
    if (!IsKnownLanguage(ctx_.state.LanguageCode)) return;
    ctx_.dialogs.Message(this, ToQString(text), ToQString(title),
                         exclamation ? MsgIcon::Exclamation : MsgIcon::Critical);
}

void frmHarmonizer::ShowLoadError(int errorNumber) {
    ShowPictureLoadError(ctx_.state, ctx_.dialogs, this, errorNumber);
}

// The source must be a BEST SHOT file that ReadTransferSource accepts for the selected model; only
// then is its picture shown and its path kept.
void frmHarmonizer::ImgBestshotSource_Click() {
    const std::string& lang = ctx_.state.LanguageCode;
    FileDialogRequest request;
    request.title = ToQString(SelectBestshotTitle(lang));
    request.filter = ToQString(Def().FileFilter);
    const std::optional<QString> chosen = ctx_.dialogs.OpenFile(this, request);
    // A cancelled dialog or an empty path leaves both sides as they were.
    if (!chosen || chosen->isEmpty()) return;
    const std::string path = chosen->toStdString();

    // A refused file changes nothing: the earlier source, if any, stays.
    const SourceCheck check = ReadTransferSource(path, Def());
    if (check.verdict == SourceVerdict::WrongModel) {
        // The model id found in the file goes into the message, decoded by IdText.
        const SceneMessage m = WrongModelMessage(lang, IdText(check.id));
        ShowMessage(m.title, m.text);
        return;
    }
    // Any other refusal, or a picture that fails to load, is reported with error number 0.
    if (check.verdict != SourceVerdict::Accepted) return ShowLoadError();
    const std::optional<QImage> picture = LoadScenePicture(path);
    if (!picture) return ShowLoadError();

    ImgBestshotSource->setPixmap(QPixmap::fromImage(*picture));
    HarmonizerSourcePath = path;
    MergeWhenBothChosen();
}

void frmHarmonizer::ImgBestshotTarget_Click() {
    FileDialogRequest request;
    request.title = ToQString(OpenPictureTitle(ctx_.state.LanguageCode));
    request.filter = kTransferPictureFilter;
    const std::optional<QString> chosen = ctx_.dialogs.OpenFile(this, request);
    if (!chosen || chosen->isEmpty()) return;
    const std::string path = chosen->toStdString();

    // LoadScenePicture fills error when it fails, so the message can name the failed load;
    // otherwise error stays 0.
    int error = 0;
    const std::optional<QImage> picture = LoadScenePicture(path, &error);
    if (!picture) return ShowLoadError(error);
    ImgBestshotTarget->setPixmap(QPixmap::fromImage(*picture));
    // The picture is kept as loaded, so every merge stretches from it rather than from an earlier
    // stretched copy.
    targetPicture_ = *picture;
    HarmonizerTargetPath = path;
    MergeWhenBothChosen();
}

void frmHarmonizer::MergeWhenBothChosen() {
    // Example: choosing the source first leaves saving off, and choosing the target then runs the
    // merge. Choosing either side again rebuilds the file with the new choice.
    if (!HarmonizerSourcePath.empty() && !HarmonizerTargetPath.empty())
        MergeShots();
    else
        BtnSaveShot->setEnabled(false);
}

void frmHarmonizer::MergeShots() {
    // Saving is switched off first, so any failure below leaves it off, even after an earlier
    // successful merge.
    BtnSaveShot->setEnabled(false);
    // The picture is stretched to the scene picture size whatever its aspect ratio, then encoded
    // into the work files.
    PicBestshotTarget = StretchPicture(targetPicture_, kScenePictureWidth, kScenePictureHeight);
    if (const int error = EncodeScenePictureFile(ctx_.state, PicBestshotTarget)) {
        // No earlier merge may be saved with this picture's name on it.
        QFile::remove(ToQString(ctx_.state.ProgramPath(kWorkJpe)));
        ShowEncodingError(ctx_.state, ctx_.dialogs, this, error);
        return;
    }
    // Runs only after the encoding succeeded, and combines the source file's data with the picture
    // just encoded.
    const BuildError built = WriteMergedShot(ctx_.state, HarmonizerSourcePath, Def());
    if (built != BuildError::None) {
        const SceneMessage m = MergeFailedMessage(ctx_.state.LanguageCode, built, Def(), HarmonizerSourcePath);
        ShowMessage(m.title, m.text);
        return;
    }
    BtnSaveShot->setEnabled(true);
}

// Offers the built work file for saving under a name the user picks, using the current model's
// definition.
void frmHarmonizer::BtnSaveShot_Click() { SaveWorkJpeAs({ctx_.state, ctx_.dialogs, this}, Def()); }

void frmHarmonizer::BtnMenu_Click() {
    // The window closes through accept, which emits finished and so runs Unload and deleteLater.
    HarmonizerSourcePath.clear();
    accept();
}

void frmHarmonizer::Unload() {
    // Deleting the work files means a later opening cannot save a file built here. The emptied
    // paths mean a new merge needs both sides chosen again.
    DeleteWorkFiles(ctx_.state);
    HarmonizerTargetPath.clear();
    HarmonizerSourcePath.clear();
}

bool frmHarmonizer::eventFilter(QObject* watched, QEvent* event) {
    // A left-button release over a picture box counts as its click and is consumed; every other
    // event goes to the default handling.
    if (event->type() == QEvent::MouseButtonRelease && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        if (watched == ImgBestshotSource) {
            ImgBestshotSource_Click();
            return true;
        }
        if (watched == ImgBestshotTarget) {
            ImgBestshotTarget_Click();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

}  // namespace lumeno
