// Scripted dialogs for tests: each kind answers from its own queue, every call is
// recorded, and a dialog that the test did not expect fails the test and is cancelled.
#pragma once

#include <QColor>
#include <QString>
#include <deque>
#include <optional>
#include <vector>

#include "platform/Dialogs.h"

namespace lumeno::test {

class FakeDialogs : public Dialogs {
public:
    enum class Kind { Open, Save, Folder, Color, Message };

    struct Call {
        Kind kind = Kind::Message;
        QString title;     // dialog or message box title
        QString text;      // message text, or the folder browser's prompt
        QString filter;    // file dialogs
        QString fileName;  // file dialogs: the proposed name
        QString initialFolder;
        QColor initialColor;
        MsgIcon icon = MsgIcon::None;
        MsgButtons buttons = MsgButtons::Ok;
        const QWidget* owner = nullptr;  // message boxes: the window they open over
    };

    // Answers, used in order per kind; std::nullopt stands for a cancel.
    std::deque<std::optional<QString>> openAnswers, saveAnswers, folderAnswers;
    std::deque<std::optional<QColor>> colorAnswers;
    std::deque<MsgResult> messageAnswers;

    std::vector<Call> calls;

    FakeDialogs() = default;
    FakeDialogs(const FakeDialogs&) = delete;
    FakeDialogs& operator=(const FakeDialogs&) = delete;
    // Answers left over mean a dialog the test expected was never shown.
    ~FakeDialogs() override;

    std::vector<Call> CallsOf(Kind kind) const;
    // The texts of all message boxes shown, in order.
    std::vector<QString> MessageTexts() const;

    std::optional<QString> OpenFile(QWidget* parent, const FileDialogRequest& request) override;
    std::optional<QString> SaveFile(QWidget* parent, const FileDialogRequest& request) override;
    std::optional<QString> BrowseFolder(QWidget* parent, const QString& prompt,
                                        const QString& startFolder = QString()) override;
    std::optional<QColor> ChooseColor(QWidget* parent, const QColor& initial) override;
    MsgResult Message(QWidget* parent, const QString& text, const QString& title, MsgIcon icon,
                      MsgButtons buttons = MsgButtons::Ok) override;
};

}  // namespace lumeno::test
