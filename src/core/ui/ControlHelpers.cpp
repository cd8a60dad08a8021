#include "core/ui/ControlHelpers.h"

#include <QHelpEvent>
#include <QToolTip>

#include "core/ui/WindowsComboStyle.h"

namespace lumeno {

namespace {

// Asked for a tool tip, shows the list's whole current text when the list cuts it.
class WholeChoiceTip : public QObject {
public:
    explicit WholeChoiceTip(QComboBox* combo) : QObject(combo), combo_(combo) { combo->installEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched != combo_ || event->type() != QEvent::ToolTip || ShownChoice(*combo_) == combo_->currentText())
            return false;
        QToolTip::showText(static_cast<QHelpEvent*>(event)->globalPos(), combo_->currentText(), combo_);
        return true;
    }

private:
    QComboBox* combo_;
};

}  // namespace

void ShowWholeChoices(QComboBox* combo) { new WholeChoiceTip(combo); }

}  // namespace lumeno
