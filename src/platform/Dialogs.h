// Every modal dialog the program shows goes through this interface, so tests can
// script the answers and no dialog ever blocks a test.
#pragma once

#include <QColor>
#include <QString>
#include <optional>

class QWidget;

namespace lumeno {

struct FileDialogRequest {
    QString title;
    QString fileName;  // initial file name (empty for opening)
    QString filter;    // Windows style: "description|pattern|description|pattern"
    QString initialFolder;
};

enum class MsgIcon { None, Information, Exclamation, Critical, Question };
enum class MsgButtons { Ok, OkCancel, YesNo, YesNoCancel };
enum class MsgResult { Ok, Cancel, Yes, No };

class Dialogs {
public:
    virtual ~Dialogs() = default;

    // Existing file to open; std::nullopt when cancelled.
    virtual std::optional<QString> OpenFile(QWidget* parent, const FileDialogRequest& request) = 0;
    // Target to save to, asking before overwriting; std::nullopt when cancelled.
    // No extension is added to a name the user types.
    virtual std::optional<QString> SaveFile(QWidget* parent, const FileDialogRequest& request) = 0;
    // Folder chosen in a folder browser with a prompt and a status line showing the
    // current selection, opening at `startFolder` when one is given; std::nullopt when cancelled.
    virtual std::optional<QString> BrowseFolder(QWidget* parent, const QString& prompt,
                                                const QString& startFolder = QString()) = 0;
    // Colour chosen; std::nullopt when cancelled.
    virtual std::optional<QColor> ChooseColor(QWidget* parent, const QColor& initial) = 0;
    // A message box; texts are shown as plain text.
    virtual MsgResult Message(QWidget* parent, const QString& text, const QString& title, MsgIcon icon,
                              MsgButtons buttons = MsgButtons::Ok) = 0;
};

}  // namespace lumeno
