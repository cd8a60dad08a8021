// The language dialog: two flag buttons, English and German. Shown at the first
// start and from the main window's View menu.
#pragma once

#include <QDialog>

#include "core/ui/AppContext.h"

class QLabel;
class QPushButton;

namespace lumeno {

class frmLanguage : public QDialog {
    Q_OBJECT
public:
    explicit frmLanguage(AppContext& ctx);

    // True once the user chose English in this dialog.
    bool EnglishChosen() const { return englishChosen_; }

    QPushButton* CmdLangUK = nullptr;
    QLabel* Picture1 = nullptr;  // English flag, over CmdLangUK
    QPushButton* CmdLangDE = nullptr;
    QLabel* Picture2 = nullptr;  // German flag, over CmdLangDE

private:
    void Choose(const char* languageCode);

    AppContext& ctx_;
    bool englishChosen_ = false;
};

// Shows the language dialog modally and returns when it is closed; the choice takes
// effect at once (for English the selected camera's definition is filled again).
void ShowLanguageDialog(AppContext& ctx);

}  // namespace lumeno
