/*
 * Builds the splash window. It is a fixed-size, frameless window whose whole area is one group
 * box. The box holds the logo, a bold version label and two word-wrapped text labels, each placed
 * in twips through PlaceTwips.
 */
#include "app/frmSplash.h"

#include <QGroupBox>
#include <QLabel>

#include "core/StartupTexts.h"
#include "core/Version.h"
#include "core/ui/Artwork.h"
#include "core/ui/DesignFont.h"
#include "core/ui/UiText.h"
#include "platform/ui/PlaceTwips.h"

namespace lumeno {

frmSplash::frmSplash(AppContext&) {
    setObjectName("frmSplash");
    // No caption, no buttons, not in the task bar.
    setWindowFlags(Qt::SplashScreen | Qt::FramelessWindowHint);
    setFixedSize(TwipsToPx(6660), TwipsToPx(3825));

    fraMainFrame = new QGroupBox(this);
    fraMainFrame->setObjectName("fraMainFrame");
    // This line comes after setFixedSize, so rect() is already the final window size and the frame
    // covers the whole window; called earlier, it would not match that size.
    fraMainFrame->setGeometry(rect());

    picLogo = new QLabel(fraMainFrame);
    picLogo->setObjectName("picLogo");
    picLogo->setPixmap(ProgramLogo());
    PlaceTwips(picLogo, 1418, 495, 3825, 780);

    lblVersion = new QLabel(fraMainFrame);
    lblVersion->setObjectName("lblVersion");
    QFont font = DesignFont(12);
    font.setBold(true);
    lblVersion->setFont(font);
    lblVersion->setText(ToQString(VersionLabel()));
    // The label is placed with width and height 0, and adjustSize then sizes it to its bold
    // version text.
    PlaceTwips(lblVersion, 255, 3330, 0, 0);
    lblVersion->adjustSize();

    lblWarning = new QLabel(ToQString(kSplashDesignDisclaimer), fraMainFrame);
    lblWarning->setObjectName("lblWarning");
    lblWarning->setWordWrap(true);
    lblWarning->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    PlaceTwips(lblWarning, 285, 1800, 6105, 1125);

    lblCompany = new QLabel(ToQString(kSplashWarning), fraMainFrame);
    lblCompany->setObjectName("lblCompany");
    lblCompany->setAlignment(Qt::AlignRight | Qt::AlignTop);
    lblCompany->setWordWrap(true);
    PlaceTwips(lblCompany, 3060, 3225, 3255, 450);
}

}  // namespace lumeno
