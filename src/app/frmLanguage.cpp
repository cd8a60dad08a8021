/*
 * Builds the fixed-size language dialog from twip positions, with a flag label over each of its
 * two buttons. A button stores its code in the program state, writes it to the settings, switches
 * the Qt texts, records whether English was chosen and closes the dialog with accept.
 * ShowLanguageDialog runs the dialog modally and reads that record before unloading it. When
 * English was chosen, it then refills and redraws the main window's camera selection.
 */
#include "app/frmLanguage.h"

#include <QLabel>
#include <QPushButton>

#include "app/frmMain.h"
#include "core/CameraSelection.h"
#include "core/Language.h"
#include "core/ProgramState.h"
#include "core/Settings.h"
#include "core/ui/Artwork.h"
#include "core/ui/QtTexts.h"
#include "core/ui/WindowRegistry.h"
#include "platform/ui/PlaceTwips.h"

namespace lumeno {

namespace {

QLabel* FlagOver(QWidget* parent, const char* name, const QPixmap& flag) {
    auto* picture = new QLabel(parent);
    picture->setObjectName(QString::fromUtf8(name));
    picture->setPixmap(flag);
    picture->setScaledContents(true);
    // A click on the flag is a click on the button beneath it.
    picture->setAttribute(Qt::WA_TransparentForMouseEvents);
    return picture;
}

}  // namespace

frmLanguage::frmLanguage(AppContext& ctx) : ctx_(ctx) {
    setObjectName("frmLanguage");
    setWindowTitle("Language / Sprache:");
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setFixedSize(TwipsToPx(3585), TwipsToPx(825));

    // The leading blanks leave room on the left of the caption for the flag placed over the
    // button.
    CmdLangUK = new QPushButton("      English", this);
    CmdLangUK->setObjectName("CmdLangUK");
    PlaceTwips(CmdLangUK, 165, 150, 1560, 465);
    // The label is made after its button, so it lies above it among their shared parent's
    // children.
    Picture1 = FlagOver(this, "Picture1", EnglishFlag());
    PlaceTwips(Picture1, 270, 240, 405, 300);

    CmdLangDE = new QPushButton("      Deutsch", this);
    CmdLangDE->setObjectName("CmdLangDE");
    PlaceTwips(CmdLangDE, 1860, 150, 1560, 465);
    Picture2 = FlagOver(this, "Picture2", GermanFlag());
    PlaceTwips(Picture2, 1950, 255, 405, 300);

    connect(CmdLangUK, &QPushButton::clicked, this, [this] { Choose("uk"); });
    connect(CmdLangDE, &QPushButton::clicked, this, [this] { Choose("de"); });
}

void frmLanguage::Choose(const char* languageCode) {
    ctx_.state.LanguageCode = languageCode;
    ctx_.state.WriteIni(settings::kConfig, settings::kLanguage, ctx_.state.LanguageCode);
    UseQtTextsOf(ctx_.state.LanguageCode);
    englishChosen_ = ctx_.state.LanguageCode == kEnglish;
    accept();
}

void ShowLanguageDialog(AppContext& ctx) {
    bool english = false;
    {
        // The reference goes out of scope before Unload frees the dialog, so it is never used
        // afterwards.
        frmLanguage& dialog = ctx.windows.Get<frmLanguage>();
        dialog.exec();
        english = dialog.EnglishChosen();
    }
    ctx.windows.Unload<frmLanguage>();
    // No model chosen in this run (as at the first start): nothing to refill.
    if (!english || ctx.state.CameraType < 1) return;
    frmMain& main = ctx.windows.Get<frmMain>();
    EnglishChosen(main.Selection(), ctx.state);
    main.RenderSelection();
}

}  // namespace lumeno
