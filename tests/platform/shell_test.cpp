/*
 * Checks that ShellOpen and OpenMailTo hand their target to the desktop's URL handlers while the
 * wait cursor is shown, and that MailToUrl adds a subject query only for a non-empty subject. A
 * Launcher must exist before each call, because for its lifetime it takes over four schemes and
 * records every URL and the cursor at that moment.
 */
#include <gtest/gtest.h>

#include <QCursor>
#include <QDesktopServices>
#include <QGuiApplication>

#include "platform/Shell.h"
#include "platform/SystemInfo.h"

namespace lumeno {
namespace {

// Stands in for the desktop's launcher: records what was opened and whether the
// busy pointer was up at that moment.
class Launcher : public QObject {
    Q_OBJECT
public:
    // Routes openUrl for these schemes to the open slot instead of a real program.
    Launcher() {
        for (const char* scheme : {"http", "https", "mailto", "file"})
            QDesktopServices::setUrlHandler(scheme, this, "open");
    }
    ~Launcher() override {
        for (const char* scheme : {"http", "https", "mailto", "file"}) QDesktopServices::unsetUrlHandler(scheme);
    }
    std::vector<QUrl> opened;
    bool busyWhileOpening = false;

public slots:
    void open(const QUrl& url) {
        opened.push_back(url);
        // Sampled inside the handler, because once ShellOpen returns the override cursor is gone
        // again.
        const QCursor* cursor = QGuiApplication::overrideCursor();
        busyWhileOpening = cursor && cursor->shape() == Qt::WaitCursor;
    }
};

TEST(ShellOpen, OpensUrlsAndFilesWithTheBusyPointer) {
    Launcher launcher;
    ShellOpen(nullptr, "https://example.org/hilfe.htm");
    EXPECT_TRUE(launcher.busyWhileOpening);
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    ShellOpen(nullptr, "/opt/lumeno/Versionshistorie.txt");
    ASSERT_EQ(launcher.opened.size(), 2u);
    EXPECT_EQ(launcher.opened[0].toString(), "https://example.org/hilfe.htm");
    // A bare path reaches the handler as a file URL.
    EXPECT_EQ(launcher.opened[1], QUrl::fromLocalFile("/opt/lumeno/Versionshistorie.txt"));
}

TEST(OpenMailTo, AddsTheSubjectOnlyWhenThereIsOne) {
    EXPECT_EQ(MailToUrl("info@example.org", "").toString(), "mailto:info@example.org");
    const QUrl withSubject = MailToUrl("info@example.org", "Feedback Lumeno #2 & more");
    EXPECT_EQ(withSubject.path(), "info@example.org");
    // The '#' and '&' must be encoded in the query, so that they start neither a fragment nor a
    // second parameter.
    EXPECT_EQ(withSubject.query(QUrl::FullyDecoded), "subject=Feedback Lumeno #2 & more");
    EXPECT_TRUE(withSubject.fragment().isEmpty());

    Launcher launcher;
    OpenMailTo(nullptr, "info@example.org", "Feedback");
    ASSERT_EQ(launcher.opened.size(), 1u);
    EXPECT_EQ(launcher.opened[0].toString(), "mailto:info@example.org?subject=Feedback");
    EXPECT_TRUE(launcher.busyWhileOpening);
}

TEST(SystemInfo, ReportsTheModernFamily) {
    EXPECT_TRUE(InitComboExControls());
    EXPECT_TRUE(IsNtFamily());
}

}  // namespace
}  // namespace lumeno

#include "shell_test.moc"
