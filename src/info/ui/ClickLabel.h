// A label that reacts to a click, shown as a link: blue text and the pointing hand.
// Its text is always plain text, so nothing in it can become a link or markup, and it
// stands at the top, as in every other label.
#pragma once

#include <QLabel>
#include <QMouseEvent>

namespace lumeno {

class ClickLabel : public QLabel {
    Q_OBJECT
public:
    explicit ClickLabel(QWidget* parent) : QLabel(parent) {
        setTextFormat(Qt::PlainText);
        setAlignment(Qt::AlignLeft | Qt::AlignTop);
        setCursor(Qt::PointingHandCursor);
        SetTextColor(QColor(0, 0, 255));
    }

    void SetTextColor(const QColor& color) {
        QPalette p = palette();
        p.setColor(QPalette::WindowText, color);
        setPalette(p);
    }
    QColor TextColor() const { return palette().color(QPalette::WindowText); }  // for tests

signals:
    void clicked();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override {
        QLabel::mouseReleaseEvent(event);
        if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) emit clicked();
    }
};

}  // namespace lumeno
