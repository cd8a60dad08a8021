// The scene editor: a scene picture, up to 25 parameter rows of the selected model,
// six preset scenes, and help texts that follow the mouse. The main window unloads
// and reopens it for every new scene, so each opening starts fresh.
#pragma once

#include <QDialog>
#include <QImage>
#include <array>
#include <memory>
#include <string>

#include "core/CameraDef.h"
#include "core/ui/AppContext.h"
#include "scenes/SceneCommands.h"

class QAction;
class QComboBox;
class QGroupBox;
class QKeyEvent;
class QLabel;
class QMenu;
class QMenuBar;
class QPushButton;

namespace lumeno {

class GripRows;

class frmGrip : public QDialog {
    Q_OBJECT
public:
    explicit frmGrip(AppContext& ctx);
    ~frmGrip() override;  // unload: the work files go

    // The window's English texts.
    void ApplyEnglishCaptions();

    // Takes `picture` as the new scene picture: shown in ImgBestShotImage, stretched
    // to 160x120 into PicBestShot and encoded. Saving is possible exactly when the
    // encoding succeeded.
    void UseScenePicture(const QImage& picture);
    // Encodes PicBestShot as it stands (after drawing onto it); same rule for saving.
    bool EncodeScenePicture();

    // Loads a picture or a BEST SHOT file (offering to import its settings).
    void LoadPictureOrBestshot(const std::string& path);

    const GripRows& Rows() const { return *rows_; }  // for tests

    // Controls, named as in the design.
    QLabel* Image1 = nullptr;
    QGroupBox* FrmPresets = nullptr;
    QComboBox* CmbPreset = nullptr;
    QGroupBox* FrameBestshotPic = nullptr;
    QLabel* ImgBestShotImage = nullptr;
    QImage PicBestShot;  // the hidden 160x120 picture box that is encoded
    QWidget* PicButtons = nullptr;
    QPushButton* BtnLoad = nullptr;
    QPushButton* BtnEdit = nullptr;
    QGroupBox* FrmButtons = nullptr;
    QWidget* PicActions = nullptr;
    QPushButton* BtnSaveShot = nullptr;
    QPushButton* BtnMenu = nullptr;
    QPushButton* BtnDefault = nullptr;
    QGroupBox* frmModul = nullptr;
    QGroupBox* frmEnhancedParameters = nullptr;
    QLabel* LblFocus = nullptr;
    QLabel* LblMetering = nullptr;
    QLabel* lblOtherParameters = nullptr;
    std::array<QLabel*, kParamRows> LblFokus{};
    std::array<QComboBox*, kParamRows> CmbParameter{};
    QLabel* lblHelpbox = nullptr;
    QLabel* LblHarmonizerInfo = nullptr;

    QMenuBar* MenuBar = nullptr;
    QMenu* mnuFile = nullptr;
    QAction* mnuImportBestshot = nullptr;
    QAction* mnuExport = nullptr;
    QAction* mnuImport = nullptr;
    QAction* mnuMainMenu = nullptr;
    QMenu* mnuHelpNewBS = nullptr;
    QAction* mnuHelpBSnewBS = nullptr;
    QMenu* mnuPreset = nullptr;
    QAction* mnuWritePreset = nullptr;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void BuildControls();
    void BuildParameterRows();
    void BuildMenus();
    void Connect();
    void Load();
    void Render();

    void CmbParameter_Click(int p, int position);
    void CmbPreset_Click(int position);
    void BtnDefault_Click();
    void BtnSaveShot_Click();
    void BtnEdit_Click();
    void ChooseFile();
    void DropFile(const QString& path);
    void mnuWritePreset_Click();
    void mnuHelpBSnewBS_Click();
    void Unload();

    SceneContext Scene();
    const CameraDef& Def() const;
    void SetCaption(const std::string& caption);
    void ShowHelp(const std::string& text);

    AppContext& ctx_;
    std::unique_ptr<GripRows> rows_;
    bool rendering_ = false;
};

}  // namespace lumeno
