// The transfer window: an existing BEST SHOT file of the selected model on the left,
// a new picture on the right; as soon as both are chosen the new file is built, and
// it can be saved under any name. Closing it unloads it, so each opening starts empty.
#pragma once

#include <QDialog>
#include <QImage>
#include <string>

#include "core/ui/AppContext.h"

class QGroupBox;
class QLabel;
class QPushButton;

namespace lumeno {

struct CameraDef;

class frmHarmonizer : public QDialog {
    Q_OBJECT
public:
    explicit frmHarmonizer(AppContext& ctx);
    ~frmHarmonizer() override;  // unload: the work files go

    // The window's English texts.
    void ApplyEnglishCaptions();

    // Builds temp.jpe from the chosen existing file and the chosen picture. Saving is
    // possible exactly when the picture was encoded and the file was built.
    void MergeShots();

    // Paths of the chosen existing file and picture, "" while none is chosen.
    std::string HarmonizerSourcePath;
    std::string HarmonizerTargetPath;

    // Controls, named as in the design.
    QGroupBox* FrmBestshotSource = nullptr;
    QLabel* ImgBestshotSource = nullptr;
    QGroupBox* FrmBestshotTarget = nullptr;
    QLabel* ImgBestshotTarget = nullptr;
    QImage PicBestshotTarget;  // the hidden 160x120 canvas that is encoded
    QLabel* Image1 = nullptr;
    QPushButton* BtnSaveShot = nullptr;
    QPushButton* BtnMenu = nullptr;
    QLabel* LblHarmonizerInfo = nullptr;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void BuildControls();
    void Connect();
    void ImgBestshotSource_Click();
    void ImgBestshotTarget_Click();
    void BtnSaveShot_Click();
    void BtnMenu_Click();
    void Unload();

    const CameraDef& Def() const;
    void ShowMessage(const std::string& title, const std::string& text, bool exclamation = true);
    void ShowLoadError(int errorNumber = 0);  // the number of the failed load, 0 when none
    // Builds the new file when both sides are chosen; otherwise there is nothing to save.
    void MergeWhenBothChosen();

    AppContext& ctx_;
    QImage targetPicture_;  // the chosen picture as loaded
};

}  // namespace lumeno
