// The conversion window "Lumeno PC --> Kamera": source and target folder, start number,
// size and quality, and the run that turns the folder's pictures into camera-ready
// "PCIN" files. Opened modally by the main window; closing it unloads it.
#pragma once

#include <QDialog>

#include "core/ui/AppContext.h"
#include "imaging/conversion/ConversionTexts.h"

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QSlider;

namespace lumeno {

struct AlbumState;

class frmAlbum : public QDialog {
    Q_OBJECT
public:
    explicit frmAlbum(AppContext& ctx);

    void ApplyEnglishCaptions();
    // True while a conversion run is under way (for tests).
    bool Running() const { return running_; }

    // Controls, named as in the design.
    QGroupBox* frmSourceDir = nullptr;
    QLineEdit* txtSourceDir = nullptr;
    QPushButton* btnBrowseSource = nullptr;
    QLabel* lblFoundFiles = nullptr;
    QGroupBox* frmTargetDir = nullptr;
    QLineEdit* txtTargetDir = nullptr;
    QPushButton* btnBrowseTarget = nullptr;
    QGroupBox* frmOptions = nullptr;
    QLabel* LblNaming = nullptr;
    QLabel* lblFileName = nullptr;
    QLineEdit* txtFileName = nullptr;
    QLabel* lblExtension = nullptr;
    QLabel* LblResize = nullptr;
    QComboBox* cmbShrinkFactor = nullptr;
    QLabel* lblJpegQuality = nullptr;
    QSlider* sldJpegQual = nullptr;
    QLabel* lbl0perc = nullptr;
    QLabel* lbl50perc = nullptr;
    QLabel* lbl100perc = nullptr;
    QProgressBar* PrgAlbum = nullptr;
    QGroupBox* FrmActions = nullptr;
    QPushButton* BtnConvert = nullptr;
    QPushButton* CmdStop = nullptr;
    QPushButton* BtnMenu = nullptr;
    QLabel* LblCounter = nullptr;
    QGroupBox* frmPreview = nullptr;
    QLabel* ImgOriginal = nullptr;
    QLabel* LblVersion = nullptr;
    QLabel* Image1 = nullptr;
    QLabel* LblInfo = nullptr;

public slots:
    // Refused while a run is under way.
    void reject() override;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void BuildControls();
    void Connect();
    void Load();

    void btnBrowseSource_Click();
    void btnBrowseTarget_Click();
    void txtFileName_Change();
    void sldJpegQual_Change();
    void cmbShrinkFactor_Click();
    void BtnConvert_Click();
    void CmdStop_Click();
    void CheckOverwrite();
    void ShowHelp(AlbumHelpItem item);
    // The folder the user picks, ending in "/"; empty when the dialog was cancelled.
    QString ChooseFolder(std::string_view prompt, const std::string& current);

    AppContext& ctx_;
    AlbumState& album_;
    bool running_ = false;
};

}  // namespace lumeno
