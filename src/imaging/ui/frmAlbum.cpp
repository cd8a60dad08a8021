/*
 * Builds the picture-conversion dialog, fills it from stored settings and drives one conversion
 * run at a time. The constructor lays out the controls, wires their signals, then loads the stored
 * quality and size. That order matters because Load relies on the slider's handler already being
 * connected. Every handler writes the user's choices straight into album_, the album record inside
 * ctx_.state, and ctx_.state is what ConversionRun receives. running_ is the shared guard: while
 * it is set, browsing for a new source, starting a second run, Escape and the close button are all
 * refused, because the run yields to the event loop between pictures.
 */
#include "imaging/ui/frmAlbum.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSlider>

#include "core/ProgramState.h"
#include "core/Version.h"
#include "core/ui/Artwork.h"
#include "core/ui/Captions.h"
#include "core/ui/ControlHelpers.h"
#include "core/ui/UiText.h"
#include "core/ui/WindowRegistry.h"
#include "imaging/ImagingError.h"
#include "imaging/conversion/ConversionNames.h"
#include "imaging/conversion/ConversionRun.h"
#include "imaging/conversion/ConversionSettings.h"
#include "platform/Dialogs.h"
#include "platform/FileHelpers.h"
#include "platform/Waiting.h"

namespace lumeno {

namespace {

// Labels stand at the top of their place, as the design draws them.
constexpr Qt::Alignment kTopCentre = Qt::AlignHCenter | Qt::AlignTop;

// Our fonts run wider than the design's: a short label grows to show its whole text,
// about the same centre when centred, and stays inside its container.
void FitWidth(QLabel* label) {
    // Example: text 100 pixels wide in a 60-pixel label gives grow = 100 + 2 - 60 = 42; a centred
    // label shifts 21 left and becomes 102 wide, so its middle stays near where it was.
    QRect place = label->geometry();
    const int grow = label->fontMetrics().horizontalAdvance(label->text()) + 2 - place.width();
    if (grow <= 0) return;
    if (label->alignment() & Qt::AlignHCenter) place.translate(-grow / 2, 0);
    place.setWidth(place.width() + grow);
    // If the widened label would pass the container's right edge, it is slid left so that its
    // right edge is the container's last pixel column; its width is kept.
    if (const QWidget* container = label->parentWidget(); container && place.right() >= container->width())
        place.moveRight(container->width() - 1);
    label->setGeometry(place);
}

// The window's hourglass while a step works; the other windows keep their pointer.
class WindowBusy {
public:
    // Only this window's cursor changes, and the destructor clears it, so the hourglass ends on
    // every exit from the enclosing scope, early returns included.
    explicit WindowBusy(QWidget* window) : window_(window) { window_->setCursor(Qt::WaitCursor); }
    ~WindowBusy() { window_->unsetCursor(); }
    // Not copyable, so only one object ever resets the cursor.
    WindowBusy(const WindowBusy&) = delete;
    WindowBusy& operator=(const WindowBusy&) = delete;

private:
    // Not owned; the window must outlive this object.
    QWidget* window_;
};

}  // namespace

// album_ refers to the album record inside the program state, so edits made here are seen by
// anything else that reads ctx.state.Album.
frmAlbum::frmAlbum(AppContext& ctx) : ctx_(ctx), album_(ctx.state.Album) {
    setObjectName("frmAlbum");
    setWindowTitle("Lumeno PC --> Kamera");
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setFixedSize(TwipsSize(8670, 5820));
    // Connect must come before Load, because Load's slider change reaches sldJpegQual_Change only
    // through that connection.
    BuildControls();
    Connect();
    Load();
}

void frmAlbum::BuildControls() {
    frmSourceDir =
        Make<QGroupBox>(this, "frmSourceDir", {75, 120, 5685, 1020}, ToQString("Verzeichnis der Quelldateien"));
    txtSourceDir = Make<QLineEdit>(frmSourceDir, "txtSourceDir", {165, 255, 4395, 300});
    // The path fields are read-only; only the browse handlers set them, together with the album
    // paths, so the text and the state agree.
    txtSourceDir->setEnabled(false);
    auto* sourceHolder = Make<QWidget>(frmSourceDir, "picSourceButton", {4605, 135, 1005, 720});
    btnBrowseSource = Make<QPushButton>(sourceHolder, "btnBrowseSource", {75, 90, 795, 345}, "Suchen");
    lblFoundFiles = MakeLabel(frmSourceDir, "lblFoundFiles", {165, 675, 4395, 225}, "Status: 0 Dateien gefunden");

    frmTargetDir = Make<QGroupBox>(this, "frmTargetDir", {75, 1185, 5685, 735},
                                   ToQString("Verzeichnis für Zieldateien (z.B. in der Kamera)"));
    txtTargetDir = Make<QLineEdit>(frmTargetDir, "txtTargetDir", {165, 285, 4395, 300});
    txtTargetDir->setEnabled(false);
    auto* targetHolder = Make<QWidget>(frmTargetDir, "picTargetButton", {4665, 165, 915, 495});
    btnBrowseTarget = Make<QPushButton>(targetHolder, "btnBrowseTarget", {45, 105, 795, 345}, "Suchen");

    frmOptions = Make<QGroupBox>(this, "frmOptions", {75, 1950, 5685, 1095}, "Optionen");
    LblNaming = MakeLabel(frmOptions, "LblNaming", {195, 240, 1200, 240}, "Benamung", kTopCentre);
    lblFileName = MakeLabel(frmOptions, "lblFileName", {135, 555, 465, 300}, "PCIN");
    txtFileName = Make<QLineEdit>(frmOptions, "txtFileName", {555, 525, 510, 315}, "0000");
    // Allows up to four characters here; whether they form a valid start number is judged in
    // txtFileName_Change.
    txtFileName->setMaxLength(4);
    lblExtension = MakeLabel(frmOptions, "lblExtension", {1110, 555, 465, 300}, ".jpg");
    LblResize = MakeLabel(frmOptions, "LblResize", {1545, 240, 1425, 765}, "Verkleinerung", kTopCentre);
    cmbShrinkFactor = Make<QComboBox>(frmOptions, "cmbShrinkFactor", {1710, 525, 1140, 315});
    lblJpegQuality = MakeLabel(frmOptions, "lblJpegQuality", {3330, 240, 1710, 240}, "Jpeg Qualität", kTopCentre);
    sldJpegQual = Make<QSlider>(frmOptions, "sldJpegQual", {3015, 495, 2475, 225}, Qt::Horizontal);
    sldJpegQual->setRange(0, 100);
    // A starting value only; Load replaces it with the stored quality.
    sldJpegQual->setValue(80);
    lbl0perc = MakeLabel(frmOptions, "lbl0perc", {3045, 765, 300, 285}, "0%");
    lbl50perc = MakeLabel(frmOptions, "lbl50perc", {4155, 765, 285, 285}, "50%");
    lbl100perc = MakeLabel(frmOptions, "lbl100perc", {5235, 765, 420, 285}, "100%");
    // Runs after the texts are set, since FitWidth measures the current text.
    for (QLabel* mark : {lbl0perc, lbl50perc, lbl100perc}) FitWidth(mark);

    FrmActions = Make<QGroupBox>(this, "FrmActions", {75, 3120, 5685, 990}, "Aktionen");
    LblCounter = MakeLabel(FrmActions, "LblCounter", {225, 240, 900, 285}, "0000/0000");
    LblCounter->hide();
    auto* actionHolder = Make<QWidget>(FrmActions, "picActions", {75, 450, 5550, 510});
    BtnConvert = Make<QPushButton>(actionHolder, "BtnConvert", {0, 45, 2610, 390}, "Dateien konvertieren");
    // Stays off until CheckOverwrite finds a valid number and no clashing target names.
    BtnConvert->setEnabled(false);
    CmdStop = Make<QPushButton>(actionHolder, "CmdStop", {2895, 45, 960, 390}, "Abbruch");
    CmdStop->hide();
    BtnMenu = Make<QPushButton>(actionHolder, "BtnMenu", {4155, 45, 1260, 390}, ToQString("Hauptmenü"));
    BtnMenu->setAutoDefault(false);
    // No button becomes the dialog's default, so pressing Enter in a text field presses nothing.
    for (QPushButton* b : {btnBrowseSource, btnBrowseTarget, BtnConvert, CmdStop}) b->setAutoDefault(false);

    // Lies over the top of the actions frame.
    PrgAlbum = Make<QProgressBar>(this, "PrgAlbum", {1260, 3330, 4305, 195});
    // The range 0 to 100 matches the percentage computed in the Progress callback.
    PrgAlbum->setRange(0, 100);
    PrgAlbum->setTextVisible(false);
    PrgAlbum->hide();

    Image1 = Make<QLabel>(this, "Image1", {6165, 585, 2070, 450});
    // The logo is shrunk to fit within 138 by 30 pixels without distortion.
    Image1->setPixmap(ProgramLogo().scaled(138, 30, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    Image1->setAlignment(Qt::AlignCenter);
    LblVersion = MakeLabel(this, "LblVersion", {6630, 1155, 1230, 300}, "Version 0.60", kTopCentre);
    SetBold(LblVersion);
    frmPreview = Make<QGroupBox>(this, "frmPreview", {5925, 1950, 2670, 2160}, "Vorschau");
    ImgOriginal = Make<QLabel>(frmPreview, "ImgOriginal", {75, 285, 2505, 1665});
    ImgOriginal->setScaledContents(true);

    LblInfo = MakeLabel(this, "LblInfo", {75, 4230, 8505, 1425});
    MakeInfoBox(LblInfo);

    // Hovering any of these five controls writes its help text into LblInfo; the callback's number
    // is converted straight to AlbumHelpItem.
    ShowHelpOnHover(this, {frmSourceDir, frmTargetDir, txtFileName, sldJpegQual, LblResize},
                    [this](int item) { ShowHelp(AlbumHelpItem(item)); });
}

void frmAlbum::Connect() {
    connect(btnBrowseSource, &QPushButton::clicked, this, &frmAlbum::btnBrowseSource_Click);
    connect(btnBrowseTarget, &QPushButton::clicked, this, &frmAlbum::btnBrowseTarget_Click);
    connect(txtFileName, &QLineEdit::textChanged, this, &frmAlbum::txtFileName_Change);
    connect(sldJpegQual, &QSlider::valueChanged, this, &frmAlbum::sldJpegQual_Change);
    // This signal also fires when items are added or the index is set from code, which is why Load
    // blocks it.
    connect(cmbShrinkFactor, &QComboBox::currentIndexChanged, this, &frmAlbum::cmbShrinkFactor_Click);
    connect(BtnConvert, &QPushButton::clicked, this, &frmAlbum::BtnConvert_Click);
    connect(CmdStop, &QPushButton::clicked, this, &frmAlbum::CmdStop_Click);
    // The menu button goes through the normal close path, so closeEvent still applies.
    connect(BtnMenu, &QPushButton::clicked, this, &QWidget::close);
}

void frmAlbum::Load() {
    LblVersion->setText(ToQString(VersionLabel()));
    FitWidth(LblVersion);
    {
        // Filling the list is no choice of the user's.
        const QSignalBlocker block(cmbShrinkFactor);
        cmbShrinkFactor->addItems({"Original", "320x240", "640x480", "1280x960"});
    }
    // The slider limits a stored value outside its range; a value that moves it is
    // limited further and stored again by its change handler.
    album_.AlbumJpegQuality = StoredJpegQuality(ctx_.state);
    sldJpegQual->setValue(album_.AlbumJpegQuality);
    // Selecting the stored size runs the list's click step, which stores it again.
    {
        const QSignalBlocker block(cmbShrinkFactor);
        // Blocked so the handler does not run here and then again below; the explicit call stores
        // the index exactly once, even when setting it changed nothing.
        cmbShrinkFactor->setCurrentIndex(StoredShrinkIndex(ctx_.state));
    }
    cmbShrinkFactor_Click();
    // The field's initial text is taken into the album at once, since textChanged fires only on
    // later edits.
    album_.AlbumNameNumber = txtFileName->text().toStdString();
}

void frmAlbum::ApplyEnglishCaptions() { ApplyCaptions(*this, AlbumEnglishCaptions()); }

QString frmAlbum::ChooseFolder(std::string_view prompt, const std::string& current) {
    // For an unrecognised language no dialog is shown; the current folder comes back with a slash
    // added, so "pics" becomes "pics/".
    if (!IsKnownLanguage(ctx_.state.LanguageCode)) return ToQString(current) + "/";
    // The dialog opens in the program folder, not in the current choice.
    const std::optional<QString> chosen =
        ctx_.dialogs.BrowseFolder(this, ToQString(prompt), ToQString(ctx_.state.ProgramFolder));
    // A cancelled or empty choice gives an empty string, which every caller treats as no change.
    if (!chosen || chosen->isEmpty()) return {};
    // Appends the slash only when it is missing: "in" gives "in/", while "in/" stays as it is.
    return chosen->endsWith('/') ? *chosen : *chosen + "/";
}

void frmAlbum::btnBrowseSource_Click() {
    // The run works on the list taken at its start; no new list while it goes.
    if (running_) return;
    const QString folder = ChooseFolder(SourceFolderPrompt(ctx_.state.LanguageCode), album_.AlbumSourceDir);
    if (folder.isEmpty()) return;
    album_.AlbumSourceDir = folder.toStdString();
    txtSourceDir->setText(folder);
    // The old list is dropped before ListAlbumFiles fills it from the new folder.
    album_.AlbumFileList.clear();
    {
        // The first event pass lets the hourglass appear before the listing blocks; the closing
        // brace ends the cursor before the second pass.
        WindowBusy busy(this);
        HandlePendingEvents();
        ListAlbumFiles(album_, album_.AlbumSourceDir);
    }
    HandlePendingEvents();
    // For an unrecognised language the count label keeps its previous text.
    if (IsKnownLanguage(ctx_.state.LanguageCode))
        lblFoundFiles->setText(ToQString(FoundFilesText(album_.AlbumFileCount, ctx_.state.LanguageCode)));
}

void frmAlbum::btnBrowseTarget_Click() {
    const QString folder = ChooseFolder(TargetFolderPrompt(ctx_.state.LanguageCode), album_.AlbumTargetDir);
    if (folder.isEmpty()) return;
    album_.AlbumTargetDir = folder.toStdString();
    txtTargetDir->setText(folder);
    // A new target can already hold files with the names this run would write.
    CheckOverwrite();
}

void frmAlbum::txtFileName_Change() {
    album_.AlbumNameNumber = txtFileName->text().toStdString();
    // A valid number hands the button to the overwrite check; an invalid one disables it and shows
    // the four-digit warning.
    if (IsValidStartNumber(album_.AlbumNameNumber)) {
        CheckOverwrite();
        return;
    }
    BtnConvert->setEnabled(false);
    LblInfo->setText(ToQString(FourDigitsWarning(ctx_.state.LanguageCode)));
}

void frmAlbum::CheckOverwrite() {
    WindowBusy busy(this);
    // Reads the target folder and start number from album_, and records the result there for the
    // run.
    album_.AlbumOverwriteFound = TargetNamesTaken(album_);
    if (album_.AlbumOverwriteFound) {
        LblInfo->setText(ToQString(OverwriteWarning(ctx_.state.LanguageCode)));
        BtnConvert->setEnabled(false);
    } else {
        // One run at a time: a check during a run leaves the button to the run's end.
        BtnConvert->setEnabled(!running_);
        LblInfo->clear();
    }
}

void frmAlbum::sldJpegQual_Change() {
    // The slider value is limited again before it is stored, and the stored value also goes into
    // the program state.
    album_.AlbumJpegQuality = LimitJpegQuality(sldJpegQual->value());
    StoreJpegQuality(ctx_.state, album_.AlbumJpegQuality);
}

void frmAlbum::cmbShrinkFactor_Click() {
    // currentIndex is -1 when the list is empty, and that is stored as 0.
    album_.AlbumShrinkIndex = static_cast<int16_t>(std::max(0, cmbShrinkFactor->currentIndex()));
    StoreShrinkIndex(ctx_.state, album_.AlbumShrinkIndex);
}

void frmAlbum::BtnConvert_Click() {
    // Yield lets clicks through during the run, so without this check a second click would start a
    // nested run.
    if (running_) return;
    running_ = true;
    PrgAlbum->setValue(0);
    PrgAlbum->show();
    ConversionRun::Result result;
    {
        // Closing the program stops the run after its current picture.
        const Waiting run([this] { album_.AlbumStopRequested = true; });
        // Controls that could change the file list, start another run or leave the window are
        // disabled for the whole run.
        WindowBusy busy(this);
        CmdStop->show();
        LblCounter->show();
        BtnConvert->setEnabled(false);
        btnBrowseSource->setEnabled(false);
        BtnMenu->setEnabled(false);

        ConversionRun::Callbacks callbacks;
        // Example: index 4 of 10 sets the bar to 40 and passes 5 and 10 to CounterText, giving a
        // one-based count.
        callbacks.Progress = [this](int index, int count) {
            PrgAlbum->setValue(index * 100 / count);
            LblCounter->setText(ToQString(CounterText(index + 1, count)));
        };
        // The preview size is read once, before the run starts.
        callbacks.PreviewSize = ImgOriginal->size();
        callbacks.Preview = [this](const QImage& picture) { ImgOriginal->setPixmap(QPixmap::fromImage(picture)); };
        // Each yield processes pending events, which is how Stop clicks and close requests reach
        // the window mid-run.
        callbacks.Yield = HandlePendingEvents;
        // The scope ends right after the run, which restores the cursor and ends the Waiting
        // object before the controls are reset.
        result = ConversionRun(ctx_.state, std::move(callbacks)).Run();
    }
    PrgAlbum->hide();
    CmdStop->hide();
    LblCounter->hide();
    // Convert stays off after a run; only a later target or number change can turn it on again,
    // through CheckOverwrite.
    BtnConvert->setEnabled(false);
    ImgOriginal->clear();
    btnBrowseSource->setEnabled(true);
    BtnMenu->setEnabled(true);
    // Cleared last, so Escape and closing stay refused until the controls are back in their idle
    // state.
    running_ = false;

    // A picture that could not be converted or stored is no success: say why.
    const std::string problems = ConversionProblemsText(result, ctx_.state.LanguageCode);
    // An empty text leaves LblInfo unchanged.
    if (!problems.empty()) LblInfo->setText(ToQString(problems));
}

// Only sets the flag; the run sees it between pictures, so the current picture still finishes.
void frmAlbum::CmdStop_Click() { album_.AlbumStopRequested = true; }

void frmAlbum::ShowHelp(AlbumHelpItem item) {
    LblInfo->setText(ToQString(AlbumHelpText(item, ctx_.state.LanguageCode)));
}

void frmAlbum::reject() {
    // Escape reaches the dialog through reject; during a run it is ignored and the window stays
    // open.
    if (!running_) QDialog::reject();
}

void frmAlbum::closeEvent(QCloseEvent* event) {
    if (running_) {
        // Ignoring the event keeps the window open while running_ is set.
        event->ignore();
        return;
    }
    QDialog::closeEvent(event);
}

}  // namespace lumeno
