#include "platform/ui/QtDialogs.h"

#include <QColorDialog>
#include <QFileDialog>
#include <QGuiApplication>
#include <QMessageBox>
#include <QScreen>
#include <algorithm>

#include "platform/FileFilter.h"
#include "platform/ui/FolderBrowser.h"

namespace lumeno {
namespace {

void Prepare(QFileDialog& dialog, const FileDialogRequest& request) {
    dialog.setWindowTitle(request.title);
    // Qt's own dialog speaks the program's language; a desktop's would speak the system's.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    // Descriptions already name their patterns; the case-insensitive form stays out of sight.
    dialog.setOption(QFileDialog::HideNameFilterDetails);
    const QStringList filters = QtNameFilters(request.filter);
    if (!filters.isEmpty()) dialog.setNameFilters(filters);
    if (!request.initialFolder.isEmpty()) dialog.setDirectory(request.initialFolder);
    if (!request.fileName.isEmpty()) dialog.selectFile(request.fileName);
}

std::optional<QString> Run(QFileDialog& dialog) {
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
    return dialog.selectedFiles().front();
}

QMessageBox::Icon ToQt(MsgIcon icon) {
    switch (icon) {
    case MsgIcon::Information: return QMessageBox::Information;
    case MsgIcon::Exclamation: return QMessageBox::Warning;
    case MsgIcon::Critical: return QMessageBox::Critical;
    case MsgIcon::Question: return QMessageBox::Question;
    case MsgIcon::None: break;
    }
    return QMessageBox::NoIcon;
}

// A message box that opens centred over its owner's window, or on the screen when it
// has none. The place is set explicitly: a window manager left to place a window by its
// own rules may put one without an owner at the screen's top-left corner.
class PlacedMessageBox : public QMessageBox {
public:
    using QMessageBox::QMessageBox;

protected:
    void showEvent(QShowEvent* event) override {
        QMessageBox::showEvent(event);  // the box takes its final size here
        const QWidget* owner = parentWidget() ? parentWidget()->window() : nullptr;
        const QScreen* screen = owner ? owner->screen() : QGuiApplication::primaryScreen();
        if (!screen) return;
        const QRect area = screen->availableGeometry();
        QRect box(QPoint(), frameGeometry().size());
        box.moveCenter(owner && owner->isVisible() ? owner->frameGeometry().center() : area.center());
        // Whole on the screen, where it can be.
        box.moveLeft(std::max(area.left(), std::min(box.left(), area.right() + 1 - box.width())));
        box.moveTop(std::max(area.top(), std::min(box.top(), area.bottom() + 1 - box.height())));
        move(box.topLeft());
    }
};

}  // namespace

std::optional<QString> QtDialogs::OpenFile(QWidget* parent, const FileDialogRequest& request) {
    QFileDialog dialog(parent);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    Prepare(dialog, request);
    return Run(dialog);
}

std::optional<QString> QtDialogs::SaveFile(QWidget* parent, const FileDialogRequest& request) {
    QFileDialog dialog(parent);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setDefaultSuffix(QString());  // a typed name is taken as it stands
    Prepare(dialog, request);            // overwriting is confirmed by the dialog itself
    return Run(dialog);
}

std::optional<QString> QtDialogs::BrowseFolder(QWidget* parent, const QString& prompt, const QString& startFolder) {
    FolderBrowser browser(parent, prompt);
    if (!startFolder.isEmpty()) browser.SelectFolder(startFolder);
    if (browser.exec() != QDialog::Accepted || browser.SelectedFolder().isEmpty()) return std::nullopt;
    return browser.SelectedFolder();
}

std::optional<QColor> QtDialogs::ChooseColor(QWidget* parent, const QColor& initial) {
    QColorDialog dialog(initial, parent);
    dialog.setOption(QColorDialog::DontUseNativeDialog);
    if (dialog.exec() != QDialog::Accepted || !dialog.selectedColor().isValid()) return std::nullopt;
    return dialog.selectedColor();
}

MsgResult QtDialogs::Message(QWidget* parent, const QString& text, const QString& title, MsgIcon icon,
                             MsgButtons buttons) {
    PlacedMessageBox box(parent);
    box.setTextFormat(Qt::PlainText);
    box.setText(text);
    box.setWindowTitle(title);
    box.setIcon(ToQt(icon));
    switch (buttons) {
    case MsgButtons::Ok: box.setStandardButtons(QMessageBox::Ok); break;
    case MsgButtons::OkCancel: box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel); break;
    case MsgButtons::YesNo: box.setStandardButtons(QMessageBox::Yes | QMessageBox::No); break;
    case MsgButtons::YesNoCancel:
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
        break;
    }
    // The first button is the default, as in a Windows message box.
    box.setDefaultButton(buttons == MsgButtons::Ok || buttons == MsgButtons::OkCancel ? QMessageBox::Ok
                                                                                      : QMessageBox::Yes);
    switch (box.exec()) {
    case QMessageBox::Ok: return MsgResult::Ok;
    case QMessageBox::Yes: return MsgResult::Yes;
    case QMessageBox::No: return MsgResult::No;
    default: break;
    }
    // Closed without a button: Escape means Cancel, or No where there is no Cancel.
    if (buttons == MsgButtons::Ok) return MsgResult::Ok;
    if (buttons == MsgButtons::YesNo) return MsgResult::No;
    return MsgResult::Cancel;
}

}  // namespace lumeno
