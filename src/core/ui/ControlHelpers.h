// Building the controls of the windows, one way for all of them: every control carries
// its design name, so captions and tests find it by that name; places are in twips.
#pragma once

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPalette>
#include <QString>
#include <functional>
#include <initializer_list>
#include <string_view>
#include <type_traits>
#include <utility>

#include "core/ui/AppContext.h"
#include "core/ui/UiText.h"
#include "core/ui/WindowRegistry.h"
#include "platform/ui/PlaceTwips.h"

namespace lumeno {

// Where the form designer put a control: left, top, width and height in twips,
// relative to its container.
struct TwipsPlace {
    int left, top, width, height;
};

// A closed list too narrow for its current text shows the whole text as its tool tip
// (its drop-down is as wide as its widest item already).
void ShowWholeChoices(QComboBox* combo);

// A control named `name`; `args` go to its constructor before the parent.
template <class W, class... Args>
W* Make(QWidget* parent, const char* name, Args&&... args) {
    auto* w = new W(std::forward<Args>(args)..., parent);
    w->setObjectName(QString::fromUtf8(name));
    if constexpr (std::is_base_of_v<QComboBox, W>) ShowWholeChoices(w);
    return w;
}

// The same, placed at once.
template <class W, class... Args>
W* Make(QWidget* parent, const char* name, TwipsPlace place, Args&&... args) {
    W* w = Make<W>(parent, name, std::forward<Args>(args)...);
    PlaceTwips(w, place.left, place.top, place.width, place.height);
    return w;
}

// A placed label whose text is always plain text (no markup, no links). Its text stands
// at the label's top, as the layouts mean it: a label and the control beside it share
// their top, whatever their heights.
inline QLabel* MakeLabel(QWidget* parent, const char* name, TwipsPlace place, const QString& text = {},
                         Qt::Alignment align = Qt::AlignLeft | Qt::AlignTop) {
    auto* label = Make<QLabel>(parent, name, place);
    label->setTextFormat(Qt::PlainText);
    label->setText(text);
    label->setAlignment(align);
    return label;
}

// The look of the help and info boxes: a single border and the tool tip's colours.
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

// A help box, placed by its window.
inline QLabel* MakeHelpLabel(QWidget* parent, const char* name) {
    auto* label = Make<QLabel>(parent, name);
    MakeInfoBox(label);
    return label;
}

inline QMenu* MakeMenu(QMenuBar* bar, const char* name, const QString& text) {
    QMenu* menu = bar->addMenu(text);
    menu->setObjectName(QString::fromUtf8(name));
    return menu;
}

inline QAction* MakeAction(QMenu* menu, const char* name, const QString& text) {
    QAction* action = menu->addAction(text);
    action->setObjectName(QString::fromUtf8(name));
    return action;
}

// `filter` sees the mouse moves over each of `widgets` (to show their help).
inline void WatchMouseMoves(QObject* filter, std::initializer_list<QWidget*> widgets) {
    for (QWidget* w : widgets) {
        w->setMouseTracking(true);
        w->installEventFilter(filter);
    }
}

// While the mouse moves over one of `controls`, `show` gets that control's position in
// the list (a window lists them in the order of its help items). A disabled control
// takes no mouse moves, so its help stays hidden.
void ShowHelpOnHover(QWidget* window, std::initializer_list<QWidget*> controls, std::function<void(int)> show);

inline void SetBold(QWidget* widget) {
    QFont bold = widget->font();
    bold.setBold(true);
    widget->setFont(bold);
}

// Texts of the logic break lines with CR LF (as on Windows); widgets break on LF alone.
inline QString DisplayText(std::string_view text) {
    QString s = ToQString(text);
    s.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return s;
}

// Shows a registry window modally and unloads it once it has closed, so the next
// opening builds it afresh. `owner` (may be null) takes no input while it is open.
template <class W>
void ShowModal(AppContext& ctx, QWidget* owner) {
    W& window = ctx.windows.template Get<W>();
    if (owner) window.setParent(owner, window.windowFlags());
    window.exec();
    ctx.windows.template Unload<W>();
}

}  // namespace lumeno
