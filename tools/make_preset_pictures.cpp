// Draws the twelve preset pictures (presets/de/*.lnp, presets/uk/*.lnp): ordinary
// JPEG files despite their extension, 320x240, each a simple scene with the preset's
// name in the folder's language. Built with the program; the pictures are committed,
// so it is run only by hand:
//
//   QT_QPA_PLATFORM=offscreen build/tools/make_preset_pictures assets/presets
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QImageWriter>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QRandomGenerator>
#include <cmath>
#include <cstdio>
#include <functional>

namespace {

// Every picture is 320x240, and the scene functions draw in these pixel coordinates.
constexpr int kW = 320, kH = 240;

// Fills only the top `height` rows, graded from `top` at row 0 to `bottom` at row height; scenes
// pass kH for a full-picture backdrop.
void Sky(QPainter& p, QColor top, QColor bottom, int height) {
    QLinearGradient g(0, 0, 0, height);
    g.setColorAt(0, top);
    g.setColorAt(1, bottom);
    p.fillRect(0, 0, kW, height, g);
}

// Sky on the upper half, grass below, a white line rising from (0,180) to (320,150), a runner made
// of round-capped strokes and a small white circle near its feet.
void Sports(QPainter& p) {
    Sky(p, QColor(90, 150, 230), QColor(190, 220, 250), 120);
    p.fillRect(0, 120, kW, 120, QColor(60, 150, 60));
    p.setPen(QPen(Qt::white, 3));
    p.drawLine(0, 180, kW, 150);
    // A runner: head, body, limbs in motion, and speed lines.
    p.setPen(QPen(QColor(200, 40, 40), 7, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(160, 95, 150, 140);
    p.drawLine(150, 140, 130, 170);
    p.drawLine(150, 140, 175, 165);
    p.drawLine(158, 105, 135, 120);
    p.drawLine(158, 105, 185, 100);
    p.setBrush(QColor(240, 200, 160));
    p.setPen(Qt::NoPen);
    p.drawEllipse(QPointF(163, 82), 10, 10);
    p.setPen(QPen(QColor(255, 255, 255, 160), 2));
    // Four speed lines step down 15 px each and shorten: line i runs from x=80+6i to 120+4i, so
    // i=0 spans 40 px and i=3 spans 98 to 132, 34 px.
    for (int i = 0; i < 4; ++i) p.drawLine(80 + i * 6, 100 + i * 15, 120 + i * 4, 100 + i * 15);
    p.setBrush(Qt::white);
    p.setPen(QPen(Qt::black, 1.5));
    p.drawEllipse(QPointF(205, 172), 9, 9);
}

void Splash(QPainter& p) {
    Sky(p, QColor(120, 180, 240), QColor(210, 235, 255), 100);
    QLinearGradient sea(0, 100, 0, kH);
    sea.setColorAt(0, QColor(20, 110, 190));
    sea.setColorAt(1, QColor(5, 40, 110));
    p.fillRect(0, 100, kW, 140, sea);
    // Fixed seeds make each picture come out the same on every run.
    QRandomGenerator rng(7);
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 90; ++i) {
        // Angles lie in (-pi, 0], the upper half-circle because screen y grows downward, so drops
        // rise above (160,150); radii run 20 to 110, squashed vertically by 0.9.
        const double a = -M_PI * rng.bounded(1.0);
        const double r = 20 + rng.bounded(90.0);
        const double x = 160 + std::cos(a) * r, y = 150 + std::sin(a) * r * 0.9;
        p.setBrush(QColor(230, 245, 255, 150 + rng.bounded(100)));
        const double d = 2 + rng.bounded(5.0);
        p.drawEllipse(QPointF(x, y), d, d);
    }
    p.setBrush(QColor(240, 250, 255, 200));
    // A flat translucent ellipse sits where the drops start, drawn last so it covers their lower
    // ends.
    p.drawEllipse(QPointF(160, 152), 45, 10);
}

void SoftFlow(QPainter& p) {
    Sky(p, QColor(150, 190, 150), QColor(90, 130, 90), kH);
    p.fillRect(0, 0, 100, kH, QColor(90, 80, 70));
    p.fillRect(220, 0, 100, kH, QColor(100, 90, 75));
    // The water strip runs from x=100 to 218 in 2-px columns; shade = 200 + (x*37 mod 50), so
    // x=100 gives 0 and shade 200, and x=102 gives 3774 mod 50 = 24 and shade 224.
    for (int x = 100; x < 220; x += 2) {
        QLinearGradient g(0, 0, 0, kH);
        const int shade = 200 + (x * 37 % 50);
        g.setColorAt(0, QColor(shade, shade, 255, 230));
        g.setColorAt(1, QColor(240, 245, 255, 200));
        p.fillRect(x, 0, 2, kH, g);
    }
    // A white glow centred low at (160,225) with radius 120 fades to transparent; it is painted
    // over the bottom 90 rows only.
    QRadialGradient mist(160, 225, 120);
    mist.setColorAt(0, QColor(255, 255, 255, 220));
    mist.setColorAt(1, QColor(255, 255, 255, 0));
    p.fillRect(0, 150, kW, 90, mist);
}

void Night(QPainter& p, int stars) {
    Sky(p, QColor(5, 5, 25), QColor(30, 30, 70), kH);
    // The star count doubles as the seed, so the 80-star and 160-star skies differ, and each stays
    // the same from run to run.
    QRandomGenerator rng(stars);
    p.setPen(Qt::NoPen);
    for (int i = 0; i < stars; ++i) {
        p.setBrush(QColor(255, 255, 220, 120 + rng.bounded(130)));
        const double d = 0.6 + rng.bounded(1.4);
        // Stars keep to the top 150 rows, above most of the skyline.
        p.drawEllipse(QPointF(rng.bounded(kW), rng.bounded(150)), d, d);
    }
    p.setBrush(QColor(250, 245, 210));
    p.drawEllipse(QPointF(250, 50), 18, 18);
    p.setBrush(QColor(15, 15, 30));
    QPainterPath city;
    city.moveTo(0, kH);
    int x = 0;
    // Buildings 20 to 49 px wide and 40 to 109 px high step right until x reaches kW; the last may
    // run past the right edge, where painting on the image clips it.
    while (x < kW) {
        const int w = 20 + rng.bounded(30), h = 40 + rng.bounded(70);
        city.lineTo(x, kH - h);
        city.lineTo(x + w, kH - h);
        x += w;
    }
    city.lineTo(kW, kH);
    p.drawPath(city);
    p.setBrush(QColor(255, 210, 90));
    // Forty lit windows of 3x4 px have their top edge between y=171 and y=230.
    for (int i = 0; i < 40; ++i) p.drawRect(rng.bounded(kW), kH - 10 - rng.bounded(60), 3, 4);
}

void Party(QPainter& p) {
    p.fillRect(0, 0, kW, kH, QColor(25, 10, 35));
    // The same four colours serve the glows and the confetti.
    const QColor lights[] = {QColor(255, 60, 60), QColor(60, 200, 255), QColor(255, 220, 60), QColor(180, 80, 255)};
    for (int i = 0; i < 4; ++i) {
        // Four glows centred on y=40 at x 50, 125, 200 and 275 fade from alpha 170 to transparent
        // at radius 90; each fills the whole picture so they overlap.
        QRadialGradient g(50 + i * 75, 40, 90);
        QColor c = lights[i];
        c.setAlpha(170);
        g.setColorAt(0, c);
        c.setAlpha(0);
        g.setColorAt(1, c);
        p.fillRect(0, 0, kW, kH, g);
    }
    QRandomGenerator rng(3);
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 60; ++i) {
        // Confetti takes its colour from the four lights, picked by bounded(4), which gives 0 to
        // 3.
        p.setBrush(lights[rng.bounded(4)]);
        p.drawRect(QRectF(rng.bounded(kW), rng.bounded(150), 4, 2));
    }
    p.setBrush(QColor(10, 5, 15));
    // Seven silhouettes stand 45 px apart from x=25 to 295, each a head and a rounded body that
    // runs past the bottom edge (178+70 > 240).
    for (int i = 0; i < 7; ++i) {
        const int cx = 25 + i * 45;
        p.drawEllipse(QPointF(cx, 165), 12, 12);
        p.drawRoundedRect(QRectF(cx - 18, 178, 36, 70), 10, 10);
    }
}

// `file` names the output file in each language folder; `draw` paints the scene before the caption
// goes on top.
struct Preset {
    const char* file;
    const char* nameDe;
    const char* nameEn;
    std::function<void(QPainter&)> draw;
};

// A 34-px translucent black band across the bottom, with the name centred in bold white text;
// pixel size keeps the text the same whatever the dpi.
void Caption(QPainter& p, const QString& text) {
    p.fillRect(0, kH - 34, kW, 34, QColor(0, 0, 0, 150));
    QFont font("Liberation Sans");
    font.setPixelSize(20);
    font.setBold(true);
    p.setFont(font);
    p.setPen(Qt::white);
    p.drawText(QRect(0, kH - 34, kW, 34), Qt::AlignCenter, text);
}

}  // namespace

int main(int argc, char** argv) {
    // The application object is made before the argument check, since painting with fonts needs a
    // GUI application even when run offscreen.
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_preset_pictures <presets folder>\n");
        return 2;
    }
    // Six presets in two languages make twelve pictures; the two night presets share one function
    // and differ only in star count.
    const Preset presets[] = {
        {"sports.lnp", "Sport - Aktion", "Sports - action", Sports},
        {"splash.lnp", "Spritzendes Wasser", "Splashing water", Splash},
        {"softflow.lnp", "Weich fließendes Wasser", "Soft flowing water", SoftFlow},
        {"vexo1600.lnp", "Vexos virtual ISO 1600", "Vexos virtual ISO 1600", [](QPainter& p) { Night(p, 160); }},
        {"vexo800.lnp", "Vexos virtual ISO 800", "Vexos virtual ISO 800", [](QPainter& p) { Night(p, 80); }},
        {"party1.lnp", "Party", "Party", Party},
    };
    for (const char* lang : {"de", "uk"}) {
        // Makes <folder>/de and <folder>/uk; a failure to create a folder or write a picture stops
        // with exit 1, and pictures already written stay.
        const QDir dir(QString::fromUtf8(argv[1]) + "/" + lang);
        if (!QDir().mkpath(dir.path())) return 1;
        for (const Preset& preset : presets) {
            QImage image(kW, kH, QImage::Format_RGB32);
            QPainter p(&image);
            p.setRenderHint(QPainter::Antialiasing);
            preset.draw(p);
            // The folder picks the caption: de takes the German name and uk the English one.
            Caption(p, QString::fromUtf8(QByteArray(lang) == "de" ? preset.nameDe : preset.nameEn));
            // The painter is ended before writing, so all drawing is in the image.
            p.end();
            // The format is given explicitly, so the file is JPEG at quality 85 whatever its .lnp
            // extension says.
            QImageWriter writer(dir.filePath(preset.file), "jpg");
            writer.setQuality(85);
            if (!writer.write(image)) return 1;
        }
    }
    return 0;
}
