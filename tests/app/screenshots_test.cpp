// Writes a picture of every window in both languages into the folder named by
// LUMENO_SCREENSHOTS (scripts/screenshots.sh), each as a user sees it: from the program
// folder as the build installs it, with the program's icon, under the window's title
// bar. Not part of the normal test run.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QWidget>

#include "core/ui/Artwork.h"
#include "support/ui/EveryWindow.h"
#include "support/ui/TestProgram.h"

namespace lumeno {
namespace {

// What the build puts into the program folder beside the programs (bin/): the version
// file, the header templates and the preset pictures. They replace the test program's
// stand-ins, so that, say, the update window shows the installed program's date.
void CopyInstalledProgram(test::TestProgram& program) {
    const QDir installed(LUMENO_BIN_DIR);
    QStringList files = {installed.filePath("version.ini")};
    for (const char* folder : {"header", "presets"}) {
        QDirIterator it(installed.filePath(folder), QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) files << it.next();
    }
    for (const QString& file : files) {
        const QString target = QString::fromStdString(program.Path(installed.relativeFilePath(file).toStdString()));
        QDir().mkpath(QFileInfo(target).path());
        QFile::remove(target);
        ASSERT_TRUE(QFile::copy(file, target)) << file.toStdString();
    }
}

// The offscreen platform draws no window frame, so the picture gets a simple one: a
// title bar with the window's icon, title and buttons, and a thin border round it all.
QImage WithTitleBar(QWidget& window) {
    const QImage client = window.grab().toImage().convertToFormat(QImage::Format_RGB32);
    const Qt::WindowFlags flags = window.windowFlags();
    if (flags.testFlag(Qt::FramelessWindowHint)) return client;
    constexpr int kBorder = 1;
    constexpr int kBar = 22;
    QImage shot(client.width() + 2 * kBorder, client.height() + kBar + 2 * kBorder, QImage::Format_RGB32);
    const QColor title = window.palette().color(QPalette::Highlight);
    shot.fill(title.darker(150));
    QPainter p(&shot);
    const QRect bar(kBorder, kBorder, client.width(), kBar);
    QLinearGradient shade(bar.topLeft(), bar.bottomLeft());
    shade.setColorAt(0, title.lighter(115));
    shade.setColorAt(1, title);
    p.fillRect(bar, shade);
    p.drawImage(kBorder, kBorder + kBar, client);

    window.windowIcon().paint(&p, QRect(bar.left() + 4, bar.top() + 3, 16, 16));

    // The buttons from the right: close, then maximise and minimise where the window has them.
    const bool customized = flags.testFlag(Qt::CustomizeWindowHint);
    int right = bar.right() - 3;
    p.setPen(QPen(Qt::white, 1.5));
    p.setRenderHint(QPainter::Antialiasing);
    const auto button = [&](bool shown, auto&& glyph) {
        if (!shown) return;
        const QRectF box(right - 15, bar.top() + 4, 14, 14);
        glyph(box.adjusted(3, 3, -3, -3));
        right -= 20;
    };
    button(!customized || flags.testFlag(Qt::WindowCloseButtonHint), [&](const QRectF& r) {
        p.drawLine(r.topLeft(), r.bottomRight());
        p.drawLine(r.bottomLeft(), r.topRight());
    });
    button(flags.testFlag(Qt::WindowMaximizeButtonHint), [&](const QRectF& r) { p.drawRect(r); });
    button(flags.testFlag(Qt::WindowMinimizeButtonHint),
           [&](const QRectF& r) { p.drawLine(r.bottomLeft(), r.bottomRight()); });

    QFont font = window.font();
    font.setBold(true);
    p.setFont(font);
    const QRect text(bar.left() + 24, bar.top(), right - bar.left() - 24, kBar);
    p.drawText(text, Qt::AlignLeft | Qt::AlignVCenter,
               QFontMetrics(font).elidedText(window.windowTitle(), Qt::ElideRight, text.width()));
    return shot;
}

TEST(Screenshots, DISABLED_EveryWindowInBothLanguages) {
    const QString folder = qEnvironmentVariable("LUMENO_SCREENSHOTS");
    ASSERT_FALSE(folder.isEmpty()) << "LUMENO_SCREENSHOTS names the folder for the pictures";
    ASSERT_TRUE(QDir().mkpath(folder));
    QApplication::setWindowIcon(ProgramIcon());  // as the program sets it at start
    for (const char* language : {"de", "uk"}) {
        test::TestProgram program;
        test::FillProgramFolder(program);
        CopyInstalledProgram(program);
        test::ForEachWindow(program, language, "Z750", [&](const QString& name, QWidget& window) {
            const QString file = QString("%1/%2_%3.png").arg(folder, name, language);
            EXPECT_TRUE(WithTitleBar(window).save(file)) << file.toStdString();
        });
    }
}

}  // namespace
}  // namespace lumeno
