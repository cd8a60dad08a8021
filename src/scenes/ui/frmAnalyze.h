// The Analyzer: a file compared byte by byte with the selected model's header
// template; the report lists every differing header byte with the row and value it
// stands for. Its own texts are German in both languages.
#pragma once

#include <QDialog>
#include <string>

#include "core/ui/AppContext.h"

class QAction;
class QGroupBox;
class QLabel;
class QMenu;
class QMenuBar;
class QPlainTextEdit;
class QPushButton;

namespace lumeno {

class frmAnalyze : public QDialog {
    Q_OBJECT
public:
    explicit frmAnalyze(AppContext& ctx);
    ~frmAnalyze() override;  // unload: the work files go

    // Writes the report for the file at `path` into TxtAnalyzeResult.
    void AnalyzeBestshotFile(const std::string& path);

    // Controls, named as in the design.
    QPlainTextEdit* TxtAnalyzeResult = nullptr;
    QGroupBox* FrameBestshotPic = nullptr;
    QLabel* ImgBestShotImage = nullptr;
    QGroupBox* FrmButtons = nullptr;
    QPushButton* BtnSaveShot = nullptr;
    QPushButton* BtnMenu = nullptr;
    QLabel* lblHelpbox = nullptr;
    QLabel* LblHarmonizerInfo = nullptr;
    QLabel* Image1 = nullptr;
    QLabel* LblVersionMain = nullptr;

    QMenuBar* MenuBar = nullptr;
    QMenu* mnuFile = nullptr;
    QAction* mnuExport = nullptr;
    QAction* mnuImport = nullptr;
    QAction* mnuMainMenu = nullptr;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void BuildControls();
    void BuildMenus();
    void Connect();
    void Load();
    void ImgBestShotImage_Click();
    void Unload();

    AppContext& ctx_;
};

}  // namespace lumeno
