// The about box: version, disclaimer, the homepage link and the feedback mail link.
#pragma once

#include <QDialog>

#include "core/ui/AppContext.h"

class QLabel;
class QPushButton;

namespace lumeno {

class ClickLabel;

class frmAbout : public QDialog {
    Q_OBJECT
public:
    // Loading sets the version text and the disclaimer of the current language.
    explicit frmAbout(AppContext& ctx);

    // The English title, feedback and homepage texts.
    void ApplyEnglishCaptions();

    QLabel* Image1 = nullptr;
    QLabel* lblVersion = nullptr;
    QLabel* lblDisclaimer = nullptr;
    QLabel* LblHomepagetext = nullptr;
    ClickLabel* LblHomepage = nullptr;
    QLabel* LblFeedbackText = nullptr;
    ClickLabel* LblEmail = nullptr;
    QPushButton* cmdOK = nullptr;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void SetHomepageLink(const char* languageCode);
    void LblEmail_Click();
    void LblHomepage_Click();

    AppContext& ctx_;
};

}  // namespace lumeno
