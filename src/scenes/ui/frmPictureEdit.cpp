/*
 * Edits the scene picture by drawing up to three text bars over it, each in a chosen colour. On
 * every draw, the scene picture is taken from the loaded scene editor through the window registry.
 * RenderPicture gathers the scroll shift and each bar's tick, text and button colour into a
 * PictureTextScene, redraws PicEditImage, and shows it in PicEdit. Ticks, the scroll bar, text
 * edits and colour choices all lead to RenderPicture, while a text too wide for the picture only
 * beeps. OK hands PicEditImage to the scene editor, and any way of closing destroys the window, so
 * the next opening rebuilds it from design values.
 */
#include "scenes/ui/frmPictureEdit.h"

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QScrollBar>
#include <QTextEdit>

#include "core/ProgramState.h"
#include "core/ui/AppContext.h"
#include "core/ui/Captions.h"
#include "core/ui/WindowRegistry.h"
#include "platform/Dialogs.h"
#include "scenes/PictureText.h"
#include "scenes/ui/SceneWidgets.h"
#include "scenes/ui/frmGrip.h"

namespace lumeno {

namespace {

// Design size in twips; setFixedSize keeps the editor from being resized.
constexpr int kClientWidth = 7170;  // twips
constexpr int kClientHeight = 5025;

constexpr CaptionText kEnglishCaptions[] = {
    {"", "Lumeno picture editor"},
    {"FrameBestshotPic", "Graphic for BESTSHOT"},
    {"ChkHeader", "Header"},
    {"ChkBody", "Body"},
    {"ChkFooter", "Footer"},
    {"FrmButtons", "Actions"},
    {"BtnOK", "OK"},
    {"BtnCancel", "Cancel"},
};
// Body texts are kept with \r\n line breaks, the form BodyText returns, so they compare directly
// with bodyText_.
constexpr const char* kBodyDe = "Zeile 1\r\nZeile 2\r\nZeile 3\r\n";
constexpr const char* kBodyUk = "Line 1\r\nLine 2\r\nLine 3";

// Name of the dynamic property in which each colour button stores the colour it stands for;
// ButtonColour reads it back.
const char* kColourProperty = "textColour";

}  // namespace

frmPictureEdit::frmPictureEdit(AppContext& ctx) : ctx_(ctx) {
    setObjectName("frmPictureEdit");
    setWindowTitle("Lumeno Bildeditor");
    // A fixed tool window: no minimise or maximise button.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setModal(true);
    BuildControls();
    // Connect runs before the English texts are applied, so their text changes reach TextChanged,
    // which ticks and draws the bars.
    Connect();
    // Load: the English texts, which count as edits of the three texts.
    ctx_.ApplyEnglishCaptions();
}

void frmPictureEdit::BuildControls() {
    setFixedSize(TwipsToPx(kClientWidth), TwipsToPx(kClientHeight));

    FrameBestshotPic =
        Make<QGroupBox>(this, "FrameBestshotPic", {105, 105, 6975, 2535}, ToQString("Grafik für BESTSHOT"));
    PicEdit = Make<QLabel>(FrameBestshotPic, "PicEdit", {285, 405, 2400, 1800});
    // Starts at the picture-text size, filled with the button colour, until Open draws the scene
    // picture or the blank picture into it.
    PicEditImage = QImage(kPictureTextWidth, kPictureTextHeight, QImage::Format_RGB32);
    PicEditImage.fill(palette().color(QPalette::Button));

    VScrollPic = Make<QScrollBar>(FrameBestshotPic, "VScrollPic", {2760, 390, 270, 1800}, Qt::Vertical);
    // The scroll value is the vertical shift that RenderPicture passes on to the drawing, and it
    // starts at the rest position.
    VScrollPic->setRange(kPictureShiftMin, kPictureShiftMax);
    VScrollPic->setValue(kPictureShiftRest);

    ChkHeader = Make<QCheckBox>(FrameBestshotPic, "ChkHeader", {3240, 405, 975, 285}, "Kopf");
    ChkBody = Make<QCheckBox>(FrameBestshotPic, "ChkBody", {3240, 1102, 1080, 420}, "Mitte");
    ChkFooter = Make<QCheckBox>(FrameBestshotPic, "ChkFooter", {3240, 1875, 1050, 345}, ToQString("Fußzeile"));

    TxtTopbar = Make<QLineEdit>(FrameBestshotPic, "TxtTopbar", {4200, 405, 1920, 300}, "Kopfzeile");
    TxtTopbar->setAlignment(Qt::AlignCenter);
    TxtBodybar = Make<QTextEdit>(FrameBestshotPic, "TxtBodybar");
    TxtBodybar->setAcceptRichText(false);
    QTextOption centred = TxtBodybar->document()->defaultTextOption();
    centred.setAlignment(Qt::AlignHCenter);
    TxtBodybar->document()->setDefaultTextOption(centred);
    TxtBodybar->setPlainText(DisplayText(kBodyDe));
    // Seeds the last-seen body text. Signals are not connected yet, so the setPlainText above
    // caused no TextChanged call.
    bodyText_ = kBodyDe;
    PlaceTwips(TxtBodybar, 4200, 967, 1920, 690);
    TxtBottombar = Make<QLineEdit>(FrameBestshotPic, "TxtBottombar", {4200, 1920, 1920, 300}, "Fusszeile");
    TxtBottombar->setAlignment(Qt::AlignCenter);

    // The texts start in the menu-text colour.
    const QColor menuText = QApplication::palette("QMenu").color(QPalette::WindowText);
    cmdHeaderColor = Make<QPushButton>(FrameBestshotPic, "cmdHeaderColor", {6285, 405, 360, 315});
    CmdBodyColor = Make<QPushButton>(FrameBestshotPic, "CmdBodyColor", {6285, 1155, 360, 315});
    CmdFooterColor = Make<QPushButton>(FrameBestshotPic, "CmdFooterColor", {6285, 1905, 360, 315});
    // SetButtonColour both stores the colour as a property and shows it through the button's style
    // sheet.
    for (QPushButton* button : {cmdHeaderColor, CmdBodyColor, CmdFooterColor}) SetButtonColour(button, menuText);

    FrmButtons = Make<QGroupBox>(this, "FrmButtons", {105, 2745, 6975, 870}, "Aktionen");
    auto* buttons = Make<QWidget>(FrmButtons, "PicButtons", {15, 195, 6855, 555});
    BtnOK = Make<QPushButton>(buttons, "BtnOK", {195, 90, 1260, 390}, "OK");
    BtnCancel = Make<QPushButton>(buttons, "BtnCancel", {5430, 90, 1260, 390}, "Abbrechen");

    lblHelpbox = MakeHelpLabel(this, "lblHelpbox");
    PlaceTwips(lblHelpbox, 105, 3675, 6975, 1230);
    // PicEdit shows the filled image at once, before any drawing.
    ShowPicEdit();
}

void frmPictureEdit::Connect() {
    for (QCheckBox* box : {ChkHeader, ChkBody, ChkFooter})
        connect(box, &QCheckBox::toggled, this, &frmPictureEdit::RenderPicture);
    // Changing the shift redraws at once; toggled fires only when a tick really changes.
    connect(VScrollPic, &QScrollBar::valueChanged, this, &frmPictureEdit::RenderPicture);
    connect(TxtTopbar, &QLineEdit::textChanged, this,
            [this](const QString& text) { TextChanged(text.toStdString(), ChkHeader); });
    connect(TxtBottombar, &QLineEdit::textChanged, this,
            [this](const QString& text) { TextChanged(text.toStdString(), ChkFooter); });
    connect(TxtBodybar, &QTextEdit::textChanged, this, [this] {
        // Only a change of the text counts, not of its formatting.
        const std::string text = BodyText();
        // textChanged also fires for formatting changes; equal plain text means only the
        // formatting changed, so nothing is drawn.
        if (text == bodyText_) return;
        bodyText_ = text;
        TextChanged(text, ChkBody);
    });
    connect(cmdHeaderColor, &QPushButton::clicked, this, [this] { ChooseColour(cmdHeaderColor); });
    connect(CmdBodyColor, &QPushButton::clicked, this, [this] { ChooseColour(CmdBodyColor); });
    connect(CmdFooterColor, &QPushButton::clicked, this, [this] { ChooseColour(CmdFooterColor); });
    connect(BtnOK, &QPushButton::clicked, this, &frmPictureEdit::BtnOK_Click);
    connect(BtnCancel, &QPushButton::clicked, this, &QDialog::reject);
    // OK, Cancel and the close box unload the editor.
    connect(this, &QDialog::finished, this, &QObject::deleteLater);
}

void frmPictureEdit::ApplyEnglishCaptions() {
    ApplyCaptions(*this, kEnglishCaptions);
    TxtTopbar->setText("Header");
    TxtBodybar->setPlainText(DisplayText(kBodyUk));
    TxtBottombar->setText("Footer");
}

// Qt returns \n line breaks; they become \r\n so the texts compare and draw in the same form as
// the design body texts.
std::string frmPictureEdit::BodyText() const { return TxtBodybar->toPlainText().replace("\n", "\r\n").toStdString(); }

const QImage* frmPictureEdit::ScenePicture() const {
    // The scene editor may have no picture yet; then the grey stand-in is drawn.
    const frmGrip* grip = ctx_.windows.Find<frmGrip>();
    // Returns a pointer into the scene editor's own image, which callers use at once; a missing
    // editor or a null picture gives nullptr.
    return grip && !grip->PicBestShot.isNull() ? &grip->PicBestShot : nullptr;
}

void frmPictureEdit::PreparePicEdit() {
    // PicEditImage is public and may be replaced with one of another size, so it is scaled back to
    // the picture-text size before any drawing.
    if (PicEditImage.size() != QSize(kPictureTextWidth, kPictureTextHeight))
        PicEditImage = PicEditImage.scaled(kPictureTextWidth, kPictureTextHeight);
}

void frmPictureEdit::ShowPicEdit() { PicEdit->setPixmap(QPixmap::fromImage(PicEditImage)); }

void frmPictureEdit::Open() {
    PreparePicEdit();
    // With a scene picture, it is stretched over the whole image and the ticks stay as they are;
    // the bars are not drawn here.
    if (const QImage* scene = ScenePicture()) {
        QPainter(&PicEditImage).drawImage(QRect(0, 0, kPictureTextWidth, kPictureTextHeight), *scene);
        ShowPicEdit();
        return;
    }
    QPainter(&PicEditImage).drawImage(0, 0, BarPictureImage(BarPicture::Blank));
    ShowPicEdit();
    // Without one, the blank picture is drawn and all three bars are ticked; each tick that
    // changes state triggers RenderPicture through toggled.
    ChkHeader->setChecked(true);
    ChkBody->setChecked(true);
    ChkFooter->setChecked(true);
}

void frmPictureEdit::RenderPicture() {
    PreparePicEdit();
    PictureTextScene scene;
    scene.scenePicture = ScenePicture();
    // The scene is rebuilt from the controls on every call, so the drawing always matches what
    // they show now.
    scene.shift = VScrollPic->value();
    scene.header = {ChkHeader->isChecked(), TxtTopbar->text().toStdString(), ButtonColour(cmdHeaderColor)};
    scene.body = {ChkBody->isChecked(), BodyText(), ButtonColour(CmdBodyColor)};
    scene.footer = {ChkFooter->isChecked(), TxtBottombar->text().toStdString(), ButtonColour(CmdFooterColor)};
    lumeno::RenderPicture(PicEditImage, scene);
    ShowPicEdit();
}

void frmPictureEdit::TextChanged(const std::string& text, QCheckBox* box) {
    // PictureTextFits decides; a text that fails is neither ticked nor drawn.
    if (!PictureTextFits(text)) {
        // Too wide for the picture: the box keeps the text, the picture its last drawing.
        QApplication::beep();
        return;
    }
    box->setChecked(true);  // draws when it was not ticked
    // Needed when the box was already ticked, since setChecked then emits no toggled signal.
    RenderPicture();
}

QColor frmPictureEdit::ButtonColour(const QPushButton* button) const {
    return button->property(kColourProperty).value<QColor>();
}

void frmPictureEdit::SetButtonColour(QPushButton* button, const QColor& colour) {
    button->setProperty(kColourProperty, colour);
    // The colour shows as the button's background; colour.name() gives the #rrggbb form the style
    // sheet takes.
    button->setStyleSheet(QString("background-color: %1; border: 1px solid palette(dark);").arg(colour.name()));
}

void frmPictureEdit::ChooseColour(QPushButton* button) {
    // A cancelled dialog or an invalid colour keeps the button's current colour.
    if (const std::optional<QColor> chosen = ctx_.dialogs.ChooseColor(this, ButtonColour(button));
        chosen && chosen->isValid())
        SetButtonColour(button, *chosen);
    RenderPicture();  // also after a cancel
}

void frmPictureEdit::BtnOK_Click() {
    // The scene editor takes the picture, encodes it and allows saving only if that worked.
    if (frmGrip* grip = ctx_.windows.Find<frmGrip>()) grip->UseScenePicture(PicEditImage);
    accept();
}

}  // namespace lumeno
