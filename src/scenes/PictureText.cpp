#include "scenes/PictureText.h"

#include <QFontMetricsF>
#include <QPainter>
#include <algorithm>
#include <cmath>

namespace lumeno {

namespace {

const QColor kPanel(188, 185, 180);
const QColor kLightEdge(236, 234, 230);
const QColor kDarkEdge(107, 109, 122);
const QColor kStandIn(128, 128, 128);

// The length is passed explicitly because a string_view need not end in a NUL; bytes are taken as
// UTF-8.
QString Q(std::string_view s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }

QImage Panel(int height) {
    QImage image(kPictureTextWidth, height, QImage::Format_RGB32);
    image.fill(kPanel);
    return image;
}

// top is the top of the text cell, while drawText wants a baseline, hence adding the ascent; an
// empty line draws nothing but still takes a line in the body loop.
void DrawText(QPainter& painter, std::string_view line, int top, const QColor& colour) {
    if (line.empty()) return;
    painter.setPen(colour);
    const QFontMetricsF metrics(painter.font());
    painter.drawText(QPointF(CentredLeft(line), top + metrics.ascent()), Q(line));
}

}  // namespace

// Header and footer share one look at their own heights (20 and 19 rows); the body bar has a light
// left edge and dark right and bottom edges, with no top line.
QImage BarPictureImage(BarPicture picture) {
    switch (picture) {
    case BarPicture::Header:
    case BarPicture::Footer: {
        // A raised bar: light top and left edges, a dark bottom line.
        QImage bar = Panel(picture == BarPicture::Header ? kHeaderBarHeight : kFooterBarHeight);
        QPainter p(&bar);
        p.setPen(kLightEdge);
        p.drawLine(0, 0, kPictureTextWidth - 1, 0);
        p.drawLine(0, 0, 0, bar.height() - 1);
        p.setPen(kDarkEdge);
        p.drawLine(0, bar.height() - 1, kPictureTextWidth - 1, bar.height() - 1);
        return bar;
    }
    case BarPicture::Body: {
        QImage bar = Panel(kBodyBarHeight);
        QPainter p(&bar);
        p.setPen(kLightEdge);
        p.drawLine(0, 0, 0, bar.height() - 1);
        p.setPen(kDarkEdge);
        p.drawLine(kPictureTextWidth - 1, 0, kPictureTextWidth - 1, bar.height() - 1);
        p.drawLine(0, bar.height() - 1, kPictureTextWidth - 1, bar.height() - 1);
        return bar;
    }
    case BarPicture::Blank: {
        QImage blank(kPictureTextWidth, kPictureTextHeight, QImage::Format_RGB32);
        blank.fill(kStandIn);
        return blank;
    }
    }
    // Reached only for a value outside the enum, giving a null image.
    return {};
}

QFont PictureTextFont() {
    QFont font("Liberation Sans");
    font.setStyleHint(QFont::SansSerif);
    // A pixel size keeps widths independent of the screen's dpi: 14.25 pt × 96 / 72 = 19 px.
    font.setPixelSize(19);  // Arial 14.25 point at 96 dpi
    font.setWeight(QFont::Normal);
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

// Splits only at CR LF, so a lone LF stays inside its line. Example: "a\r\nb\r\n" gives "a", "b",
// ""; an empty text gives one empty line.
std::vector<std::string> BodyBarLines(std::string_view text) {
    std::vector<std::string> lines;
    size_t at = 0;
    for (size_t end; (end = text.find("\r\n", at)) != std::string_view::npos; at = end + 2)
        lines.emplace_back(text.substr(at, end - at));
    lines.emplace_back(text.substr(at));
    return lines;
}

// Each line is measured in fractional pixels and only the widest is rounded, e.g. 120.6 gives 121.
int PictureTextWidth(std::string_view text) {
    const QFontMetricsF metrics(PictureTextFont());
    double widest = 0;
    for (const std::string& line : BodyBarLines(text)) widest = std::max(widest, metrics.horizontalAdvance(Q(line)));
    return static_cast<int>(std::lround(widest));
}

// Compares the rounded width, so a line measuring 160.4 still fits.
bool PictureTextFits(std::string_view text) { return PictureTextWidth(text) <= kPictureTextWidth; }

// Example: a 100-pixel line starts at floor(60 / 2.0) = 30, a 101-pixel line at floor(29.5) = 29;
// a 170-pixel line starts at -5 and is clipped on both sides.
int CentredLeft(std::string_view line) {
    return static_cast<int>(std::floor((kPictureTextWidth - PictureTextWidth(line)) / 2.0));
}

int PictureTextLineHeight() { return static_cast<int>(std::lround(QFontMetricsF(PictureTextFont()).height())); }

// Example: shift 45 gives dy -15, cutting the picture's top 15 rows and leaving canvas rows
// 105-119 as they were; shift 75 leaves rows 0-14 free instead, unless a bar covers them.
void RenderPicture(QImage& canvas, const PictureTextScene& scene) {
    QPainter p(&canvas);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    if (scene.scenePicture && !scene.scenePicture->isNull()) {
        const int dy = scene.shift - kPictureShiftRest;
        // The target rectangle scales a picture of any size to 160x120, smoothed by the render
        // hint.
        p.drawImage(QRect(0, dy, kPictureTextWidth, kPictureTextHeight), *scene.scenePicture);
    } else {
        p.drawImage(0, 0, BarPictureImage(BarPicture::Blank));
    }
    p.setFont(PictureTextFont());
    // Later drawings cover earlier ones: body lines that reach the footer vanish under it.
    if (scene.header.on) {
        p.drawImage(0, kHeaderBarTop, BarPictureImage(BarPicture::Header));
        DrawText(p, scene.header.text, kHeaderTextTop, scene.header.colour);
    }
    if (scene.body.on) {
        p.drawImage(0, kBodyBarTop, BarPictureImage(BarPicture::Body));
        // Lines advance by the rounded font height with no limit on their count; lines running
        // past the body bar stay visible unless the footer bar is on.
        const int lineHeight = PictureTextLineHeight();
        int top = kBodyTextTop;
        for (const std::string& line : BodyBarLines(scene.body.text)) {
            DrawText(p, line, top, scene.body.colour);
            top += lineHeight;
        }
    }
    if (scene.footer.on) {
        p.drawImage(0, kFooterBarTop, BarPictureImage(BarPicture::Footer));
        DrawText(p, scene.footer.text, kFooterTextTop, scene.footer.colour);
    }
}

}  // namespace lumeno
