#include "info/ui/FrmHistory.h"

#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QPushButton>

#include "core/ProgramState.h"
#include "core/ui/Artwork.h"
#include "core/ui/ControlHelpers.h"
#include "core/ui/WindowRegistry.h"
#include "info/History.h"
#include "platform/Twips.h"

namespace lumeno {

FrmHistory::FrmHistory(AppContext& /*ctx*/) {
    setObjectName("FrmHistory");
    setWindowTitle("Lumeno");
    setWindowIcon(ProgramIcon());
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setFixedSize(TwipsSize(8355, 5355));

    // First in the tab order, so it has the focus when the window opens.
    TxtHistory = Make<QPlainTextEdit>(this, "TxtHistory", {165, 135, 8010, 4635});
    TxtHistory->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    TxtHistory->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    TxtHistory->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Tab moves on to OK, as in any dialog, instead of typing a tab into the history.
    TxtHistory->setTabChangesFocus(true);
    // Enter and Escape press OK, also while the text box has the focus.
    TxtHistory->installEventFilter(this);

    cmdOK = Make<QPushButton>(this, "cmdOK", {3444, 4905, 1467, 345});
    cmdOK->setText("OK");
    cmdOK->setDefault(true);
    connect(cmdOK, &QPushButton::clicked, this, &QDialog::accept);
    TxtHistory->setFocus();
}

bool FrmHistory::eventFilter(QObject* watched, QEvent* event) {
    if (watched == TxtHistory && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            cmdOK->click();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void ShowHistory(AppContext& ctx, QWidget* owner) {
    const std::string text = HistoryText(ctx.state.LanguageCode);
    ctx.windows.Get<FrmHistory>().TxtHistory->setPlainText(DisplayText(text));
    ShowModal<FrmHistory>(ctx, owner);
}

}  // namespace lumeno
