// The main window: camera series and model choice, the module buttons, the info box
// with hover help, and the menus. Created by start-up as MainForm and alive for the
// whole run; closing it unloads every window and ends the program.
#pragma once

#include <QIcon>
#include <QMainWindow>
#include <vector>

#include "core/CameraSelection.h"
#include "core/MainWindowTexts.h"
#include "core/ui/AppContext.h"

class QAction;
class QComboBox;
class QGroupBox;
class QLabel;
class QMenu;
class QPushButton;

namespace lumeno {

class frmMain : public QMainWindow {
    Q_OBJECT
public:
    explicit frmMain(AppContext& ctx);

    // The camera choice the two combo boxes and the module buttons show.
    CameraSelectionView& Selection() { return selection_; }
    // Shows Selection() on the controls (a selection made here runs no click handler).
    void RenderSelection();
    // Gives both camera combo boxes the series logos (ImgListLogos).
    void AssignImageLists();
    // The window's English texts.
    void ApplyEnglishCaptions();

    // Controls, named as in the design.
    QLabel* Image1 = nullptr;
    QLabel* LblVersionMain = nullptr;
    QGroupBox* FrmSelectCam = nullptr;
    QLabel* LblCamSeries = nullptr;
    QComboBox* ImgCmbCamSeries = nullptr;
    QLabel* LblCamType = nullptr;
    QComboBox* ImgComboCamera = nullptr;
    QGroupBox* frmModul = nullptr;
    QWidget* Picture1 = nullptr;
    QPushButton* BtnGripModul = nullptr;
    QPushButton* btnAlbum = nullptr;
    QPushButton* BtnHarmonize = nullptr;
    QPushButton* BtnQuit = nullptr;
    QLabel* LblInfo = nullptr;
    std::vector<QIcon> ImgListLogos;

    QMenu* mnuFile = nullptr;
    QAction* mnuFileExit = nullptr;
    QMenu* mnuEdit = nullptr;
    QAction* mnuEditCut = nullptr;
    QAction* mnuEditCopy = nullptr;
    QAction* mnuEditPaste = nullptr;
    QMenu* mnuView = nullptr;
    QAction* mnuViewChangeLang = nullptr;
    QAction* mnuViewAnalyze = nullptr;
    QAction* mnuViewOptions = nullptr;
    QMenu* mnuHelp = nullptr;
    QAction* mnuHelpBS = nullptr;
    QAction* mnuUpdate = nullptr;
    QAction* mnuHomepage = nullptr;
    QAction* mnuHistory = nullptr;
    QAction* mnuHelpAbout = nullptr;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void BuildControls();
    void BuildMenus();
    void Connect();

    void ImgCmbCamSeries_Click(int index);
    void ImgComboCamera_Click(int index);
    void ImgComboCamera_Change();
    void ShowHelp(HelpItem item);

    void BtnGripModul_Click();
    void btnAlbum_Click();
    void BtnHarmonize_Click();
    void mnuViewChangeLang_Click();
    void mnuViewAnalyze_Click();
    void mnuViewOptions_Click();
    void mnuHelpBS_Click();
    void mnuUpdate_Click();
    void mnuHomepage_Click();
    void mnuHistory_Click();
    void mnuHelpAbout_Click();

    AppContext& ctx_;
    CameraSelectionView selection_;
    bool imageListsAssigned_ = false;
};

}  // namespace lumeno
