// The version history window: a text box with the history and an OK button.
#pragma once

#include <QDialog>

#include "core/ui/AppContext.h"

class QPlainTextEdit;
class QPushButton;

namespace lumeno {

class FrmHistory : public QDialog {
    Q_OBJECT
public:
    explicit FrmHistory(AppContext& ctx);

    // The user may select, copy and even edit the text; edits go with the window.
    QPlainTextEdit* TxtHistory = nullptr;
    QPushButton* cmdOK = nullptr;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

// Puts the history of the current language into a freshly loaded history window and
// shows it modally over `owner`.
void ShowHistory(AppContext& ctx, QWidget* owner);

}  // namespace lumeno
