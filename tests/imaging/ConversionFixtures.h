// Fixtures of the conversion tests: a program folder, source and target folders,
// photo-like JPEG pictures made on the spot, and the independent decoder's verdict.
#pragma once

#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <cmath>
#include <fstream>
#include <string>

#include "ImagingTestSupport.h"
#include "core/ProgramState.h"

namespace lumeno::test {

// Smooth gradients, a few hard edges and some texture: enough to make resampling
// and decoding differences show.
inline QImage PhotoLike(int width, int height, int seed = 1) {
    // Rows are written as QRgb arrays, one 32-bit value per pixel. The texture term is 12·sin·cos,
    // so it stays within −12..12. Red rises from 0 to 255 across the width and green from 0 to 200
    // down the height, both shifted by the texture. Blue waves around 128 with the texture taken
    // away. std::clamp keeps every channel inside 0..255.
    QImage picture(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y) {
        auto* row = reinterpret_cast<QRgb*>(picture.scanLine(y));
        for (int x = 0; x < width; ++x) {
            const double u = double(x) / width, v = double(y) / height;
            const int texture = int(12 * std::sin((x * 0.37 + y * 0.23 + seed) * 1.3) * std::cos(y * 0.11 - x * 0.05));
            row[x] = qRgb(std::clamp(int(255 * u) + texture, 0, 255), std::clamp(int(200 * v) + texture, 0, 255),
                          std::clamp(int(128 + 100 * std::sin(6 * u + 4 * v + seed)) - texture, 0, 255));
        }
    }
    // The shapes are painted over the finished gradient, so their outlines are the hard edges that
    // resampling and decoding must keep.
    QPainter painter(&picture);
    painter.setPen(Qt::NoPen);
    // The red of the ellipse follows the seed, so pictures with different seeds differ here too:
    // seed 1 gives 20 and seed 5 gives 100.
    painter.setBrush(QColor(20 * seed % 255, 240, 30));
    painter.drawEllipse(QRectF(width * 0.2, height * 0.3, width * 0.25, height * 0.3));
    painter.setBrush(QColor(250, 250, 250));
    painter.drawRect(QRectF(width * 0.6, height * 0.1, width * 0.15, height * 0.6));
    return picture;
}

inline void SaveJpeg(const QImage& picture, const std::string& path, int quality = 90) {
    // A failing ASSERT in a void helper returns only from this helper, and the calling test
    // carries on.
    ASSERT_TRUE(picture.save(QString::fromStdString(path), "JPEG", quality)) << path;
}

inline void WriteFile(const std::string& path, const std::string& bytes) {
    // The temporary stream is flushed and closed at the end of the statement, and a failed write
    // goes unreported.
    std::ofstream(path, std::ios::binary) << bytes;
}

inline std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    // A missing file gives an empty string.
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The independent decoder, with every warning taken as an error.
inline ::testing::AssertionResult DjpegStrictAccepts(const std::string& path) {
    // The decoded picture is thrown away; only the exit code and the error text count. A tool that
    // does not finish within RunTool's 30 seconds, or does not exit normally, keeps exit code −1
    // and so counts as a rejection.
    const ToolResult decoded = RunTool("djpeg", {"-strict", "-outfile", "/dev/null", QString::fromStdString(path)});
    if (decoded.exitCode == 0) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "djpeg -strict rejects " << path << ": " << decoded.err.toStdString();
}

// A file Qt cannot read gives a null QImage, whose size is 0x0.
inline QSize PictureSize(const std::string& path) { return QImage(QString::fromStdString(path)).size(); }

// A program folder for the settings, a source and a target folder.
class ConversionFolders : public ::testing::Test {
protected:
    void SetUp() override {
        // A fatal failure in SetUp makes gtest skip the test body.
        ASSERT_TRUE(root_.isValid());
        for (const char* folder : {"program", "source", "target"}) MakeFolder(Path(folder));
        state.ProgramFolder = Path("program");
        // The target folder ends in a slash because AlbumTargetName joins folder and name with
        // nothing between them.
        state.Album.AlbumTargetDir = Target("");
    }

    std::string Root() const { return root_.path().toStdString(); }
    std::string Path(const std::string& name) const { return Root() + "/" + name; }
    std::string Source(const std::string& name) const { return Path("source/" + name); }
    std::string Target(const std::string& name) const { return Path("target/" + name); }
    static void MakeFolder(const std::string& path) { QDir().mkpath(QString::fromStdString(path)); }
    // The target folder emptied for another run.
    void ClearTarget() const {
        QDir(QString::fromStdString(Path("target"))).removeRecursively();
        MakeFolder(Path("target"));
    }
    std::vector<std::string> TargetNames() const {
        std::vector<std::string> names;
        // Sorted by name. Without QDir::Hidden, names that begin with a dot are left out.
        for (const QString& n : QDir(QString::fromStdString(Path("target")))
                                    .entryList(QDir::AllEntries | QDir::NoDotAndDotDot, QDir::Name))
            names.push_back(n.toStdString());
        return names;
    }

    void ExpectEveryTargetDecodes() const {
        // Every entry is decoded, so tests that put their own files or folders into the target
        // folder check only the pictures they expect.
        for (const std::string& name : TargetNames()) EXPECT_TRUE(DjpegStrictAccepts(Target(name)));
    }

    // gtest builds a new fixture for each test, so each test starts from fresh settings and empty
    // folders.
    ProgramState state;

private:
    QTemporaryDir root_;
};

}  // namespace lumeno::test
