// Writes a picture of every window in both languages into the folder named by
// LUMENO_SCREENSHOTS (scripts/screenshots.sh). Not part of the normal test run.
#include <gtest/gtest.h>

#include <QDir>
#include <QWidget>

#include "support/ui/EveryWindow.h"
#include "support/ui/TestProgram.h"

namespace lumeno {
namespace {

TEST(Screenshots, DISABLED_EveryWindowInBothLanguages) {
    const QString folder = qEnvironmentVariable("LUMENO_SCREENSHOTS");
    ASSERT_FALSE(folder.isEmpty()) << "LUMENO_SCREENSHOTS names the folder for the pictures";
    ASSERT_TRUE(QDir().mkpath(folder));
    for (const char* language : {"de", "uk"}) {
        test::TestProgram program;
        test::FillProgramFolder(program);
        test::ForEachWindow(program, language, "Z750", [&](const QString& name, QWidget& window) {
            const QString file = QString("%1/%2_%3.png").arg(folder, name, language);
            EXPECT_TRUE(window.grab().save(file)) << file.toStdString();
        });
    }
}

}  // namespace
}  // namespace lumeno
