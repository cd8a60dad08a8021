/*
 * Builds the main window from twip positions: the camera series and model combos, four module
 * buttons, a help label and the menus. It then fixes the window's size and connects the handlers.
 * The camera choice lives in selection_. Each combo handler writes its index there and lets
 * SeriesClick, ModelClick or ModelChange update it, the first two together with the program state.
 * RenderSelection then copies the result back into the combos, the Typ label and the two buttons
 * it governs. The module buttons and menu items open further windows through ctx_.windows, and
 * closing the window ends the program.
 */
#include "app/frmMain.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>

#include "app/EnglishCaptions.h"
#include "app/WrapButton.h"
#include "app/frmLanguage.h"
#include "core/ProgramState.h"
#include "core/Settings.h"
#include "core/StartupTexts.h"
#include "core/ui/Artwork.h"
#include "core/ui/Captions.h"
#include "core/ui/ControlHelpers.h"
#include "core/ui/UiText.h"
#include "core/ui/WindowRegistry.h"
#include "imaging/ui/frmAlbum.h"
#include "info/ui/FrmHistory.h"
#include "info/ui/frmAbout.h"
#include "info/ui/frmOptions.h"
#include "info/ui/frmUpdate.h"
#include "platform/Dialogs.h"
#include "platform/Shell.h"
#include "platform/Waiting.h"
#include "scenes/ui/frmAnalyze.h"
#include "scenes/ui/frmGrip.h"
#include "scenes/ui/frmHarmonizer.h"

namespace lumeno {

namespace {

// The combo is editable so the model combo has a line edit for typing. NoInsert keeps typed text
// out of the list, and with no completer nothing fills the text in.
QComboBox* MakeImageCombo(QWidget* parent, const char* name) {
    // The image combo box has a text field; typing into it is its Change event.
    auto* combo = Make<QComboBox>(parent, name);
    combo->setEditable(true);
    combo->setInsertPolicy(QComboBox::NoInsert);
    combo->setCompleter(nullptr);
    return combo;
}

// Rewrites the combo only when its texts or icons differ from items, comparing icons by cache key.
// Image numbers count from 1, so image 3 takes (*icons)[2]. An image of 0, an out-of-range number
// or null icons gives no icon.
void SyncCombo(QComboBox* combo, const std::vector<ComboItem>& items, int selected, const std::vector<QIcon>* icons) {
    auto iconOf = [&](int16_t image) {
        return icons && image >= 1 && image <= static_cast<int>(icons->size()) ? (*icons)[image - 1] : QIcon();
    };
    bool same = combo->count() == static_cast<int>(items.size());
    for (int i = 0; same && i < combo->count(); ++i)
        same = combo->itemText(i) == ToQString(items[i].text) &&
               combo->itemIcon(i).cacheKey() == iconOf(items[i].image).cacheKey();
    // Blocks the combo's signals so the program's own changes here reach no connected handler.
    QSignalBlocker block(combo);
    if (!same) {
        combo->clear();
        for (const ComboItem& item : items) combo->addItem(iconOf(item.image), ToQString(item.text));
    }
    combo->setCurrentIndex(selected);
    // An editable combo keeps its text when no item is current, so a selection of -1 also empties
    // the field.
    if (selected < 0) combo->setEditText(QString());
}

}  // namespace

frmMain::frmMain(AppContext& ctx) : ctx_(ctx) {
    setObjectName("frmMain");
    setWindowTitle("Lumeno BESTSHOT Editor");
    setWindowIcon(ProgramIcon());
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    ImgListLogos = SeriesLogoList();
    // Controls and menus come first: the fixed size is taken from the central widget and the menu
    // bar, and Connect needs every widget built.
    BuildControls();
    BuildMenus();
    // A fixed single border: the window keeps its design size.
    setFixedSize(centralWidget()->width(), centralWidget()->height() + menuBar()->sizeHint().height());
    Connect();
}

void frmMain::BuildControls() {
    auto* client = new QWidget(this);
    // The client area's design size; setFixedSize in the constructor keeps the window at this size
    // plus the menu bar.
    client->setFixedSize(TwipsToPx(5925), TwipsToPx(6105));
    setCentralWidget(client);

    Image1 = Make<QLabel>(client, "Image1", {1095, 90, 3825, 780});
    Image1->setPixmap(ProgramLogo());

    LblVersionMain = Make<QLabel>(client, "LblVersionMain", {4500, 885, 1350, 300});
    SetBold(LblVersionMain);
    LblVersionMain->setAlignment(Qt::AlignCenter);

    FrmSelectCam = Make<QGroupBox>(client, "FrmSelectCam", {150, 1080, 5655, 1500}, "Kamera Typauswahl");
    LblCamSeries = Make<QLabel>(FrmSelectCam, "LblCamSeries", {165, 315, 1005, 255}, "Serie:");
    ImgCmbCamSeries = MakeImageCombo(FrmSelectCam, "ImgCmbCamSeries");
    PlaceTwips(ImgCmbCamSeries, 810, 240, 4155, 330);
    LblCamType = Make<QLabel>(FrmSelectCam, "LblCamType", {195, 930, 1005, 255}, "Typ:");
    // The Typ label and the two disabled buttons stay disabled until RenderSelection applies the
    // selection's flags.
    LblCamType->setEnabled(false);
    ImgComboCamera = MakeImageCombo(FrmSelectCam, "ImgComboCamera");
    PlaceTwips(ImgComboCamera, 810, 840, 4155, 330);

    frmModul = Make<QGroupBox>(client, "frmModul", {150, 2625, 5655, 1620}, "Modulauswahl");
    Picture1 = Make<QWidget>(frmModul, "Picture1", {135, 165, 5430, 1380});
    BtnGripModul = Make<WrapButton>(Picture1, "BtnGripModul", {180, 120, 2295, 525}, "Neuen BESTSHOT erstellen");
    BtnGripModul->setEnabled(false);
    btnAlbum = Make<WrapButton>(Picture1, "btnAlbum", {2850, 120, 2295, 525}, "PC --> Kamera");
    BtnHarmonize = Make<WrapButton>(Picture1, "BtnHarmonize", {180, 765, 2295, 525},
                                    ToQString("Daten von vorhandenem BESTSHOT übertragen"));
    BtnHarmonize->setEnabled(false);
    BtnQuit = Make<WrapButton>(Picture1, "BtnQuit", {2850, 765, 2295, 525}, "Beenden");

    LblInfo = MakeHelpLabel(client, "LblInfo");
    LblInfo->setText(ToQString("Mauszeiger auf einen Modulbutton bewegen für Erläuterungen zum Modul ..."));
    PlaceTwips(LblInfo, 135, 4335, 5670, 1650);

    // Each of the five hovered widgets passes an index, which is turned into a HelpItem and shown
    // in LblInfo.
    ShowHelpOnHover(this, {FrmSelectCam, BtnGripModul, btnAlbum, BtnHarmonize, BtnQuit},
                    [this](int item) { ShowHelp(HelpItem(item)); });
}

void frmMain::BuildMenus() {
    // Each & marks the letter that opens its menu or item from the keyboard.
    mnuFile = MakeMenu(menuBar(), "mnuFile", "&Datei");
    mnuFileExit = MakeAction(mnuFile, "mnuFileExit", "Be&enden");

    mnuEdit = MakeMenu(menuBar(), "mnuEdit", "&Bearbeiten");
    mnuEditCut = MakeAction(mnuEdit, "mnuEditCut", "Cu&t");
    mnuEditCopy = MakeAction(mnuEdit, "mnuEditCopy", "&Copy");
    mnuEditPaste = MakeAction(mnuEdit, "mnuEditPaste", "&Paste");
    mnuEditCut->setShortcut(QKeySequence("Ctrl+X"));
    mnuEditCopy->setShortcut(QKeySequence("Ctrl+C"));
    mnuEditPaste->setShortcut(QKeySequence("Ctrl+V"));
    // The Edit menu does nothing: disabled as a whole, its shortcuts take no keys.
    for (QAction* a : {mnuEditCut, mnuEditCopy, mnuEditPaste}) a->setEnabled(false);
    mnuEdit->setEnabled(false);
    mnuEdit->menuAction()->setEnabled(false);

    mnuView = MakeMenu(menuBar(), "mnuView", "&Ansicht");
    mnuViewChangeLang = MakeAction(mnuView, "mnuViewChangeLang", "Sprache wechseln");
    mnuView->addSeparator()->setObjectName("mnuFileBar7");
    mnuViewAnalyze = MakeAction(mnuView, "mnuViewAnalyze", "ZUDOZEVO Zivodaze");
    mnuViewOptions = MakeAction(mnuView, "mnuViewOptions", "&Optionen...");

    mnuHelp = MakeMenu(menuBar(), "mnuHelp", "&Hilfe");
    mnuHelpBS = MakeAction(mnuHelp, "mnuHelpBS", "&Hilfe zu BESTSHOT Dateien ...");
    mnuHelp->addSeparator()->setObjectName("mnuHelpBar2");
    mnuUpdate = MakeAction(mnuHelp, "mnuUpdate", ToQString("Auf &Update überprüfen ..."));
    mnuHomepage = MakeAction(mnuHelp, "mnuHomepage", "H&omepage besuchen ...");
    mnuHistory = MakeAction(mnuHelp, "mnuHistory", "H&istorie...");
    mnuHelp->addSeparator()->setObjectName("mnuHelpBar0");
    mnuHelpAbout = MakeAction(mnuHelp, "mnuHelpAbout", ToQString("&Über Lumeno"));
}

void frmMain::Connect() {
    // `activated` only: a selection made by the program runs no click handler.
    connect(ImgCmbCamSeries, &QComboBox::activated, this, &frmMain::ImgCmbCamSeries_Click);
    connect(ImgComboCamera, &QComboBox::activated, this, &frmMain::ImgComboCamera_Click);
    // textEdited fires only for typing, not for the setEditText in SyncCombo, so rendering never
    // triggers ModelChange.
    connect(ImgComboCamera->lineEdit(), &QLineEdit::textEdited, this, &frmMain::ImgComboCamera_Change);

    connect(BtnGripModul, &QPushButton::clicked, this, &frmMain::BtnGripModul_Click);
    connect(btnAlbum, &QPushButton::clicked, this, &frmMain::btnAlbum_Click);
    connect(BtnHarmonize, &QPushButton::clicked, this, &frmMain::BtnHarmonize_Click);
    // Quit and File > Exit both go through close(), so closeEvent's unloading runs for them just
    // as it does for the title bar.
    connect(BtnQuit, &QPushButton::clicked, this, &QWidget::close);

    connect(mnuFileExit, &QAction::triggered, this, &QWidget::close);
    connect(mnuViewChangeLang, &QAction::triggered, this, &frmMain::mnuViewChangeLang_Click);
    connect(mnuViewAnalyze, &QAction::triggered, this, &frmMain::mnuViewAnalyze_Click);
    connect(mnuViewOptions, &QAction::triggered, this, &frmMain::mnuViewOptions_Click);
    connect(mnuHelpBS, &QAction::triggered, this, &frmMain::mnuHelpBS_Click);
    connect(mnuUpdate, &QAction::triggered, this, &frmMain::mnuUpdate_Click);
    connect(mnuHomepage, &QAction::triggered, this, &frmMain::mnuHomepage_Click);
    connect(mnuHistory, &QAction::triggered, this, &frmMain::mnuHistory_Click);
    connect(mnuHelpAbout, &QAction::triggered, this, &frmMain::mnuHelpAbout_Click);
}

void frmMain::RenderSelection() {
    // Until AssignImageLists has run, the combos get no logos.
    const std::vector<QIcon>* icons = imageListsAssigned_ ? &ImgListLogos : nullptr;
    SyncCombo(ImgCmbCamSeries, selection_.SeriesItems, selection_.SeriesIndex, icons);
    // Both combos draw on the same logo list, using each item's image number.
    SyncCombo(ImgComboCamera, selection_.ModelItems, selection_.ModelIndex, icons);
    ImgComboCamera->setEnabled(selection_.ModelComboEnabled);
    LblCamType->setEnabled(selection_.LblCamTypeEnabled);
    BtnGripModul->setEnabled(selection_.GripEnabled);
    BtnHarmonize->setEnabled(selection_.HarmonizeEnabled);
    // Only these two targets move the focus.
    switch (selection_.Focus) {
    case FocusTarget::BtnQuit: BtnQuit->setFocus(); break;
    case FocusTarget::BtnGripModul: BtnGripModul->setFocus(); break;
    case FocusTarget::Unchanged: break;
    }
    // The focus request is used only once; resetting it keeps later renders from moving the focus
    // again.
    selection_.Focus = FocusTarget::Unchanged;
}

void frmMain::AssignImageLists() {
    // Re-rendering after the flag is set changes the icons' cache keys, so SyncCombo refills both
    // combos with their logos.
    imageListsAssigned_ = true;
    RenderSelection();
}

void frmMain::ApplyEnglishCaptions() { ApplyCaptions(*this, MainWindowEnglishCaptions()); }

void frmMain::ImgCmbCamSeries_Click(int index) {
    // The chosen index goes into selection_ before SeriesClick works on the selection and the
    // program state.
    selection_.SeriesIndex = index;
    SeriesClick(selection_, ctx_.state);
    RenderSelection();
}

void frmMain::ImgComboCamera_Click(int index) {
    selection_.ModelIndex = index;
    ModelClick(selection_, ctx_.state);
    RenderSelection();
}

void frmMain::ImgComboCamera_Change() {
    // ModelChange is given only the selection, not the program state.
    ModelChange(selection_);
    RenderSelection();
}

// The text is looked up at hover time, so it follows the current language without rebuilding the
// window.
void frmMain::ShowHelp(HelpItem item) { LblInfo->setText(ToQString(HelpText(item, ctx_.state.LanguageCode))); }

void frmMain::closeEvent(QCloseEvent* event) {
    // Closing the main window ends the program: every other window is unloaded
    // first, the most recently loaded first, each doing its own unload handling.
    // While code waits inside a window (a download, a conversion), freeing windows
    // would pull them from under it: the waits are ended instead, the event loops
    // left, and what is still loaded is unloaded once the program's loop has returned.
    if (Waiting::AnyRunning())
        Waiting::EndAll();
    else
        ctx_.windows.UnloadAllExcept(this);
    // The close is accepted in both branches, and quit makes the application's event loop return.
    event->accept();
    QCoreApplication::quit();
}

void frmMain::BtnGripModul_Click() {
    // Unloaded first, so every opening starts afresh for the current camera and language.
    ctx_.windows.Unload<frmGrip>();
    frmGrip& grip = ctx_.windows.Get<frmGrip>();
    // The text is set on the fresh instance each time, in the language current at the click.
    grip.LblHarmonizerInfo->setText(DisplayText(GripInstructionText(ctx_.state.LanguageCode)));
    grip.exec();
}

void frmMain::btnAlbum_Click() {
    // Unloading loses the English texts, so they are given again before every showing.
    lumeno::ApplyEnglishCaptions(ctx_);
    ShowModal<frmAlbum>(ctx_, this);
}

void frmMain::BtnHarmonize_Click() {
    // This window is not unloaded here before Get, unlike frmGrip above, so an instance that is
    // already loaded is shown again. Its instruction text is still set each time.
    frmHarmonizer& harmonizer = ctx_.windows.Get<frmHarmonizer>();
    harmonizer.LblHarmonizerInfo->setText(DisplayText(HarmonizerInstructionText(ctx_.state.LanguageCode)));
    lumeno::ApplyEnglishCaptions(ctx_);
    harmonizer.exec();
}

void frmMain::mnuViewChangeLang_Click() {
    // ShowLanguageDialog returns only after the modal dialog has closed and been unloaded.
    ShowLanguageDialog(ctx_);
    // The code is checked after the dialog closes, whether or not a button was pressed in it.
    if (ctx_.state.LanguageCode == kGerman) {
        // Nothing turns English texts back into German ones: ask for a restart.
        ctx_.dialogs.Message(this, ToQString(kRestartText), ToQString(kRestartTitle), MsgIcon::None, MsgButtons::Ok);
    } else if (ctx_.state.LanguageCode == kEnglish) {
        // The camera selection was already refilled inside ShowLanguageDialog; here the window
        // texts follow.
        lumeno::ApplyEnglishCaptions(ctx_);
    }
}

void frmMain::mnuViewAnalyze_Click() { ShowModal<frmAnalyze>(ctx_, this); }

void frmMain::mnuViewOptions_Click() { ShowModal<frmOptions>(ctx_, this); }

void frmMain::mnuHelpBS_Click() {
    const std::string address = HelpPageAddress(ctx_.state);
    // An empty address opens nothing.
    if (!address.empty()) ShellOpen(this, address);
}

void frmMain::mnuUpdate_Click() { ShowModal<frmUpdate>(ctx_, this); }

void frmMain::mnuHomepage_Click() {
    const std::string address = HomepageAddress(ctx_.state);
    // As for the help page, an empty address opens nothing.
    if (!address.empty()) ShellOpen(this, address);
}

void frmMain::mnuHistory_Click() { ShowHistory(ctx_, this); }

void frmMain::mnuHelpAbout_Click() {
    // A fresh box every time; English texts come from ApplyEnglishCaptions. No owner window.
    ctx_.windows.Unload<frmAbout>();
    lumeno::ApplyEnglishCaptions(ctx_);
    ShowModal<frmAbout>(ctx_, nullptr);
}

}  // namespace lumeno
