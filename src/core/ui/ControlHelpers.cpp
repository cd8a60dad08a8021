/*
 * Two event filters that attach themselves to controls and are owned through Qt parenting.
 * WholeChoiceTip, parented to a combo box, answers tool-tip requests with the full current text.
 * HoverHelp, parented to a window, passes the list position of the hovered control to a callback.
 * The public functions only create the filters, and their parents delete them.
 */
#include "core/ui/ControlHelpers.h"

#include <QHelpEvent>
#include <QToolTip>
#include <algorithm>
#include <vector>

#include "core/ui/WindowsComboStyle.h"

namespace lumeno {

namespace {

// Asked for a tool tip, shows the list's whole current text when the list cuts it.
class WholeChoiceTip : public QObject {
public:
    explicit WholeChoiceTip(QComboBox* combo) : QObject(combo), combo_(combo) { combo->installEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // The normal tool tip handling goes on unless the text the style shows differs from the
        // full text, that is, unless it was cut.
        if (watched != combo_ || event->type() != QEvent::ToolTip || ShownChoice(*combo_) == combo_->currentText())
            return false;
        QToolTip::showText(static_cast<QHelpEvent*>(event)->globalPos(), combo_->currentText(), combo_);
        return true;
    }

private:
    QComboBox* combo_;
};

class HoverHelp : public QObject {
public:
    HoverHelp(QWidget* window, std::initializer_list<QWidget*> controls, std::function<void(int)> show)
        : QObject(window), controls_(controls), show_(std::move(show)) {
        WatchMouseMoves(this, controls);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::MouseMove) return false;
        const auto at = std::find(controls_.begin(), controls_.end(), watched);
        // The event is never consumed, so the controls still get their own mouse moves.
        if (at != controls_.end() && (*at)->isEnabled()) show_(int(at - controls_.begin()));
        return false;
    }

private:
    std::vector<QWidget*> controls_;
    std::function<void(int)> show_;
};

}  // namespace

void ShowHelpOnHover(QWidget* window, std::initializer_list<QWidget*> controls, std::function<void(int)> show) {
    new HoverHelp(window, controls, std::move(show));
}

void ShowWholeChoices(QComboBox* combo) { new WholeChoiceTip(combo); }

}  // namespace lumeno
