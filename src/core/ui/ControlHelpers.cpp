#include "core/ui/ControlHelpers.h"

#include <QHelpEvent>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QToolTip>

namespace lumeno {

namespace {

// Whether the closed list shows its current text whole (the style draws it in the
// edit field, after the item's icon, one pixel in from each side).
bool ShowsWhole(const QComboBox& combo) {
    QStyleOptionComboBox option;
    option.initFrom(&combo);
    option.editable = combo.isEditable();
    option.frame = combo.hasFrame();
    option.currentText = combo.currentText();
    option.currentIcon = combo.itemIcon(combo.currentIndex());
    option.iconSize = combo.iconSize();
    QRect field = combo.style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, &combo);
    if (!option.currentIcon.isNull()) field.setLeft(field.left() + option.iconSize.width() + 4);
    return combo.fontMetrics().horizontalAdvance(option.currentText) <= field.width() - 2;
}

// Asked for a tool tip, shows the list's whole current text when the list cuts it.
class WholeChoiceTip : public QObject {
public:
    explicit WholeChoiceTip(QComboBox* combo) : QObject(combo), combo_(combo) { combo->installEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched != combo_ || event->type() != QEvent::ToolTip || ShowsWhole(*combo_)) return false;
        QToolTip::showText(static_cast<QHelpEvent*>(event)->globalPos(), combo_->currentText(), combo_);
        return true;
    }

private:
    QComboBox* combo_;
};

}  // namespace

void ShowWholeChoices(QComboBox* combo) { new WholeChoiceTip(combo); }

}  // namespace lumeno
