// Closing windows while code waits inside one of them (run under the sanitizers in CI):
// no window is freed under the waiting code, the wait ends early, and the windows are
// unloaded once it has returned.
#include <gtest/gtest.h>

#include <QDir>
#include <QElapsedTimer>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include "app/frmMain.h"
#include "core/Settings.h"
#include "imaging/conversion/ConversionNames.h"
#include "imaging/ui/frmAlbum.h"
#include "info/ui/frmUpdate.h"
#include "platform/FileHelpers.h"
#include "platform/HttpTestServer.h"
#include "support/ui/TestProgram.h"

namespace lumeno {
namespace {

using test::HttpTestServer;
using test::TestProgram;

TEST(CloseDuringWait, UpdateWindowAndMainWindowClosedWhileTheCheckWaits) {
    const std::string request = "/software/lumeno/version/version.php?cam=&version=2.9.13&use=12&buse=3";
    HttpTestServer server(std::map<std::string, std::string>{{request, HttpTestServer::kHang}});
    TestProgram program;
    program.state.WriteIni(settings::kConfig, settings::kServer, server.Url("").substr(std::string("http://").size()));
    frmMain& main = program.StartedMainWindow("de", "");
    program.state.StartCount = 12;
    program.state.AlbumRunCount = 3;

    bool clicked = false;
    QElapsedTimer clock;
    // Runs inside the update window's modal loop: a check that hangs, and meanwhile
    // the window manager closes the update window, then the main window.
    QTimer::singleShot(0, [&] {
        frmUpdate* update = program.windows.Find<frmUpdate>();
        ASSERT_TRUE(update && update->isVisible());
        QTimer::singleShot(200, [&] {
            program.windows.Find<frmUpdate>()->close();
            QTimer::singleShot(100, [&] { main.close(); });
        });
        clock.start();
        update->BtnCheckUpdate->click();
        clicked = true;
        // The check has returned into a window that is still there.
        EXPECT_TRUE(program.windows.IsLoaded<frmUpdate>());
    });
    main.mnuUpdate->trigger();

    EXPECT_TRUE(clicked);
    EXPECT_LT(clock.elapsed(), 10000);  // ended early, not at its 20-second deadline
    EXPECT_EQ(server.Targets(), std::vector<std::string>{request});
    EXPECT_FALSE(main.isVisible());
    EXPECT_FALSE(program.windows.IsLoaded<frmUpdate>());
    EXPECT_FALSE(FileExists(program.Path("webver.ini")));
}

TEST(CloseDuringWait, MainWindowClosedDuringAConversionStopsTheRun) {
    TestProgram program;
    const QString source = QString::fromStdString(program.Path("source"));
    const QString target = QString::fromStdString(program.Path("target"));
    ASSERT_TRUE(QDir().mkpath(source) && QDir().mkpath(target));
    for (int i = 0; i < 6; ++i) {
        QImage picture(320, 240, QImage::Format_RGB32);
        picture.fill(QColor(40 * i, 100, 200));
        ASSERT_TRUE(picture.save(source + QString("/p%1.jpg").arg(i), "JPEG"));
    }
    frmMain& main = program.StartedMainWindow("de", "");
    AlbumState& album = program.state.Album;
    ListAlbumFiles(album, source.toStdString());
    album.AlbumTargetDir = target.toStdString() + "/";

    frmAlbum& conversion = program.windows.Get<frmAlbum>();
    conversion.show();
    conversion.txtFileName->setText("0100");
    ASSERT_TRUE(conversion.BtnConvert->isEnabled());
    // The first yield of the run: the main window is closed.
    QTimer::singleShot(0, [&] { main.close(); });
    conversion.BtnConvert->click();

    EXPECT_FALSE(conversion.Running());
    EXPECT_TRUE(program.windows.IsLoaded<frmAlbum>());
    EXPECT_EQ(QDir(target).entryList(QDir::Files), QStringList{"PCIN0100.jpg"});  // stopped after one picture
    EXPECT_FALSE(main.isVisible());
}

}  // namespace
}  // namespace lumeno
