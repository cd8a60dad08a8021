/*
 * Captures the text a widget paints by rendering it onto a paint device whose engine ignores every
 * drawing call except text items, which it appends in order. PaintedText builds a device of the
 * widget's size and renders the widget with empty render flags, so neither children nor the window
 * background are drawn, then returns what the engine collected.
 */
#include "support/ui/PaintedText.h"

#include <QPaintDevice>
#include <QPaintEngine>
#include <QWidget>

namespace lumeno::test {

namespace {

// Keeps the texts and draws nothing else.
class TextEngine : public QPaintEngine {
public:
    // Claiming every feature keeps QPainter from emulating features through other calls, so text
    // reaches drawTextItem.
    TextEngine() : QPaintEngine(QPaintEngine::AllFeatures) {}

    bool begin(QPaintDevice*) override { return true; }
    bool end() override { return true; }
    void updateState(const QPaintEngineState&) override {}
    void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
    void drawPath(const QPainterPath&) override {}
    void drawPolygon(const QPointF*, int, PolygonDrawMode) override {}
    // Texts are joined with no separator: items "ab" then "c" give "abc".
    void drawTextItem(const QPointF&, const QTextItem& item) override { text += item.text(); }
    Type type() const override { return QPaintEngine::User; }

    QString text;
};

// A device of the widget's size at the design's 96 dpi.
class TextDevice : public QPaintDevice {
public:
    explicit TextDevice(QSize size) : size_(size) {}

    QPaintEngine* paintEngine() const override { return &engine_; }
    const QString& Text() const { return engine_.text; }

protected:
    int metric(PaintDeviceMetric metric) const override {
        constexpr int kDpi = 96;
        switch (metric) {
        case PdmWidth: return size_.width();
        case PdmHeight: return size_.height();
        // Millimetres from pixels at 96 dpi, with 254/10 being 25.4 mm per inch: a 960-pixel width
        // gives 960*254/960 = 254 mm.
        case PdmWidthMM: return size_.width() * 254 / (10 * kDpi);
        case PdmHeightMM: return size_.height() * 254 / (10 * kDpi);
        case PdmNumColors: return 0x7fffffff;
        case PdmDepth: return 32;
        case PdmDpiX:
        case PdmDpiY:
        case PdmPhysicalDpiX:
        case PdmPhysicalDpiY: return kDpi;
        case PdmDevicePixelRatio: return 1;
        case PdmDevicePixelRatioScaled: return static_cast<int>(devicePixelRatioFScale());
        }
        return QPaintDevice::metric(metric);
    }

private:
    QSize size_;
    // Mutable because paintEngine is const yet must hand out an engine that collects text.
    mutable TextEngine engine_;
};

}  // namespace

QString PaintedText(QWidget& widget) {
    TextDevice device(widget.size());
    widget.render(&device, QPoint(), QRegion(), QWidget::RenderFlags());
    return device.Text();
}

}  // namespace lumeno::test
