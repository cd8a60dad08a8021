/*
 * Paints the program's logo, series badges, language flags and window icon with QPainter at run
 * time instead of loading image files. Each function starts from a pixmap, draws in fixed pixel
 * coordinates and returns the result. The logo and the icon share the camera drawing, which scales
 * with the width of the rectangle it is given.
 */
#include "core/ui/Artwork.h"

#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

namespace lumeno {

namespace {

QPixmap Blank(int width, int height) {
    QPixmap pixmap(width, height);
    // Starting transparent lets the background show at the rounded corners of the logo, badges and
    // icon.
    pixmap.fill(Qt::transparent);
    return pixmap;
}

// A small camera: body, lens and flash window.
void DrawCamera(QPainter& p, const QRectF& r, const QColor& body, const QColor& lens) {
    // The camera is laid out on a 16-unit grid of the rectangle's width, and the height is not
    // used. For the logo's 44-pixel rectangle a unit is 2.75 pixels, so the body is 38.5 by 24.75
    // pixels.
    const qreal u = r.width() / 16.0;
    p.setPen(Qt::NoPen);
    p.setBrush(body);
    p.drawRoundedRect(QRectF(r.left() + u, r.top() + 4 * u, 14 * u, 9 * u), 1.5 * u, 1.5 * u);
    p.drawRect(QRectF(r.left() + 3 * u, r.top() + 2.5 * u, 4 * u, 2 * u));
    p.setBrush(lens);
    p.drawEllipse(QPointF(r.left() + 8.5 * u, r.top() + 8.5 * u), 3.2 * u, 3.2 * u);
    // A darker disc inside the lens, with the same centre and half the radius.
    p.setBrush(body.darker(160));
    p.drawEllipse(QPointF(r.left() + 8.5 * u, r.top() + 8.5 * u), 1.6 * u, 1.6 * u);
    p.setBrush(QColor(255, 244, 200));
    p.drawRect(QRectF(r.left() + 11.5 * u, r.top() + 5 * u, 2 * u, 1.3 * u));
}

}  // namespace

QPixmap ProgramLogo() {
    QPixmap pixmap = Blank(255, 52);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient sky(0, 0, 0, 52);
    sky.setColorAt(0, QColor(24, 60, 120));
    sky.setColorAt(1, QColor(70, 140, 210));
    p.setPen(Qt::NoPen);
    p.setBrush(sky);
    p.drawRoundedRect(QRectF(0.5, 0.5, 254, 51), 8, 8);
    DrawCamera(p, QRectF(10, 4, 44, 44), QColor(235, 238, 245), QColor(40, 70, 130));
    QFont font("Liberation Sans");
    font.setPixelSize(30);
    font.setBold(true);
    p.setFont(font);
    p.setPen(QColor(255, 255, 255));
    p.drawText(QRectF(62, 2, 190, 36), Qt::AlignLeft | Qt::AlignVCenter, "Lumeno");
    font.setPixelSize(10);
    font.setBold(false);
    p.setFont(font);
    p.setPen(QColor(210, 228, 250));
    p.drawText(QRectF(64, 34, 188, 14), Qt::AlignLeft | Qt::AlignVCenter, "BESTSHOT Editor");
    return pixmap;
}

QPixmap SeriesLogo(int index) {
    struct Look {
        QColor colour;
        const char* letters;
    };
    static const Look kLooks[] = {
        {QColor(40, 40, 40), "P"},     // Pro
        {QColor(30, 100, 200), "Z"},   // Zoom
        {QColor(200, 60, 60), "C"},    // Card
        {QColor(40, 150, 80), "QV"},   // QV-R
        {QColor(140, 70, 170), "H"},   // Hi-Zoom
        {QColor(230, 130, 20), "HS"},  // High-Speed
    };
    // Indexes outside 1..6 fall back to the first look instead of reading past the table.
    const Look& look = kLooks[(index >= 1 && index <= 6) ? index - 1 : 0];
    QPixmap pixmap = Blank(16, 16);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(look.colour);
    p.drawRoundedRect(QRectF(0.5, 0.5, 15, 15), 3, 3);
    QFont font("Liberation Sans");
    // Two letters get the smaller 8-pixel font so that they fit the 16-pixel badge.
    font.setPixelSize(std::char_traits<char>::length(look.letters) > 1 ? 8 : 11);
    font.setBold(true);
    p.setFont(font);
    p.setPen(Qt::white);
    p.drawText(QRectF(0, 0, 16, 16), Qt::AlignCenter, look.letters);
    return pixmap;
}

std::vector<QIcon> SeriesLogoList() {
    std::vector<QIcon> icons;
    // Icon i-1 of the list is series i, so index 0 holds series 1.
    for (int i = 1; i <= 6; ++i) icons.emplace_back(SeriesLogo(i));
    return icons;
}

QPixmap EnglishFlag() {
    const int w = 27, h = 20;
    QPixmap pixmap(w, h);
    pixmap.fill(QColor(1, 33, 105));
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor red(200, 16, 46);
    // Diagonal crosses: white, then a thinner red one.
    p.setPen(QPen(Qt::white, 4));
    p.drawLine(0, 0, w, h);
    p.drawLine(0, h, w, 0);
    p.setPen(QPen(red, 1.5));
    p.drawLine(0, 0, w, h);
    p.drawLine(0, h, w, 0);
    // Upright cross: white, then red.
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    // Drawn after the diagonals so the upright cross covers them where they meet; the red bar, 4
    // pixels wide, sits inside the 7-pixel white one.
    p.drawRect(QRectF(w / 2.0 - 3.5, 0, 7, h));
    p.drawRect(QRectF(0, h / 2.0 - 3.5, w, 7));
    p.setBrush(red);
    p.drawRect(QRectF(w / 2.0 - 2, 0, 4, h));
    p.drawRect(QRectF(0, h / 2.0 - 2, w, 4));
    return pixmap;
}

QPixmap GermanFlag() {
    const int w = 27, h = 20;
    QPixmap pixmap(w, h);
    QPainter p(&pixmap);
    const QColor stripes[] = {QColor(0, 0, 0), QColor(221, 0, 0), QColor(255, 206, 0)};
    for (int i = 0; i < 3; ++i) {
        // Integer division splits the 20 rows into 6, 7 and 7, with tops at 0, 6 and 13, so the
        // stripes meet without gaps and no fill is needed first.
        const int top = h * i / 3;
        p.fillRect(0, top, w, h * (i + 1) / 3 - top, stripes[i]);
    }
    return pixmap;
}

QIcon ProgramIcon() {
    QIcon icon;
    for (int size : {16, 32, 48, 64}) {
        QPixmap pixmap = Blank(size, size);
        QPainter p(&pixmap);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(40, 90, 170));
        // The corner radius grows with the size: 16 pixels give about 2.7 and 64 give about 10.7.
        p.drawRoundedRect(QRectF(0, 0, size, size), size / 6.0, size / 6.0);
        DrawCamera(p, QRectF(0, 0, size, size), QColor(240, 242, 248), QColor(40, 70, 130));
        icon.addPixmap(pixmap);
    }
    return icon;
}

}  // namespace lumeno
