/*
 * Installs itself as an application-wide event filter for as long as it lives and swallows mouse,
 * key, wheel, touch, tablet, shortcut, context-menu and drop events, letting every other event
 * through.
 */
#include "platform/DropUserInput.h"

#include <QCoreApplication>
#include <QEvent>

#include "platform/Waiting.h"

namespace lumeno {

DropUserInput::DropUserInput() {
    // Without an application instance no filter is installed, and the destructor skips its work as
    // well.
    if (QCoreApplication* app = QCoreApplication::instance()) app->installEventFilter(this);
}

DropUserInput::~DropUserInput() {
    if (QCoreApplication* app = QCoreApplication::instance()) {
        // Pending events are handled while the filter is still installed, so queued input is
        // swallowed instead of reaching widgets afterwards.
        HandlePendingEvents();
        app->removeEventFilter(this);
    }
}

namespace {

bool IsUserInput(const QEvent& event) {
    switch (event.type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::Wheel:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::Shortcut:
    case QEvent::ContextMenu:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TabletPress:
    case QEvent::TabletRelease:
    case QEvent::Drop: return true;
    default: return false;
    }
}

}  // namespace

bool DropUserInput::eventFilter(QObject* /*watched*/, QEvent* event) { return IsUserInput(*event); }

}  // namespace lumeno
