/*
 * Sets and reads control captions by object name. FindControl maps a name to the window itself
 * (empty name), to a child widget, or else to a child action. ApplyCaptions and CaptionOf then
 * pick the text setter or getter by trying label, button, group box, menu and action in turn. A
 * name that finds nothing, or finds an object of another kind, is reported rather than failing.
 */
#include "core/ui/Captions.h"

#include <QAbstractButton>
#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>

#include "core/ui/UiText.h"

namespace lumeno {

namespace {

// The caption-bearing object named `control`: a widget or a menu action.
QObject* FindControl(const QWidget& window, const char* control) {
    const QString name = QString::fromUtf8(control);
    if (name.isEmpty()) return const_cast<QWidget*>(&window);
    // Widgets are searched before actions, so a widget and an action of the same name resolve to
    // the widget. Both searches go through all descendants, not only direct children.
    if (auto* w = window.findChild<QWidget*>(name)) return w;
    return window.findChild<QAction*>(name);
}

}  // namespace

QStringList ApplyCaptions(QWidget& window, std::span<const CaptionText> captions) {
    QStringList missing;
    for (const CaptionText& c : captions) {
        QObject* target = FindControl(window, c.control);
        const QString text = ToQString(c.text);
        // The window is tested first because it is itself a widget and could match one of the
        // casts below.
        if (target == &window)
            window.setWindowTitle(text);
        else if (auto* label = qobject_cast<QLabel*>(target))
            label->setText(text);
        else if (auto* button = qobject_cast<QAbstractButton*>(target))
            button->setText(text);
        else if (auto* box = qobject_cast<QGroupBox*>(target))
            box->setTitle(text);
        else if (auto* menu = qobject_cast<QMenu*>(target))
            menu->setTitle(text);
        else if (auto* action = qobject_cast<QAction*>(target))
            action->setText(text);
        else
            missing << QString::fromUtf8(c.control);
    }
    // Failing names come back in table order, and a name listed twice is reported twice.
    return missing;
}

QString CaptionOf(const QWidget& window, const char* control) {
    QObject* target = FindControl(window, control);
    if (target == &window) return window.windowTitle();
    if (auto* label = qobject_cast<QLabel*>(target)) return label->text();
    if (auto* button = qobject_cast<QAbstractButton*>(target)) return button->text();
    if (auto* box = qobject_cast<QGroupBox*>(target)) return box->title();
    if (auto* menu = qobject_cast<QMenu*>(target)) return menu->title();
    if (auto* action = qobject_cast<QAction*>(target)) return action->text();
    return {};
}

}  // namespace lumeno
