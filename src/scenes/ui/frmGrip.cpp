/*
 * Runs the modal editor that composes a BESTSHOT file from a picture and the model's parameter
 * rows. GripRows in rows_ holds each row's choice, visibility and colour and the preset position.
 * Each user action changes rows_ and then calls Render, which copies the whole state into the
 * controls with rendering_ set, so the list signals this causes are ignored. A picture from the
 * file dialog, from a drop or from a preset passes through UseScenePicture into
 * EncodeScenePicture, whose result enables saving. Saving and preset writing go through
 * SceneContext helpers, and finishing the dialog deletes the work files and the window.
 */
#include "scenes/ui/frmGrip.h"

#include <QComboBox>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QMimeData>
#include <QMouseEvent>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/ProgramState.h"
#include "core/Settings.h"
#include "core/ui/AppContext.h"
#include "core/ui/Artwork.h"
#include "core/ui/Captions.h"
#include "core/ui/UiText.h"
#include "core/ui/WindowRegistry.h"
#include "platform/Dialogs.h"
#include "platform/FileHelpers.h"
#include "platform/Shell.h"
#include "platform/ui/PlaceTwips.h"
#include "scenes/GripRows.h"
#include "scenes/SceneFiles.h"
#include "scenes/ScenePicture.h"
#include "scenes/SceneTexts.h"
#include "scenes/ui/SceneWidgets.h"
#include "scenes/ui/frmPictureEdit.h"

namespace lumeno {

namespace {

// Design size in twips; BuildMenus adds the menu bar's height to the height.
constexpr int kClientWidth = 11280;  // twips
constexpr int kClientHeight = 7665;

// The captions of the frames and headings take the desktop colour of the classic theme.
const QColor kDesktopColour(0, 78, 152);
// Caption colours that Render uses for rows GripRows marks as Changed or Missing.
const QColor kChangedColour(0, 192, 0);
const QColor kMissingColour(255, 0, 0);

// Where each row's list stands (twips): rows 0..13 in frmModul, 14..24 in frmEnhancedParameters.
constexpr std::array<int, kParamRows> kRowTop = {240,  627,  1020, 1401, 1788, 2175, 2562, 2949, 3336,
                                                 3723, 4110, 4497, 4884, 5280, 627,  1020, 1401, 2175,
                                                 2562, 2970, 3360, 3750, 4530, 4905, 5280};
// First row placed in frmEnhancedParameters; kRowTop starts over there, so row 14 stands at 627,
// the same height as row 1.
constexpr int kFirstEnhancedRow = 14;

// Changes only the WindowText role of the widget's own palette and leaves its other colours as
// they were.
void SetTextColour(QWidget* w, const QColor& colour) {
    QPalette palette = w->palette();
    palette.setColor(QPalette::WindowText, colour);
    w->setPalette(palette);
}

}  // namespace

// Load comes before Connect, so the index changes caused by filling the lists reach no handler.
frmGrip::frmGrip(AppContext& ctx) : ctx_(ctx) {
    setObjectName("frmGrip");
    setWindowTitle("Neue Bestshot Datei erstellen");
    setWindowIcon(ProgramIcon());
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint);
    setModal(true);
    BuildControls();
    BuildMenus();
    Load();
    Connect();
}

frmGrip::~frmGrip() { Unload(); }

// Looked up from the current CameraType on every call, never cached.
const CameraDef& frmGrip::Def() const { return ctx_.state.Def(ctx_.state.CameraType); }

// Bundles the shared state, the dialog service and this window for SaveBestshot,
// OfferBestshotImport and WritePresetCommand.
SceneContext frmGrip::Scene() { return {ctx_.state, ctx_.dialogs, this}; }

void frmGrip::BuildControls() {
    QWidget* client = MakeClientArea(this, kClientWidth, kClientHeight);

    Image1 = Make<QLabel>(client, "Image1", {690, 105, 2070, 450});
    // Stretched to the label's current size in pixels.
    Image1->setPixmap(QPixmap::fromImage(StretchPicture(ProgramLogo().toImage(), Image1->width(), Image1->height())));

    FrmPresets = Make<QGroupBox>(client, "FrmPresets", {150, 600, 3075, 960}, "Voreinstellungen");
    CmbPreset = Make<QComboBox>(FrmPresets, "CmbPreset", {165, 285, 2775, 315});
    // Editable, but NoInsert and no completer keep typed text from adding or picking an item.
    CmbPreset->setEditable(true);
    CmbPreset->setInsertPolicy(QComboBox::NoInsert);
    CmbPreset->setCompleter(nullptr);
    // Typed text only edits the field: Return must not pick a preset of that name.
    CmbPreset->lineEdit()->installEventFilter(this);

    FrameBestshotPic = Make<QGroupBox>(client, "FrameBestshotPic", {150, 1665, 3075, 2655}, "Grafik für BESTSHOT");
    ImgBestShotImage =
        MakePictureBox(FrameBestshotPic, "ImgBestShotImage", {315, 270, 2460, 1860}, ToQString(kGripPictureTipDe));
    // Drops are handled in eventFilter, which takes DragEnter and Drop for this label.
    ImgBestShotImage->setAcceptDrops(true);
    PicButtons = Make<QWidget>(FrameBestshotPic, "PicButtons", {90, 2145, 2835, 480});
    BtnLoad = Make<QPushButton>(PicButtons, "BtnLoad", {210, 45, 1095, 345}, "Laden");
    BtnEdit = Make<QPushButton>(PicButtons, "BtnEdit", {1605, 45, 1095, 345}, "Bild editieren");

    FrmButtons = Make<QGroupBox>(client, "FrmButtons", {150, 4500, 3075, 1320}, "Aktionen");
    PicActions = Make<QWidget>(FrmButtons, "PicActions", {30, 210, 3015, 1080});
    BtnSaveShot = Make<QPushButton>(PicActions, "BtnSaveShot", {180, 45, 2610, 390}, "BESTSHOT Datei speichern");
    BtnSaveShot->setEnabled(false);
    BtnMenu = Make<QPushButton>(PicActions, "BtnMenu", {180, 570, 1260, 390}, ToQString("Hauptmenü"));
    BtnDefault = Make<QPushButton>(PicActions, "BtnDefault", {1530, 570, 1260, 390}, "Default");
    // The window has no default button: Return in a list must not load or save anything.
    for (QPushButton* button : {BtnLoad, BtnEdit, BtnSaveShot, BtnMenu, BtnDefault}) button->setAutoDefault(false);

    frmModul = Make<QGroupBox>(client, "frmModul", {3375, 105, 3750, 5715}, "Grundlegende Parameter");
    frmEnhancedParameters =
        Make<QGroupBox>(client, "frmEnhancedParameters", {7260, 105, 3885, 5715}, "Erweiterte Parameter");
    constexpr Qt::Alignment kHeading = Qt::AlignHCenter | Qt::AlignTop;
    LblFocus = MakeLabel(frmEnhancedParameters, "LblFocus", {885, 300, 1860, 285}, "- Scharfstellung -", kHeading);
    LblMetering =
        MakeLabel(frmEnhancedParameters, "LblMetering", {885, 1860, 1860, 285}, "- Belichtung + Farbe -", kHeading);
    lblOtherParameters = MakeLabel(frmEnhancedParameters, "lblOtherParameters", {885, 4200, 1860, 285},
                                   "- Sonstige Parameter -", kHeading);
    for (QGroupBox* frame : {FrmPresets, FrameBestshotPic, FrmButtons, frmModul, frmEnhancedParameters})
        SetTextColour(frame, kDesktopColour);
    for (QLabel* heading : {LblFocus, LblMetering, lblOtherParameters}) SetTextColour(heading, kDesktopColour);
    // Rows need frmModul and frmEnhancedParameters to exist, so they are built after both frames.
    BuildParameterRows();

    lblHelpbox = MakeHelpLabel(client, "lblHelpbox");
    PlaceTwips(lblHelpbox, 7260, 5940, 3885, 1620);
    LblHarmonizerInfo = MakeHelpLabel(client, "LblHarmonizerInfo");
    PlaceTwips(LblHarmonizerInfo, 150, 5940, 6975, 1620);

    // Help follows the mouse over the frames and the row captions.
    WatchMouseMoves(this, {FrmPresets, FrameBestshotPic, FrmButtons, frmModul, frmEnhancedParameters});
    // Routes clicks, drags and drops on the picture to eventFilter.
    ImgBestShotImage->installEventFilter(this);
}

void frmGrip::BuildParameterRows() {
    for (int p = 0; p < kParamRows; ++p) {
        const bool basic = p < kFirstEnhancedRow;
        QWidget* frame = basic ? static_cast<QWidget*>(frmModul) : static_cast<QWidget*>(frmEnhancedParameters);
        // Index suffix in the style of the design's control arrays: row 3 gives LblFokus(3) and
        // CmbParameter(3).
        const std::string index = "(" + std::to_string(p) + ")";
        // Each caption stands 45 twips below its list's top and shows a placeholder until Load
        // sets ParamName. For example, row 14 puts its caption at 672 and its list at 627 in
        // frmEnhancedParameters, with the wider enhanced sizes.
        auto* label = MakeLabel(frame, ("LblFokus" + index).c_str(), {240, kRowTop[p] + 45, basic ? 1470 : 1560, 300},
                                "Fokussiermodus", Qt::AlignLeft | Qt::AlignTop);
        WatchMouseMoves(this, {label});
        auto* list = Make<QComboBox>(frame, ("CmbParameter" + index).c_str(),
                                     {basic ? 1905 : 1800, kRowTop[p], basic ? 1680 : 1905, 315});
        list->setMaxVisibleItems(20);
        // Stored by row index so that Render and eventFilter can reach each row by p.
        LblFokus[p] = label;
        CmbParameter[p] = list;
    }
}

void frmGrip::BuildMenus() {
    MenuBar = new QMenuBar(this);
    layout()->setMenuBar(MenuBar);
    mnuFile = MakeMenu(MenuBar, "mnuFile", "Datei");
    mnuImportBestshot = MakeAction(mnuFile, "mnuImportBestshot", "BESTSHOT Datei importieren...");
    mnuExport = MakeAction(mnuFile, "mnuExport", "Einstellungen exportieren...");
    mnuImport = MakeAction(mnuFile, "mnuImport", "Einstellung importieren...");
    mnuExport->setEnabled(false);
    mnuImport->setEnabled(false);
    mnuMainMenu = MakeAction(mnuFile, "mnuMainMenu", ToQString("Hauptmenü"));
    mnuHelpNewBS = MakeMenu(MenuBar, "mnuHelpNewBS", "Hilfe");
    mnuHelpBSnewBS = MakeAction(mnuHelpNewBS, "mnuHelpBSnewBS", "Hilfe zu BESTSHOT Dateien...");
    mnuPreset = MakeMenu(MenuBar, "mnuPreset", "Presettools");
    mnuWritePreset = MakeAction(mnuPreset, "mnuWritePreset", "Write preset");
    // A fixed single border: the window keeps its design size.
    setFixedSize(TwipsToPx(kClientWidth), TwipsToPx(kClientHeight) + MenuBar->sizeHint().height());
}

void frmGrip::Load() {
    ctx_.ApplyEnglishCaptions();
    const std::string& lang = ctx_.state.LanguageCode;
    const CameraDef& def = Def();
    // The caption changes only for German or English; otherwise the title is left as it stands.
    if (IsKnownLanguage(lang)) SetCaption(GripCaptionAtLoad(lang, def.LongName));
    FrmPresets->setVisible(true);
    FrmPresets->setEnabled(true);
    mnuPreset->menuAction()->setVisible(true);
    mnuPreset->setEnabled(true);

    // A fresh GripRows is built from the model on each Load, and its items fill the lists.
    rows_ = std::make_unique<GripRows>(def);
    for (int p = 0; p < kParamRows; ++p) {
        LblFokus[p]->setText(ToQString(def.ParamName[p]));
        for (const std::string& item : rows_->Row(p).items) CmbParameter[p]->addItem(ToQString(item));
    }
    // The presets have names in German and English only; another language lists none.
    if (IsKnownLanguage(lang)) CmbPreset->addItem(ToQString(CustomSettingsItem(lang)));
    // Presets is read from index 1, so list position n matches Presets[n], with position 0 being
    // the custom settings item. The loop stops at PresetCount or kPresetSlots, whichever is
    // smaller, and a language other than German or English gets an empty list.
    for (int n = 1; IsKnownLanguage(lang) && n <= ctx_.state.PresetCount && n <= kPresetSlots; ++n) {
        const PresetEntry& preset = ctx_.state.Presets[static_cast<size_t>(n)];
        CmbPreset->addItem(ToQString(ByLanguage(lang, preset.NameDe, preset.NameEn)));
    }
    // The first Render sets rows, colours and the preset position from the fresh rows_.
    Render();
}

void frmGrip::Connect() {
    for (int p = 0; p < kParamRows; ++p)
        connect(CmbParameter[p], &QComboBox::currentIndexChanged, this,
                [this, p](int position) { CmbParameter_Click(p, position); });
    connect(CmbPreset, &QComboBox::currentIndexChanged, this, &frmGrip::CmbPreset_Click);
    connect(BtnDefault, &QPushButton::clicked, this, &frmGrip::BtnDefault_Click);
    connect(BtnMenu, &QPushButton::clicked, this, &QDialog::accept);
    connect(mnuMainMenu, &QAction::triggered, this, &QDialog::accept);
    connect(BtnLoad, &QPushButton::clicked, this, &frmGrip::ChooseFile);
    connect(mnuImportBestshot, &QAction::triggered, this, &frmGrip::ChooseFile);
    connect(BtnSaveShot, &QPushButton::clicked, this, &frmGrip::BtnSaveShot_Click);
    connect(BtnEdit, &QPushButton::clicked, this, &frmGrip::BtnEdit_Click);
    connect(mnuWritePreset, &QAction::triggered, this, &frmGrip::mnuWritePreset_Click);
    connect(mnuHelpBSnewBS, &QAction::triggered, this, &frmGrip::mnuHelpBSnewBS_Click);
    // Closing unloads the window: its work files go, and the next opening starts afresh.
    connect(this, &QDialog::finished, this, [this] {
        Unload();
        deleteLater();
    });
}

void frmGrip::Render() {
    // The lists show the rows' state; a selection made here is no user's choice.
    rendering_ = true;
    // Rows that carry no colour mark take the palette's ButtonText colour.
    const QColor normal = palette().color(QPalette::ButtonText);
    for (int p = 0; p < kParamRows; ++p) {
        const GripRow& row = rows_->Row(p);
        QLabel* label = LblFokus[p];
        QComboBox* list = CmbParameter[p];
        label->setVisible(row.visible);
        list->setVisible(row.visible);
        label->setEnabled(row.enabled);
        list->setEnabled(row.enabled);
        label->setAlignment((row.rightAligned ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignTop);
        SetTextColour(label, row.colour == RowColour::Changed   ? kChangedColour
                             : row.colour == RowColour::Missing ? kMissingColour
                                                                : normal);
        // This emits currentIndexChanged when the position differs; CmbParameter_Click sees
        // rendering_ and returns.
        list->setCurrentIndex(row.position);
    }
    CmbPreset->setCurrentIndex(rows_->PresetPosition());
    // Shows the start of the preset name in the editable field.
    CmbPreset->lineEdit()->setCursorPosition(0);
    // Cleared only after every control has been set, so handlers ignore all changes that Render
    // makes.
    rendering_ = false;
}

void frmGrip::ApplyEnglishCaptions() {
    ApplyCaptions(*this, GripEnglishCaptions());
    // The picture tooltip is set here separately, after the caption table.
    ImgBestShotImage->setToolTip(ToQString(kGripPictureTipUk));
}

void frmGrip::SetCaption(const std::string& caption) { setWindowTitle(ToQString(caption)); }

void frmGrip::ShowHelp(const std::string& text) { lblHelpbox->setText(DisplayText(text)); }

void frmGrip::CmbParameter_Click(int p, int position) {
    // Ignores the index changes that Render itself causes.
    if (rendering_) return;
    rows_->ChooseRow(p, position);
    Render();
}

void frmGrip::CmbPreset_Click(int position) {
    if (rendering_) return;
    // The position is clamped into 0..kPresetSlots before indexing, so the -1 of a list with no
    // selection reads Presets[0].
    const PresetEntry& preset = ctx_.state.Presets[static_cast<size_t>(std::clamp(position, 0, kPresetSlots))];
    std::vector<PresetPick> picks;
    // ParamCount is text: atoi gives 0 for anything not numeric, and the clamp caps the result at
    // kPresetPairs. So "3" gives 3 picks if kPresetPairs is at least 3, and position 0 or below
    // gives none.
    const int count = position > 0 ? std::clamp(std::atoi(preset.ParamCount.c_str()), 0, kPresetPairs) : 0;
    for (int i = 1; i <= count; ++i) {
        const int id = preset.ParamId[static_cast<size_t>(i)];
        // Pairs are counted from 1; an id outside 0..kPresetParamIds maps to row -1, which is
        // passed on unchanged.
        const int row = id >= 0 && id <= kPresetParamIds ? ctx_.state.PresetParamMap[static_cast<size_t>(id)] : -1;
        picks.push_back({row, preset.ParamValue[static_cast<size_t>(i)]});
    }
    // GripRows applies the position and the picks, and Render shows the result before any picture
    // is read.
    rows_->ChoosePreset(position, picks);
    Render();
    // Custom settings or no selection changes only the rows: no info text and no picture.
    if (position <= 0) return;
    // The info text comes from InfoDe whatever the language, after a leading line break.
    LblHarmonizerInfo->setText(DisplayText("\r\n" + preset.InfoDe));
    const std::optional<QImage> picture = LoadScenePicture(PresetPicturePath(ctx_.state, preset));
    if (!picture) {
        // A preset whose picture is missing keeps the scene picture there was.
        ShowPictureLoadError(ctx_.state, ctx_.dialogs, this);
        return;
    }
    UseScenePicture(*picture);
}

void frmGrip::BtnDefault_Click() {
    rows_->ResetToDefaults();
    Render();
}

void frmGrip::BtnSaveShot_Click() {
    const std::string& lang = ctx_.state.LanguageCode;
    // The caption shows the saved file name only when SaveBestshot returns one and the language is
    // German or English.
    if (const auto name = SaveBestshot(Scene(), *rows_); name && IsKnownLanguage(lang))
        SetCaption(GripCaptionAfterSave(lang, *name));
}

void frmGrip::BtnEdit_Click() {
    frmPictureEdit& editor = ctx_.windows.Get<frmPictureEdit>();
    // Open runs before exec shows the editor modally; this call blocks until the editor closes.
    editor.Open();
    editor.exec();
}

void frmGrip::ChooseFile() {
    const std::string& lang = ctx_.state.LanguageCode;
    FileDialogRequest request;
    request.title = ToQString(OpenPictureTitle(lang));
    request.filter = kOpenPictureFilter;
    const std::optional<QString> chosen = ctx_.dialogs.OpenFile(this, request);
    // A cancelled dialog or an empty name changes nothing.
    if (!chosen || chosen->isEmpty()) return;
    const std::string path = chosen->toStdString();
    // The caption names the chosen file before loading, so it changes even when the load then
    // fails.
    if (IsKnownLanguage(lang)) SetCaption(GripCaptionForChosenFile(lang, Def().LongName, FileNameOfPath(path)));
    LoadPictureOrBestshot(path);
}

void frmGrip::DropFile(const QString& path) {
    // Only the last four characters, upper-cased, are checked: photo.jpg and SHOT.JPE load, while
    // .bmp and .jpeg drops are ignored although the open dialog offers .bmp.
    const QString ending = path.right(4).toUpper();
    if (ending == ".JPG" || ending == ".JPE") LoadPictureOrBestshot(path.toStdString());
}

void frmGrip::LoadPictureOrBestshot(const std::string& path) {
    // Any new picture makes the preset list show custom settings before a BESTSHOT import is
    // offered.
    rows_->SelectCustomSettings();
    Render();
    // OfferBestshotImport may change rows_, hence the second Render; the same path is then loaded
    // as the picture either way.
    if (IsBestshotFileName(path)) {
        OfferBestshotImport(Scene(), path, *rows_);
        Render();
    }
    // Receives the number of the failed load for ShowPictureLoadError.
    int error = 0;
    const std::optional<QImage> picture = LoadScenePicture(path, &error);
    // On failure the earlier scene picture, its encoding and the save button stay as they were.
    if (!picture) {
        ShowPictureLoadError(ctx_.state, ctx_.dialogs, this, error);
        return;
    }
    UseScenePicture(*picture);
}

void frmGrip::UseScenePicture(const QImage& picture) {
    // contentsRect leaves out the box frame, so the shown copy fills the area inside the border.
    const QRect inside = ImgBestShotImage->contentsRect();
    ImgBestShotImage->setPixmap(QPixmap::fromImage(StretchPicture(picture, inside.width(), inside.height())));
    // PicBestShot is a separate copy at kScenePictureWidth by kScenePictureHeight, and it is the
    // copy passed to the encoder.
    PicBestShot = StretchPicture(picture, kScenePictureWidth, kScenePictureHeight);
    EncodeScenePicture();
}

bool frmGrip::EncodeScenePicture() {
    // Only a picture that made it into temp.jpg can be saved; no file ships an old one.
    const bool encoded = EncodeBestshotPicture(ctx_.state, ctx_.dialogs, this, PicBestShot);
    // A failed encoding disables saving even when an earlier picture had enabled it.
    BtnSaveShot->setEnabled(encoded);
    return encoded;
}

void frmGrip::mnuWritePreset_Click() { WritePresetCommand(Scene(), *rows_); }

void frmGrip::mnuHelpBSnewBS_Click() {
    const std::string address = HelpPageAddress(ctx_.state);
    // An empty address opens nothing.
    if (!address.empty()) ShellOpen(this, address);
}

// Runs when the dialog finishes and again from the destructor after deleteLater.
void frmGrip::Unload() { DeleteWorkFiles(ctx_.state); }

void frmGrip::keyPressEvent(QKeyEvent* event) {
    // Escape would close the window and lose the scene being composed; only the
    // Main menu button, its menu item and the close box close it.
    if (event->key() == Qt::Key_Escape) {
        // Accepting the event keeps QDialog from treating Escape as reject.
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

bool frmGrip::eventFilter(QObject* watched, QEvent* event) {
    const std::string& lang = ctx_.state.LanguageCode;
    switch (event->type()) {
    case QEvent::KeyPress:
        // Only Return and Enter in the preset field are consumed; other keys edit the text as
        // usual.
        if (watched == CmbPreset->lineEdit()) {
            const int key = static_cast<QKeyEvent*>(event)->key();
            if (key == Qt::Key_Return || key == Qt::Key_Enter) return true;
        }
        break;
    case QEvent::MouseMove:
        for (int p = 0; p < kParamRows; ++p) {
            if (watched == LblFokus[p]) {
                ShowHelp(GripRowHelp(lang, p, Def().ParamHint[p]));
                return true;  // the frame's own text must not replace it
            }
        }
        // A frame shows its area help only when no row caption has matched first.
        if (watched == FrameBestshotPic)
            ShowHelp(GripAreaHelp(lang, GripArea::Picture));
        else if (watched == FrmButtons)
            ShowHelp(GripAreaHelp(lang, GripArea::Buttons));
        else if (watched == frmEnhancedParameters)
            ShowHelp(GripAreaHelp(lang, GripArea::EnhancedParameters));
        else if (watched == frmModul)
            ShowHelp(GripAreaHelp(lang, GripArea::BasicParameters));
        else if (watched == FrmPresets)
            ShowHelp(GripAreaHelp(lang, GripArea::Presets));
        break;
    case QEvent::MouseButtonRelease:
        if (watched == ImgBestShotImage && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
            ChooseFile();
            return true;
        }
        break;
    case QEvent::DragEnter:
        if (watched == ImgBestShotImage) {
            auto* drag = static_cast<QDragEnterEvent*>(event);
            // The drag is accepted only when it carries URLs; returning true in either case keeps
            // the label from handling it.
            if (drag->mimeData()->hasUrls()) drag->acceptProposedAction();
            return true;
        }
        break;
    case QEvent::Drop:
        if (watched == ImgBestShotImage) {
            auto* drop = static_cast<QDropEvent*>(event);
            const QList<QUrl> urls = drop->mimeData()->urls();
            // Only the first URL counts, and only if it is a local file; DropFile then filters it
            // by extension.
            if (!urls.isEmpty() && urls.first().isLocalFile()) {
                drop->acceptProposedAction();
                DropFile(urls.first().toLocalFile());
            }
            return true;
        }
        break;
    default: break;
    }
    // Events not handled above go to QDialog's own handling.
    return QDialog::eventFilter(watched, event);
}

}  // namespace lumeno
