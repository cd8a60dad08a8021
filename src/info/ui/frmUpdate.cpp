/*
 * Builds the update window at a fixed size and fills it from `view_`, a view model loaded from the
 * program state; every control is redrawn from that view by Render. The check button downloads the
 * server's answer with the configured time-out, lets ShowCheckResult update the view, and renders
 * again. Clicking the result line opens the homepage named in the answer, if it names one, and
 * accepts the dialog. DoResolve passes the shared resolver a failure handler that shows a message
 * and then ends the program through `programEnd_`.
 */
#include "info/ui/frmUpdate.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <cstdio>
#include <cstdlib>

#include "core/ProgramState.h"
#include "core/ui/Artwork.h"
#include "core/ui/ControlHelpers.h"
#include "core/ui/UiText.h"
#include "info/UpdateCheck.h"
#include "info/ui/ClickLabel.h"
#include "platform/Dialogs.h"
#include "platform/FileHelpers.h"
#include "platform/Shell.h"
#include "platform/Twips.h"

namespace lumeno {

frmUpdate::frmUpdate(AppContext& ctx)
    : ctx_(ctx),
      timeoutMs_(kUpdateTimeoutMs),
      sockets_(std::make_unique<SystemSocketLibrary>()),
      programEnd_([] { std::_Exit(EXIT_FAILURE); }) {
    setObjectName("frmUpdate");
    setWindowIcon(ProgramIcon());
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setGeometry(TwipsRect(1470, 1560, 5970, 4230));
    // Fixing the size taken from the twips geometry keeps the window from being resized.
    setFixedSize(size());

    frmAction = Make<QGroupBox>(this, "frmAction", {105, 120, 5700, 1515});
    lblCurrentversion = MakeLabel(frmAction, "lblCurrentversion", {240, 330, 2670, 255});
    lblCurrentversiondate = MakeLabel(frmAction, "lblCurrentversiondate", {3300, 330, 2295, 255});
    lblWebversion = MakeLabel(frmAction, "lblWebversion", {240, 735, 2880, 255});
    lblWebversiondate = MakeLabel(frmAction, "lblWebversiondate", {3300, 735, 2295, 255});
    lblResult = Make<ClickLabel>(frmAction, "lblResult", {105, 1110, 5490, 255});
    lblResult->setAlignment(Qt::AlignHCenter | Qt::AlignTop);

    LblUpdateInfo = MakeLabel(this, "LblUpdateInfo", {90, 1770, 5700, 1665});
    MakeInfoBox(LblUpdateInfo);

    BtnCheckUpdate = Make<QPushButton>(this, "BtnCheckUpdate", {90, 3570, 2310, 495});
    BtnQuit = Make<QPushButton>(this, "BtnQuit", {3480, 3570, 2310, 495});

    // Render reads only `view_`, so the texts must be loaded into it first.
    LoadUpdateTexts(view_, ctx_.state);
    Render();

    connect(BtnCheckUpdate, &QPushButton::clicked, this, &frmUpdate::BtnCheckUpdate_Click);
    connect(BtnQuit, &QPushButton::clicked, this, &QDialog::reject);
    connect(lblResult, &ClickLabel::clicked, this, &frmUpdate::lblResult_Click);
}

frmUpdate::~frmUpdate() {
    // The answer file sits under the program path; it is removed only when it exists as a regular
    // file.
    const std::string answer = ctx_.state.ProgramPath(kAnswerFile);
    if (FileExists(answer)) std::remove(answer.c_str());
}

void frmUpdate::Render() {
    setWindowTitle(ToQString(view_.Caption));
    lblCurrentversion->setText(ToQString(view_.lblCurrentversion));
    lblCurrentversiondate->setText(ToQString(view_.lblCurrentversiondate));
    lblWebversion->setText(ToQString(view_.lblWebversion));
    lblWebversiondate->setText(ToQString(view_.lblWebversiondate));
    LblUpdateInfo->setText(DisplayText(view_.LblUpdateInfo));
    lblResult->setText(ToQString(view_.lblResult));
    // The result line is red when the view flags it, otherwise blue.
    lblResult->SetTextColor(view_.ResultRed ? QColor(255, 0, 0) : QColor(0, 0, 255));
    lblResult->setVisible(view_.ResultVisible);
    BtnCheckUpdate->setText(ToQString(view_.BtnCheckUpdate));
    BtnQuit->setText(ToQString(view_.BtnQuit));
}

void frmUpdate::BtnCheckUpdate_Click() {
    // A failed download is still passed on as `succeeded` false, so the view can report the
    // failure instead of keeping old texts.
    const bool succeeded = FetchUpdateAnswer(ctx_.state, UpdateRequestUrl(ctx_.state), timeoutMs_);
    ShowCheckResult(view_, ctx_.state, succeeded);
    Render();
}

void frmUpdate::lblResult_Click() {
    const std::string homepage = AnswerHomepage(ctx_.state, ctx_.state.LanguageCode);
    if (!homepage.empty()) ShellOpen(this, homepage);
    // The dialog closes whether or not a homepage was found and opened.
    accept();
}

void frmUpdate::AutoUpdateCheck() {
    // Silent: the outcome is not looked at.
    FetchUpdateAnswer(ctx_.state, AutoUpdateRequestUrl(ctx_.state), timeoutMs_);
}

std::string frmUpdate::DoResolve(const std::string& hostname) {
    // The message box has to come before `programEnd_`, because the default end does not return.
    const auto fatal = [this](const std::string& message) {
        ctx_.dialogs.Message(this, ToQString(message), ToQString(kSocketMessageTitle), MsgIcon::None, MsgButtons::Ok);
        programEnd_();
    };
    return lumeno::DoResolve(*sockets_, hostname, fatal);
}

}  // namespace lumeno
