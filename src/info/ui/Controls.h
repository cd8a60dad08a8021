// Building the controls of the information windows: named as in the design, texts
// always plain (no markup, no links), places in twips.
#pragma once

#include <QLabel>
#include <QPalette>

#include "platform/Twips.h"
#include "platform/ui/PlaceTwips.h"

namespace lumeno {

template <class W>
W* MakeControl(QWidget* parent, const char* name, int left, int top, int width, int height) {
    auto* w = new W(parent);
    w->setObjectName(QString::fromUtf8(name));
    PlaceTwips(w, left, top, width, height);
    return w;
}

inline QLabel* MakeLabel(QWidget* parent, const char* name, int left, int top, int width, int height,
                         const QString& text = {}) {
    auto* label = MakeControl<QLabel>(parent, name, left, top, width, height);
    label->setTextFormat(Qt::PlainText);
    label->setText(text);
    return label;
}

// The look of an info box: a single border and the tool tip's colours.
inline void MakeInfoBox(QLabel* label) {
    label->setFrameShape(QFrame::Box);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setAutoFillBackground(true);
    QPalette tip = label->palette();
    tip.setColor(QPalette::Window, tip.color(QPalette::ToolTipBase));
    tip.setColor(QPalette::WindowText, tip.color(QPalette::ToolTipText));
    label->setPalette(tip);
}

}  // namespace lumeno
