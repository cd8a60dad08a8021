// The folder browser: the caller's prompt above a tree of folders, and a status
// line below that shows the path of the folder currently selected.
#pragma once

#include <QDialog>

class QLabel;
class QTreeView;
class QFileSystemModel;
class QPushButton;

namespace lumeno {

class FolderBrowser : public QDialog {
    Q_OBJECT
public:
    FolderBrowser(QWidget* parent, const QString& prompt);

    // The selected folder, or an empty text when none is selected.
    QString SelectedFolder() const;
    void SelectFolder(const QString& path);

private:
    void ShowSelection();

    QFileSystemModel* model_;
    QTreeView* tree_;
    QLabel* status_;
    QPushButton* ok_;
    bool followSelection_ = false;  // scroll the selection back into view as folders load
};

}  // namespace lumeno
