// The program's dialogs, shown with Qt: file open and save, the folder browser,
// the colour choice and message boxes.
#pragma once

#include "platform/Dialogs.h"

namespace lumeno {

class QtDialogs : public Dialogs {
public:
    std::optional<QString> OpenFile(QWidget* parent, const FileDialogRequest& request) override;
    std::optional<QString> SaveFile(QWidget* parent, const FileDialogRequest& request) override;
    std::optional<QString> BrowseFolder(QWidget* parent, const QString& prompt,
                                        const QString& startFolder = QString()) override;
    std::optional<QColor> ChooseColor(QWidget* parent, const QColor& initial) override;
    MsgResult Message(QWidget* parent, const QString& text, const QString& title, MsgIcon icon,
                      MsgButtons buttons = MsgButtons::Ok) override;
};

}  // namespace lumeno
