#include "info/ui/frmAbout.h"

#include <QLabel>
#include <QPainter>
#include <QPushButton>

#include "core/Language.h"
#include "core/ProgramState.h"
#include "core/Settings.h"
#include "core/Version.h"
#include "core/ui/Artwork.h"
#include "core/ui/Captions.h"
#include "core/ui/ControlHelpers.h"
#include "core/ui/UiText.h"
#include "info/AboutTexts.h"
#include "info/ui/ClickLabel.h"
#include "platform/Shell.h"
#include "platform/Twips.h"

namespace lumeno {

namespace {

constexpr std::string_view kHttp = "http://";

}  // namespace

frmAbout::frmAbout(AppContext& ctx) : ctx_(ctx) {
    setObjectName("frmAbout");
    setWindowTitle(ToQString("Über Lumeno"));
    setWindowIcon(ProgramIcon());
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    // Not centred: the client area stands at a fixed place on the screen.
    setGeometry(TwipsRect(3270, 3000, 6315, 4800));
    setFixedSize(size());

    cmdOK = Make<QPushButton>(this, "cmdOK", {4920, 4215, 1140, 345});
    cmdOK->setText("OK");
    cmdOK->setDefault(true);  // Enter; Escape closes the dialog as its cancel button

    Image1 = Make<QLabel>(this, "Image1", {1245, 120, 3825, 780});
    Image1->setPixmap(ProgramLogo());
    lblVersion = MakeLabel(this, "lblVersion", {4245, 945, 1455, 225}, "Version", Qt::AlignRight | Qt::AlignTop);
    lblDisclaimer = MakeLabel(this, "lblDisclaimer", {210, 1290, 5970, 1365}, ToQString(kAboutDesignDisclaimer));
    lblDisclaimer->setWordWrap(true);
    QPalette black = lblDisclaimer->palette();
    black.setColor(QPalette::WindowText, Qt::black);
    lblDisclaimer->setPalette(black);

    LblHomepagetext = MakeLabel(this, "LblHomepagetext", {180, 3780, 1590, 315}, "Lumeno Homepage:");
    LblHomepage = Make<ClickLabel>(this, "LblHomepage", {1845, 3780, 4185, 285});
    SetHomepageLink("de");
    LblFeedbackText = MakeLabel(this, "LblFeedbackText", {180, 4170, 2130, 390}, "Feedback bitte per Mail an:");
    LblEmail = Make<ClickLabel>(this, "LblEmail", {2445, 4170, 2145, 285});
    LblEmail->setText(ToQString(FeedbackMailAddress(ctx_.state)));
    LblEmail->setToolTip(ToQString(kFeedbackToolTip));

    // Load handling: the version, and the disclaimer of the user's language.
    lblVersion->setText(ToQString(VersionLabel()));
    const std::string_view disclaimer = AboutDisclaimer(ctx_.state.LanguageCode);
    if (!disclaimer.empty()) lblDisclaimer->setText(DisplayText(disclaimer));

    connect(cmdOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(LblEmail, &ClickLabel::clicked, this, &frmAbout::LblEmail_Click);
    connect(LblHomepage, &ClickLabel::clicked, this, &frmAbout::LblHomepage_Click);
}

void frmAbout::SetHomepageLink(const char* languageCode) {
    const std::string address = WebAddress(ctx_.state, HomepagePath(languageCode));
    LblHomepage->setText(ToQString(std::string_view(address).substr(kHttp.size())));
    LblHomepage->setToolTip(ToQString(address));
}

void frmAbout::ApplyEnglishCaptions() {
    ApplyCaptions(*this, AboutEnglishCaptions());
    SetHomepageLink("uk");
}

void frmAbout::paintEvent(QPaintEvent* event) {
    QDialog::paintEvent(event);
    // Two etched separators (Line1 0 to 3): a grey line with a white one of width 2
    // beneath it. The white line is drawn first and from its given row downwards, so
    // the grey line covers its upper edge and the white shows below the grey.
    QPainter p(this);
    for (const int y : {2760, 3540}) {
        p.setPen(QPen(Qt::white, 2, Qt::SolidLine, Qt::FlatCap));
        p.drawLine(QPointF(TwipsToPx(210), TwipsToPx(y + 15) + 1), QPointF(TwipsToPx(5970), TwipsToPx(y) + 1));
        p.setPen(QPen(QColor(128, 128, 128), 1));
        p.drawLine(TwipsToPx(210), TwipsToPx(y), TwipsToPx(6000), TwipsToPx(y));
    }
}

void frmAbout::LblEmail_Click() {
    const std::string subject = FeedbackSubject(ctx_.state.LanguageCode);
    if (subject.empty()) return;
    OpenMailTo(this, FeedbackMailAddress(ctx_.state), subject);
}

void frmAbout::LblHomepage_Click() {
    // The address follows the language, not the label's text.
    const std::string address = HomepageAddress(ctx_.state);
    if (!address.empty()) ShellOpen(this, address);
    accept();
}

}  // namespace lumeno
