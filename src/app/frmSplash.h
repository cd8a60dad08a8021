// The splash window: logo, version, disclaimer and warning, shown during start-up.
#pragma once

#include <QWidget>

#include "core/ui/AppContext.h"

class QGroupBox;
class QLabel;

namespace lumeno {

class frmSplash : public QWidget {
    Q_OBJECT
public:
    explicit frmSplash(AppContext& ctx);

    QGroupBox* fraMainFrame = nullptr;
    QLabel* picLogo = nullptr;
    QLabel* lblVersion = nullptr;
    QLabel* lblWarning = nullptr;
    QLabel* lblCompany = nullptr;
};

}  // namespace lumeno
