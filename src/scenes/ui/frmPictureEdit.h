// The picture text editor: burns up to three text bars (header, body, footer) into
// the scene editor's 160x120 picture, each in its own colour, and moves the picture
// up or down beneath them. OK hands the picture back to the scene editor; closing
// unloads it, so each opening starts from its design values.
#pragma once

#include <QColor>
#include <QDialog>
#include <QImage>
#include <string>

#include "core/ui/AppContext.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QScrollBar;
class QTextEdit;

namespace lumeno {

class frmPictureEdit : public QDialog {
    Q_OBJECT
public:
    explicit frmPictureEdit(AppContext& ctx);

    // The window's English texts (the three texts included, as a user's edit).
    void ApplyEnglishCaptions();

    // Prepares the picture for the scene editor's Edit button: its scene picture, or
    // the grey stand-in with all three bars switched on.
    void Open();

    // Draws the picture, moved by the scroll bar, and the bars that are on.
    void RenderPicture();

    // The text colour a colour button stands for.
    QColor ButtonColour(const QPushButton* button) const;

    QImage PicEditImage;  // what PicEdit shows; drawings stay in it

    // Controls, named as in the design.
    QGroupBox* FrameBestshotPic = nullptr;
    QLabel* PicEdit = nullptr;
    QScrollBar* VScrollPic = nullptr;
    QCheckBox* ChkHeader = nullptr;
    QCheckBox* ChkBody = nullptr;
    QCheckBox* ChkFooter = nullptr;
    QLineEdit* TxtTopbar = nullptr;
    QTextEdit* TxtBodybar = nullptr;
    QLineEdit* TxtBottombar = nullptr;
    QPushButton* cmdHeaderColor = nullptr;
    QPushButton* CmdBodyColor = nullptr;
    QPushButton* CmdFooterColor = nullptr;
    QGroupBox* FrmButtons = nullptr;
    QPushButton* BtnOK = nullptr;
    QPushButton* BtnCancel = nullptr;
    QLabel* lblHelpbox = nullptr;

private:
    void BuildControls();
    void Connect();
    void PreparePicEdit();
    void ShowPicEdit();
    const QImage* ScenePicture() const;
    void TextChanged(const std::string& text, QCheckBox* box);
    void ChooseColour(QPushButton* button);
    void SetButtonColour(QPushButton* button, const QColor& colour);
    void BtnOK_Click();
    std::string BodyText() const;

    AppContext& ctx_;
    std::string bodyText_;  // the body text as last seen, so only real changes count
};

}  // namespace lumeno
