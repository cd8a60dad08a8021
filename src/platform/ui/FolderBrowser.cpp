/*
 * A modal folder picker over QFileSystemModel that lists only folders and drives. The status line
 * shows the selection's path, and OK is enabled only while a folder is selected. SelectFolder sets
 * the selection and turns on followSelection_, which keeps the selected row in view while folders
 * load in the background. Any change of the current row, or any scroll-bar action, turns following
 * off again.
 */
#include "platform/ui/FolderBrowser.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QTreeView>
#include <QVBoxLayout>

namespace lumeno {

FolderBrowser::FolderBrowser(QWidget* parent, const QString& prompt) : QDialog(parent) {
    // The title of Qt's own folder dialog, in the language of Qt's texts.
    setWindowTitle(QCoreApplication::translate("QFileDialog", "Find Directory"));
    auto* promptLabel = new QLabel(prompt, this);
    promptLabel->setTextFormat(Qt::PlainText);
    promptLabel->setWordWrap(true);

    model_ = new QFileSystemModel(this);
    // Files are left out, so every row is a folder or a drive.
    model_->setFilter(QDir::AllDirs | QDir::NoDotAndDotDot | QDir::Drives);
    model_->setRootPath(QDir::rootPath());

    tree_ = new QTreeView(this);
    tree_->setModel(model_);
    tree_->setHeaderHidden(true);
    // Only the name column stays; every column after it is hidden.
    for (int column = 1; column < model_->columnCount(); ++column) tree_->hideColumn(column);

    status_ = new QLabel(this);
    status_->setTextFormat(Qt::PlainText);
    status_->setWordWrap(true);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    ok_ = buttons->button(QDialogButtonBox::Ok);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(promptLabel);
    layout->addWidget(tree_, 1);
    layout->addWidget(status_);
    layout->addWidget(buttons);
    resize(420, 460);

    connect(tree_->selectionModel(), &QItemSelectionModel::currentChanged, this, [this] {
        // This handler also runs for changes made by SelectFolder, so SelectFolder turns following
        // back on after it sets the index.
        followSelection_ = false;
        ShowSelection();
    });
    // The folders are read in the background, and every folder above the selection that
    // arrives pushes it down; keep it in view until the user moves or scrolls.
    connect(tree_->verticalScrollBar(), &QScrollBar::actionTriggered, this, [this] { followSelection_ = false; });
    const auto keepInView = [this] {
        if (followSelection_) tree_->scrollTo(tree_->currentIndex());
    };
    connect(model_, &QFileSystemModel::directoryLoaded, this, keepInView);
    connect(model_, &QFileSystemModel::rowsInserted, this, keepInView);
    connect(model_, &QFileSystemModel::layoutChanged, this, keepInView);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    // The browser starts at the home folder; BrowseFolder may select another folder after
    // construction.
    SelectFolder(QDir::homePath());
}

QString FolderBrowser::SelectedFolder() const {
    const QModelIndex current = tree_->currentIndex();
    return current.isValid() ? model_->filePath(current) : QString();
}

void FolderBrowser::SelectFolder(const QString& path) {
    const QModelIndex index = model_->index(path);
    tree_->setCurrentIndex(index);
    // The flag is set after setCurrentIndex, because that call's currentChanged handler clears it.
    followSelection_ = true;
    tree_->scrollTo(index);
    tree_->expand(index);
    ShowSelection();
}

void FolderBrowser::ShowSelection() {
    const QString folder = QDir::toNativeSeparators(SelectedFolder());
    status_->setText(folder);
    // An invalid index gives an empty path, so OK stays disabled until a folder is chosen.
    ok_->setEnabled(!folder.isEmpty());
}

}  // namespace lumeno
