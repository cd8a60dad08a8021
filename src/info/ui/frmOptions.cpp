#include "info/ui/frmOptions.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPushButton>
#include <QScreen>
#include <QTabBar>
#include <QTabWidget>

#include "core/ui/Artwork.h"
#include "core/ui/ControlHelpers.h"
#include "core/ui/UiText.h"
#include "platform/Twips.h"

namespace lumeno {

namespace {

// Outer size when open, borders and title bar included.
constexpr int kOuterWidth = 6225;
constexpr int kOuterHeight = 5400;

struct Tab {
    const char* caption;
    const char* key;
    const char* toolTip;
};
constexpr Tab kTabs[] = {
    {"Allgemein", "Group1", "Allgemeine Optionen"},
    {"PC --> Kamera", "Group2", "Optionen für das entsprechende Modul"},
};

}  // namespace

frmOptions::frmOptions(AppContext& /*ctx*/) {
    setObjectName("frmOptions");
    setWindowTitle("Options");
    setWindowIcon(ProgramIcon());
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    FitOuterSize();

    // The tab strip draws the tabs and their frame; the pages lie over it.
    tbsOptions = Make<QTabWidget>(this, "tbsOptions", {105, 105, 5895, 4245});
    for (const Tab& tab : kTabs) {
        const int index = tbsOptions->addTab(new QWidget(tbsOptions), ToQString(tab.caption));
        tbsOptions->setTabToolTip(index, ToQString(tab.toolTip));
        tbsOptions->tabBar()->setTabData(index, QString::fromUtf8(tab.key));
    }

    // Design places outside the visible area; the page switch moves a page in.
    for (size_t i = 0; i < picOptions.size(); ++i) {
        picOptions[i] = Make<QWidget>(this, "picOptions", {7000, 480 + static_cast<int>(i) * 3900, 5685, 3780});
        picOptions[i]->setProperty("index", static_cast<int>(i));
    }
    fraUpdateCheck = Make<QGroupBox>(picOptions[0], "fraUpdateCheck", {60, 375, 5505, 780});
    fraUpdateCheck->setTitle("Start Optionen");
    chkAutoUpdateCheck = Make<QCheckBox>(fraUpdateCheck, "chkAutoUpdateCheck", {240, 255, 5085, 375});
    chkAutoUpdateCheck->setText(ToQString("Beim Start automatisch auf Updates prüfen"));
    fraSample2 = Make<QGroupBox>(picOptions[1], "fraSample2", {645, 300, 2055, 1785});
    fraSample2->setTitle("Sample 2");

    // Neither button is the default: Enter presses only the one that has the focus
    // (see the key handling), never one elsewhere.
    cmdOK = Make<QPushButton>(this, "cmdOK", {3645, 4455, 1140, 375});
    cmdOK->setText("OK");
    cmdCancel = Make<QPushButton>(this, "cmdCancel", {4875, 4455, 1140, 375});
    cmdCancel->setText("Cancel");
    for (QPushButton* button : {cmdOK, cmdCancel}) button->setAutoDefault(false);

    // Load: centre the outer window on the screen, then show the selected tab's page.
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->geometry();
        move(area.x() + (area.width() - TwipsToPx(kOuterWidth)) / 2,
             area.y() + (area.height() - TwipsToPx(kOuterHeight)) / 2);
    }
    tbsOptions_Click();

    installEventFilter(this);
    for (QWidget* w : findChildren<QWidget*>()) w->installEventFilter(this);
    connect(tbsOptions, &QTabWidget::currentChanged, this, &frmOptions::tbsOptions_Click);
    connect(cmdOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
}

void frmOptions::FitOuterSize() {
    // The window manager adds its own frame around the client area, and each draws it
    // differently: the client area is what is left of the outer size once the frame
    // that this window actually has is taken off (none until it has been framed).
    const QSize frame = frameGeometry().size() - geometry().size();
    const QSize client = TwipsSize(kOuterWidth, kOuterHeight) - frame;
    if (client != size() || minimumSize() != maximumSize()) setFixedSize(client);
}

void frmOptions::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    FitOuterSize();
}

void frmOptions::moveEvent(QMoveEvent* event) {
    // A window manager reports its frame when it takes the window in, as a move.
    QDialog::moveEvent(event);
    FitOuterSize();
}

void frmOptions::tbsOptions_Click() {
    for (size_t i = 0; i < picOptions.size(); ++i) {
        QWidget* page = picOptions[i];
        if (static_cast<int>(i) == tbsOptions->currentIndex()) {
            page->move(TwipsToPx(180), TwipsToPx(480));
            page->setEnabled(true);
            page->setVisible(true);
            page->raise();
        } else {
            page->setEnabled(false);
            page->setVisible(false);
        }
    }
}

bool frmOptions::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        const bool tab = key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab;
        if (tab && (key->modifiers() & Qt::ControlModifier)) {
            // Ctrl alone steps forward, wrapping to the first tab; other Ctrl
            // combinations do nothing here (the tab strip would step back on them).
            if (key->modifiers() == Qt::ControlModifier && key->key() == Qt::Key_Tab) {
                const int next = tbsOptions->currentIndex() + 1;
                tbsOptions->setCurrentIndex(next == tbsOptions->count() ? 0 : next);
            }
            return true;
        }
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            if (auto* button = qobject_cast<QPushButton*>(watched)) button->click();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

}  // namespace lumeno
