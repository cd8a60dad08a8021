/*
 * Implements the scripted dialogs. Each override first records a Call with the fields it received,
 * then takes the next answer from its kind's queue through Next. An empty queue adds a gtest
 * failure naming the dialog, its title and text, and answers cancel: nullopt, or MsgResult::Cancel
 * for message boxes. The destructor fails the test for answers left over, so a test's script must
 * match the dialogs shown exactly. CallsOf and MessageTexts filter the recorded calls, keeping
 * their order.
 */
#include "support/FakeDialogs.h"

#include <gtest/gtest.h>

#include <type_traits>

namespace lumeno::test {
namespace {

const char* Name(FakeDialogs::Kind kind) {
    switch (kind) {
    case FakeDialogs::Kind::Open: return "file open dialog";
    case FakeDialogs::Kind::Save: return "file save dialog";
    case FakeDialogs::Kind::Folder: return "folder browser";
    case FakeDialogs::Kind::Color: return "colour dialog";
    case FakeDialogs::Kind::Message: return "message box";
    }
    // Reached only for a Kind value outside the enumerators.
    return "dialog";
}

template <typename T>
T Cancel() {
    // Message boxes answer with an enum value; every other kind answers with an empty optional.
    if constexpr (std::is_same_v<T, MsgResult>)
        return MsgResult::Cancel;
    else
        return std::nullopt;
}

// The next scripted answer, or `cancel` with a test failure when none is left.
template <typename T>
T Next(std::deque<T>& answers, const FakeDialogs::Call& call) {
    if (answers.empty()) {
        ADD_FAILURE() << "unexpected " << Name(call.kind) << ": title \"" << call.title.toStdString() << "\", text \""
                      << call.text.toStdString() << "\"";
        // Pushed and then popped at once, so the missing answer takes the same path as a scripted
        // one.
        answers.push_back(Cancel<T>());
    }
    T answer = std::move(answers.front());
    answers.pop_front();
    return answer;
}

FakeDialogs::Call& Record(std::vector<FakeDialogs::Call>& calls, FakeDialogs::Kind kind) {
    calls.emplace_back();
    calls.back().kind = kind;
    return calls.back();
}

void RecordFile(std::vector<FakeDialogs::Call>& calls, FakeDialogs::Kind kind, const FileDialogRequest& r) {
    FakeDialogs::Call& call = Record(calls, kind);
    call.title = r.title;
    call.filter = r.filter;
    call.fileName = r.fileName;
    call.initialFolder = r.initialFolder;
}

}  // namespace

FakeDialogs::~FakeDialogs() {
    const size_t left =
        openAnswers.size() + saveAnswers.size() + folderAnswers.size() + colorAnswers.size() + messageAnswers.size();
    if (left != 0) ADD_FAILURE() << left << " scripted dialog answer(s) never used";
}

std::vector<FakeDialogs::Call> FakeDialogs::CallsOf(Kind kind) const {
    std::vector<Call> out;
    for (const Call& c : calls)
        if (c.kind == kind) out.push_back(c);
    return out;
}

std::vector<QString> FakeDialogs::MessageTexts() const {
    std::vector<QString> out;
    for (const Call& c : CallsOf(Kind::Message)) out.push_back(c.text);
    return out;
}

std::optional<QString> FakeDialogs::OpenFile(QWidget*, const FileDialogRequest& request) {
    RecordFile(calls, Kind::Open, request);
    // calls.back() is the call RecordFile just appended; it is read before any later call can grow
    // the vector.
    return Next(openAnswers, calls.back());
}

std::optional<QString> FakeDialogs::SaveFile(QWidget*, const FileDialogRequest& request) {
    RecordFile(calls, Kind::Save, request);
    return Next(saveAnswers, calls.back());
}

std::optional<QString> FakeDialogs::BrowseFolder(QWidget*, const QString& prompt, const QString& startFolder) {
    Call& call = Record(calls, Kind::Folder);
    call.text = prompt;
    call.initialFolder = startFolder;
    return Next(folderAnswers, calls.back());
}

std::optional<QColor> FakeDialogs::ChooseColor(QWidget*, const QColor& initial) {
    Record(calls, Kind::Color).initialColor = initial;
    return Next(colorAnswers, calls.back());
}

MsgResult FakeDialogs::Message(QWidget* parent, const QString& text, const QString& title, MsgIcon icon,
                               MsgButtons buttons) {
    Call& call = Record(calls, Kind::Message);
    call.owner = parent;
    call.title = title;
    call.text = text;
    call.icon = icon;
    call.buttons = buttons;
    // Uses the local reference, which is still valid because nothing has been appended since
    // Record.
    return Next(messageAnswers, call);
}

}  // namespace lumeno::test
