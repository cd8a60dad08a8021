/*
 * Tests the translation of "label|pattern" filter strings into case-insensitive Qt name filters,
 * the QtDialogs file, message, colour and folder dialogs, the FolderBrowser widget, and the
 * FakeDialogs double. Each real dialog is modal and blocks inside its call, so WhenModal is called
 * first and schedules a zero-delay timer. That timer fires inside the dialog's own event loop,
 * finds the active modal widget, runs the checks on it and rejects the dialog if it is still open,
 * so the blocking call returns. The FakeDialogs tests check that it answers from queued lists in
 * order, records each call, and fails on unexpected dialogs or unused answers.
 */
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <QApplication>
#include <QColorDialog>
#include <QDir>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QTreeView>
#include <functional>

#include "TempFiles.h"
#include "platform/FileFilter.h"
#include "platform/ui/FolderBrowser.h"
#include "platform/ui/QtDialogs.h"
#include "support/FakeDialogs.h"

namespace lumeno {
namespace {

using test::TempFolder;

TEST(FileFilter, WindowsFiltersBecomeCaseInsensitiveQtFilters) {
    // The label before '|' stays as written, while each letter in the pattern becomes a bracket
    // pair holding both cases, for example "jpe" to "[jJ][pP][eE]"; digits and '*' stay unchanged.
    EXPECT_EQ(QtNameFilters("UP600*.jpe|UP600*.jpe"), QStringList{"UP600*.jpe ([uU][pP]600*.[jJ][pP][eE])"});
    // The semicolons between patterns become spaces inside the parentheses.
    EXPECT_EQ(QtNameFilters("*.jpg;*.bmp|*.jpg;*.bmp"), QStringList{"*.jpg;*.bmp (*.[jJ][pP][gG] *.[bB][mM][pP])"});
    EXPECT_EQ(QtNameFilters("A|*.a|B|*.b"), (QStringList{"A (*.[aA])", "B (*.[bB])"}));
    EXPECT_EQ(QtNameFilters(""), QStringList{});
    // Inside an existing bracket class the other case is added next to the letter, and '!', '#'
    // and '?' are left as they are.
    EXPECT_EQ(CaseInsensitivePattern("[!a]#?"), "[!aA]#?");

    // Qt's wildcard-to-regex conversion shows that the converted pattern matches real names in any
    // case.
    const QRegularExpression jpe(QRegularExpression::wildcardToRegularExpression(CaseInsensitivePattern("UP600*.jpe")));
    for (const char* name : {"UP600001.jpe", "up600001.JPE", "Up600xyz.Jpe"})
        EXPECT_TRUE(jpe.match(name).hasMatch()) << name;
    for (const char* name : {"UP600001.jpg", "UZ750001.jpe"}) EXPECT_FALSE(jpe.match(name).hasMatch()) << name;
}

// Runs `action` on the modal dialog once it is up, then closes it if the action did not.
void WhenModal(std::function<void(QWidget*)> action) {
    // A zero-delay timer only fires once an event loop runs, which here is the loop of the modal
    // dialog opened by the call that follows WhenModal.
    QTimer::singleShot(0, [action] {
        QWidget* dialog = nullptr;
        (void)QTest::qWaitFor([&] { return (dialog = QApplication::activeModalWidget()) != nullptr; }, 3000);
        if (!dialog) return ADD_FAILURE() << "no dialog came up";
        action(dialog);
        // If an ASSERT ends the action early, or the action leaves the dialog open, rejecting it
        // here ends the blocking call so the test does not hang.
        if (dialog->isVisible()) {
            if (auto* d = qobject_cast<QDialog*>(dialog)) d->reject();
        }
    });
}

// What the user types into the file dialog's name box.
void Type(QFileDialog* dialog, const QString& name) {
    // This relies on Qt's widget-based dialog, whose name box has this object name; a native
    // dialog has no such child, and the ASSERT then fails.
    auto* edit = dialog->findChild<QLineEdit*>("fileNameEdit");
    ASSERT_NE(edit, nullptr);
    edit->setText(name);
}

TEST(QtDialogs, OpenListsMatchingFilesInAnyCase) {
    TempFolder dir;
    for (const char* name : {"UP600001.JPE", "up600002.jpe", "other.jpe", "UP600003.jpg"})
        test::WriteBytes(dir.Path(name), "x");
    QStringList listed;
    WhenModal([&](QWidget* w) {
        auto* dialog = qobject_cast<QFileDialog*>(w);
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->windowTitle(), "Select BESTSHOT file ...");
        EXPECT_EQ(dialog->fileMode(), QFileDialog::ExistingFile);
        auto* view = dialog->findChild<QListView*>("listView");
        ASSERT_NE(view, nullptr);
        (void)QTest::qWaitFor([&] { return view->model()->rowCount(view->rootIndex()) >= 2; }, 3000);
        for (int row = 0; row < view->model()->rowCount(view->rootIndex()); ++row) {
            const QModelIndex index = view->model()->index(row, 0, view->rootIndex());
            // Counting only enabled rows lets the check hold whether names that do not match are
            // hidden or shown greyed out.
            if (index.flags() & Qt::ItemIsEnabled) listed << index.data().toString();
        }
        Type(dialog, "UP600001.JPE");
        static_cast<QDialog*>(dialog)->accept();
    });
    QtDialogs dialogs;
    const auto chosen = dialogs.OpenFile(
        nullptr, {"Select BESTSHOT file ...", "", "UP600*.jpe|UP600*.jpe", QString::fromStdString(dir.Path())});
    listed.sort();
    // other.jpe and the .jpg file are left out, while both spellings of UP600 are kept.
    EXPECT_EQ(listed, (QStringList{"UP600001.JPE", "up600002.jpe"}));
    EXPECT_EQ(chosen, QString::fromStdString(dir.Path("UP600001.JPE")));
}

TEST(QtDialogs, SaveTakesTheTypedNameAsItStands) {
    TempFolder dir;
    WhenModal([&](QWidget* w) {
        auto* dialog = qobject_cast<QFileDialog*>(w);
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->acceptMode(), QFileDialog::AcceptSave);
        EXPECT_FALSE(dialog->testOption(QFileDialog::DontConfirmOverwrite));
        EXPECT_TRUE(dialog->defaultSuffix().isEmpty());
        Type(dialog, "UP600yyy");
        static_cast<QDialog*>(dialog)->accept();
    });
    QtDialogs dialogs;
    const auto chosen = dialogs.SaveFile(
        nullptr, {"Save BESTSHOT as ...", "UP600xxx", "UP600*.jpe|UP600*.jpe", QString::fromStdString(dir.Path())});
    EXPECT_EQ(chosen, QString::fromStdString(dir.Path("UP600yyy")));

    WhenModal([](QWidget* w) { qobject_cast<QDialog*>(w)->reject(); });
    // A cancelled save gives nullopt rather than an empty string.
    EXPECT_EQ(dialogs.SaveFile(nullptr, {"t", "x", "", ""}), std::nullopt);
}

TEST(QtDialogs, MessageBoxesShowPlainTextAndMapButtons) {
    const struct {
        MsgButtons buttons;
        QMessageBox::StandardButton click;  // NoButton: press Escape
        MsgResult result;
    } cases[] = {
        {MsgButtons::YesNo, QMessageBox::No, MsgResult::No},
        {MsgButtons::YesNo, QMessageBox::NoButton, MsgResult::No},
        {MsgButtons::YesNoCancel, QMessageBox::Yes, MsgResult::Yes},
        {MsgButtons::YesNoCancel, QMessageBox::NoButton, MsgResult::Cancel},
        {MsgButtons::OkCancel, QMessageBox::NoButton, MsgResult::Cancel},
        {MsgButtons::Ok, QMessageBox::Ok, MsgResult::Ok},
    };
    QtDialogs dialogs;
    for (const auto& c : cases) {
        // Capturing c by reference is fine because the timer fires before Message returns, within
        // this loop pass.
        WhenModal([&](QWidget* w) {
            auto* box = qobject_cast<QMessageBox*>(w);
            ASSERT_NE(box, nullptr);
            EXPECT_EQ(box->textFormat(), Qt::PlainText);
            // With plain text format the markup appears literally instead of as bold.
            EXPECT_EQ(box->text(), "<b>Datei</b> fehlt");
            EXPECT_EQ(box->icon(), QMessageBox::Warning);
            if (c.click == QMessageBox::NoButton)
                QTest::keyClick(box, Qt::Key_Escape);
            else
                box->button(c.click)->click();
        });
        EXPECT_EQ(dialogs.Message(nullptr, "<b>Datei</b> fehlt", "Lumeno", MsgIcon::Exclamation, c.buttons), c.result);
    }
}

TEST(QtDialogs, MessageBoxesOpenOverTheirOwnerOrCentredOnTheScreen) {
    QtDialogs dialogs;
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    QWidget owner;
    // The owner sits near the top left, so its centre differs from the screen's and the two cases
    // can be told apart.
    owner.setGeometry(screen.left() + 40, screen.top() + 30, 500, 400);
    owner.show();
    for (QWidget* parent : {static_cast<QWidget*>(nullptr), &owner}) {
        SCOPED_TRACE(parent ? "owner" : "none");
        QRect placed;
        bool explicitPlace = false;
        WhenModal([&](QWidget* box) {
            placed = box->frameGeometry();
            // Left to the window manager, a box without an owner may go anywhere.
            explicitPlace = box->testAttribute(Qt::WA_Moved);
            box->close();
        });
        dialogs.Message(parent, "Lumeno konnte nicht alle Installationdateien finden und muss beendet werden.",
                        "Lumeno", MsgIcon::Critical, MsgButtons::Ok);
        const QPoint expected = parent ? owner.frameGeometry().center() : screen.center();
        // A tolerance of 2 pixels allows for rounding when halving odd sizes.
        EXPECT_LE((placed.center() - expected).manhattanLength(), 2) << placed.x() << "," << placed.y();
        // WA_Moved shows the code set the position itself instead of leaving it to the window
        // manager.
        EXPECT_TRUE(explicitPlace);
    }
}

TEST(QtDialogs, ColourDialogReturnsTheChoiceOrNothing) {
    QtDialogs dialogs;
    WhenModal([](QWidget* w) {
        auto* dialog = qobject_cast<QColorDialog*>(w);
        ASSERT_NE(dialog, nullptr);
        // The colour passed to ChooseColor is the one the dialog starts with.
        EXPECT_EQ(dialog->currentColor(), QColor(Qt::red));
        dialog->setCurrentColor(QColor(10, 20, 30));
        dialog->accept();
    });
    EXPECT_EQ(dialogs.ChooseColor(nullptr, Qt::red), QColor(10, 20, 30));
    WhenModal([](QWidget* w) { qobject_cast<QDialog*>(w)->reject(); });
    EXPECT_EQ(dialogs.ChooseColor(nullptr, Qt::red), std::nullopt);
}

TEST(QtDialogs, FolderBrowserShowsPromptAndSelection) {
    TempFolder dir;
    const QString folder = QString::fromStdString(dir.Path());
    WhenModal([&](QWidget* w) {
        auto* browser = qobject_cast<FolderBrowser*>(w);
        ASSERT_NE(browser, nullptr);
        browser->SelectFolder(folder);
        QStringList texts;
        // Both the prompt and the selected path must appear among the dialog's label texts.
        for (const QLabel* label : browser->findChildren<QLabel*>()) texts << label->text();
        EXPECT_TRUE(texts.contains("Quellordner w\u00e4hlen")) << texts.join('|').toStdString();
        EXPECT_TRUE(texts.contains(folder)) << texts.join('|').toStdString();
        browser->accept();
    });
    QtDialogs dialogs;
    EXPECT_EQ(dialogs.BrowseFolder(nullptr, "Quellordner w\u00e4hlen"), folder);
    WhenModal([](QWidget* w) { qobject_cast<QDialog*>(w)->reject(); });
    EXPECT_EQ(dialogs.BrowseFolder(nullptr, "x"), std::nullopt);
}

TEST(QtDialogs, FolderBrowserKeepsTheStartFolderInViewWhileFoldersLoad) {
    // Eighty folders read in after the selection was made land above it.
    TempFolder dir;
    const QString parent = QString::fromStdString(dir.Path());
    // The two-digit, zero-padded names d00 to d79 sort so that d79 lands at row 79, the last row.
    for (int i = 0; i < 80; ++i) ASSERT_TRUE(QDir(parent).mkdir(QString("d%1").arg(i, 2, 10, QChar('0'))));
    const QString last = parent + "/d79";

    FolderBrowser browser(nullptr, "x");
    browser.show();
    // The selection is made before the model has read the parent folder, so rows that arrive later
    // are inserted above it and push it down.
    browser.SelectFolder(last);
    const auto* model = browser.findChild<QFileSystemModel*>();
    const auto* tree = browser.findChild<QTreeView*>();
    ASSERT_TRUE(model && tree);
    // True once all 80 rows are loaded, d79 is at row 79, and its rectangle lies inside the
    // visible viewport.
    const auto loadedAndInView = [&] {
        const QModelIndex index = model->index(last);
        return model->rowCount(model->index(parent)) == 80 && index.row() == 79 &&
               tree->viewport()->rect().contains(tree->visualRect(index));
    };
    EXPECT_TRUE(QTest::qWaitFor(loadedAndInView, 5000));
    EXPECT_EQ(browser.SelectedFolder(), last);
}

TEST(FakeDialogs, AnswersInOrderAndRecordsWhatWasShown) {
    test::FakeDialogs fake;
    fake.messageAnswers = {MsgResult::Yes};
    fake.saveAnswers = {QString("/tmp/UP600001.jpe")};
    EXPECT_EQ(fake.Message(nullptr, "Import?", "Lumeno", MsgIcon::Question, MsgButtons::YesNo), MsgResult::Yes);
    EXPECT_EQ(fake.SaveFile(nullptr, {"Save", "UP600xxx", "UP600*.jpe|UP600*.jpe", ""}), "/tmp/UP600001.jpe");
    // Each call is recorded in order with its icon, buttons, file name and filter.
    ASSERT_EQ(fake.calls.size(), 2u);
    EXPECT_EQ(fake.calls[0].icon, MsgIcon::Question);
    EXPECT_EQ(fake.calls[0].buttons, MsgButtons::YesNo);
    EXPECT_EQ(fake.calls[1].fileName, "UP600xxx");
    EXPECT_EQ(fake.calls[1].filter, "UP600*.jpe|UP600*.jpe");
    EXPECT_EQ(fake.MessageTexts(), std::vector<QString>{"Import?"});
}

TEST(FakeDialogs, UnexpectedDialogFailsAndCancels) {
    test::FakeDialogs fake;
    MsgResult result = MsgResult::Ok;
    std::optional<QString> file = "x";
    // EXPECT_NONFATAL_FAILURE needs exactly one nonfatal failure whose message contains the text;
    // after it, the fake answers Cancel.
    EXPECT_NONFATAL_FAILURE(result = fake.Message(nullptr, "Oops", "", MsgIcon::Critical), "unexpected message box");
    EXPECT_NONFATAL_FAILURE(file = fake.OpenFile(nullptr, {}), "unexpected file open dialog");
    EXPECT_EQ(result, MsgResult::Cancel);
    EXPECT_EQ(file, std::nullopt);
}

TEST(FakeDialogs, UnusedAnswersFail) {
    // The failure is raised when the fake is destroyed at the end of the block, because its queued
    // folder answer was never used.
    EXPECT_NONFATAL_FAILURE(
        {
            test::FakeDialogs fake;
            fake.folderAnswers = {QString("/tmp")};
        },
        "never used");
}

}  // namespace
}  // namespace lumeno
