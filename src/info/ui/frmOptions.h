// The options dialog: two tab pages, Ctrl+Tab steps to the next one. It reads and
// stores nothing; OK and Cancel only close it.
#pragma once

#include <QDialog>
#include <array>

#include "core/ui/AppContext.h"

class QCheckBox;
class QGroupBox;
class QPushButton;
class QTabWidget;

namespace lumeno {

class frmOptions : public QDialog {
    Q_OBJECT
public:
    explicit frmOptions(AppContext& ctx);

    QTabWidget* tbsOptions = nullptr;
    std::array<QWidget*, 2> picOptions{};
    QGroupBox* fraUpdateCheck = nullptr;
    QCheckBox* chkAutoUpdateCheck = nullptr;
    QGroupBox* fraSample2 = nullptr;
    QPushButton* cmdOK = nullptr;
    QPushButton* cmdCancel = nullptr;

protected:
    // Key preview: the window sees every key before the focused control.
    bool eventFilter(QObject* watched, QEvent* event) override;

    void showEvent(QShowEvent* event) override;
    void moveEvent(QMoveEvent* event) override;

private:
    void FitOuterSize();
    void tbsOptions_Click();
};

}  // namespace lumeno
