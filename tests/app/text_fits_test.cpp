// Every text a window shows must be there whole: labels, buttons, check boxes and
// lists, in both languages, measured with each control's own font. A closed list may
// cut a choice it has no room for, with "…", when its tool tip holds the whole text.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QHelpEvent>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleFactory>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QToolTip>
#include <QVBoxLayout>
#include <memory>
#include <string>
#include <vector>

#include "app/WrapButton.h"
#include "core/CameraDef.h"
#include "core/ui/ControlHelpers.h"
#include "scenes/ui/frmGrip.h"
#include "support/ui/EveryWindow.h"
#include "support/ui/PaintedText.h"
#include "support/ui/TestProgram.h"

namespace lumeno {
namespace {

using test::TestProgram;

// Large enough that boundingRect never limits the text, so the measured size is the text's full
// size.
constexpr int kUnbounded = 100000;
// The character that Qt's elided texts end with.
constexpr QChar kEllipsis = u'…';

// What a text needs within `width` (wrapped when `flags` say so; alignment only
// places it). A final line break counts for nothing: its empty line shows nothing.
QSize Needed(const QFontMetrics& metrics, int width, int flags, QString text) {
    while (text.endsWith(QLatin1Char('\n'))) text.chop(1);
    // With TextWordWrap, boundingRect wraps the text at `width`; without it, a long line comes
    // back wider than `width`. For example, a 150-pixel line measured in 90 reports a width of
    // 150, which Note then records as cut.
    return metrics.boundingRect(QRect(0, 0, width, kUnbounded), flags, text).size();
}

// One cut text: the window/control path, the text, the size it needs against the room it has, and
// an optional remark.
struct Finding {
    std::string where;
    QString text;
    QSize needed, room;
    std::string remark;
};

// Walks every visible child of a window, checks each label, button and list, and collects a
// Finding for every text that needs more than its room.
class CutTexts {
public:
    explicit CutTexts(QString window) : window_(std::move(window)) {}

    void Check(QWidget& top) {
        // findChildren is recursive, so controls nested in group boxes are checked too;
        // isVisibleTo skips controls hidden within the window, even while the window itself is not
        // shown.
        for (QWidget* w : top.findChildren<QWidget*>()) {
            if (!w->isVisibleTo(&top)) continue;
            // Labels, buttons and lists are checked; any other kind of widget is passed over.
            if (auto* label = qobject_cast<QLabel*>(w))
                CheckLabel(*label);
            else if (auto* button = qobject_cast<QAbstractButton*>(w))
                CheckButton(*button);
            else if (auto* combo = qobject_cast<QComboBox*>(w))
                CheckCombo(*combo);
        }
    }

    const std::vector<Finding>& Found() const { return found_; }

    // One line per finding, with needed and room sizes as width x height; it is empty when
    // everything fits, which the tests compare with "".
    std::string Report() const {
        std::string report;
        for (const Finding& f : found_)
            report += f.where + " \"" + f.text.toStdString() + "\" needs " + std::to_string(f.needed.width()) + "x" +
                      std::to_string(f.needed.height()) + ", has " + std::to_string(f.room.width()) + "x" +
                      std::to_string(f.room.height()) + f.remark + "\n";
        return report;
    }

private:
    void Note(const QWidget& w, const QString& text, QSize needed, QRect room) {
        // A text must fit in both width and height; a text exactly as wide as its room passes.
        if (needed.width() <= room.width() && needed.height() <= room.height()) return;
        Add(w, text, needed, room);
    }

    void Add(const QWidget& w, const QString& text, QSize needed, QRect room, std::string remark = {}) {
        // Controls without an object name are reported by their class name.
        const QString name = w.objectName().isEmpty() ? QString::fromUtf8(w.metaObject()->className()) : w.objectName();
        found_.push_back({(window_ + "/" + name).toStdString(), text, needed, room.size(), std::move(remark)});
    }

    void CheckLabel(const QLabel& label) {
        // Empty and rich-text labels are not measured.
        if (label.text().isEmpty() || label.textFormat() == Qt::RichText) return;
        // The room follows QLabel's own layout: the contents rect less the margin on each side,
        // and then less the indent.
        QRect room = label.contentsRect().adjusted(label.margin(), label.margin(), -label.margin(), -label.margin());
        int indent = label.indent();
        // Per QLabel's rule, a negative indent on a framed label becomes half the width of 'x'.
        if (indent < 0 && label.frameWidth() > 0) indent = label.fontMetrics().horizontalAdvance(QLatin1Char('x')) / 2;
        if (indent > 0) room.setWidth(room.width() - indent);
        const int flags = label.wordWrap() ? Qt::TextWordWrap : 0;
        Note(label, label.text(), Needed(label.fontMetrics(), room.width(), flags, label.text()), room);
    }

    void CheckButton(const QAbstractButton& button) {
        if (button.text().isEmpty()) return;
        QStyleOptionButton option;
        option.initFrom(&button);
        option.text = button.text();
        // Push-button contents are the default; check boxes and radio buttons use their own
        // contents sub-elements, which leave out the indicator.
        QStyle::SubElement contents = QStyle::SE_PushButtonContents;
        int flags = Qt::TextShowMnemonic;
        if (qobject_cast<const QCheckBox*>(&button))
            contents = QStyle::SE_CheckBoxContents;
        else if (qobject_cast<const QRadioButton*>(&button))
            contents = QStyle::SE_RadioButtonContents;
        else if (const auto* push = qobject_cast<const QPushButton*>(&button)) {
            // The default and auto-default features are set as the button has them, because styles
            // may size a push button's contents differently for them.
            if (push->autoDefault()) option.features |= QStyleOptionButton::AutoDefaultButton;
            if (push->isDefault()) option.features |= QStyleOptionButton::DefaultButton;
        }
        QRect room = button.style()->subElementRect(contents, &option, &button);
        // WrapButton texts are wrapped and get two pixels less room on each side.
        if (qobject_cast<const WrapButton*>(&button)) {
            room.adjust(2, 0, -2, 0);
            flags |= Qt::TextWordWrap;
        }
        Note(button, button.text(), Needed(button.fontMetrics(), room.width(), flags, button.text()), room);
    }

    // A list shows its chosen item in its edit field, and every item of a closed list can
    // be chosen. What a closed list paints counts: the whole choice, or where it has no
    // room for that, the choice cut with "…" and whole in the list's tool tip.
    void CheckCombo(QComboBox& combo) {
        // An editable list shows only its current text, which is measured unwrapped against the
        // edit field.
        if (combo.isEditable()) {
            const QString text = combo.currentText();
            if (!text.isEmpty()) Note(combo, text, Needed(combo.fontMetrics(), kUnbounded, 0, text), ChoiceRoom(combo));
            return;
        }
        // Each item is made current in turn, because a closed list can show any of them; the
        // original choice is restored afterwards.
        const int chosen = combo.currentIndex();
        for (int i = 0; i < combo.count(); ++i) {
            combo.setCurrentIndex(i);
            CheckChoice(combo);
        }
        combo.setCurrentIndex(chosen);
    }

    void CheckChoice(QComboBox& combo) {
        const QString text = combo.currentText();
        if (text.isEmpty()) return;
        const QRect room = ChoiceRoom(combo);
        const QSize needed = Needed(combo.fontMetrics(), kUnbounded, 0, text);
        // PaintedText gives what the list actually paints, which may be an elided form of the
        // choice.
        const QString shown = test::PaintedText(combo);
        // If the choice is painted whole, it still has to fit the room.
        if (shown == text) {
            Note(combo, text, needed, room);
            return;
        }
        const bool fits = needed.width() <= room.width() && needed.height() <= room.height();
        // A text counts as cut when the painted text is a prefix of the choice followed by the
        // ellipsis.
        const bool cut = shown.endsWith(kEllipsis) && text.startsWith(shown.chopped(1));
        // A cut is accepted only when the whole choice cannot fit and the tool tip holds the whole
        // choice; the cut text itself must then fit. Any other mismatch is reported together with
        // what was shown.
        if (!fits && cut && ToolTipOf(combo) == text) {
            Note(combo, shown, Needed(combo.fontMetrics(), kUnbounded, 0, shown), room);
            return;
        }
        Add(combo, text, needed, room,
            " but shows \"" + shown.toStdString() + "\"" + (cut && !fits ? " without the whole text as tool tip" : ""));
    }

    // The edit field, after the current item's icon, one pixel in from each side.
    static QRect ChoiceRoom(const QComboBox& combo) {
        QStyleOptionComboBox option;
        option.initFrom(&combo);
        option.editable = combo.isEditable();
        option.currentText = combo.currentText();
        QRect room = combo.style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, &combo);
        // An item icon takes its width plus four pixels from the left of the edit field.
        if (!combo.itemIcon(combo.currentIndex()).isNull()) room.setLeft(room.left() + combo.iconSize().width() + 4);
        return room.adjusted(1, 0, -1, 0);
    }

    // The tool tip a user sees when resting the mouse on `w`.
    static QString ToolTipOf(QWidget& w) {
        // The help event is sent at the widget's centre, as a resting mouse would send it; the
        // visible tip, or else the widget's toolTip, is read and then hidden so it does not reach
        // the next check.
        const QPoint inside(w.width() / 2, w.height() / 2);
        QHelpEvent event(QEvent::ToolTip, inside, w.mapToGlobal(inside));
        QCoreApplication::sendEvent(&w, &event);
        const QString tip = QToolTip::isVisible() ? QToolTip::text() : w.toolTip();
        QToolTip::hideText();
        return tip;
    }

    QString window_;
    std::vector<Finding> found_;
};

TEST(TextFits, EveryWindowShowsItsWholeTextsInBothLanguages) {
    for (const char* language : {"de", "uk"}) {
        TestProgram program;
        test::FillProgramFolder(program);
        std::string report;
        // Every window is shown in the given language with model Z750, and all findings are
        // gathered, so a single failure lists every cut text.
        test::ForEachWindow(program, language, "Z750", [&](const QString& name, QWidget& window) {
            CutTexts cut(name);
            cut.Check(window);
            report += cut.Report();
        });
        EXPECT_EQ(report, "") << "language " << language;
    }
}

TEST(TextFits, SceneEditorShowsTheRowsAndChoicesOfEveryModel) {
    for (const char* language : {"de", "uk"}) {
        TestProgram program;
        test::FillProgramFolder(program);
        std::string report;
        // The scene editor is checked for every model from 1 to kCameraCount, because its rows and
        // choices depend on the model.
        for (int16_t type = 1; type <= kCameraCount; ++type) {
            CutTexts cut("frmGrip " + QString::number(type));
            cut.Check(test::ShownSceneEditor(program, language, type));
            report += cut.Report();
        }
        // The scene editor is unloaded before this round's program is destroyed.
        program.windows.Unload<frmGrip>();
        EXPECT_EQ(report, "") << "language " << language;
    }
}

// Builds a window of planted controls, each too small for its text except the last label, and
// checks exactly which ones are reported.
TEST(TextFits, TextsTooLongForTheirControlsAreReported) {
    const QString tooLong = "Eine viel zu lange Beschriftung, die nicht hineinpasst";
    // A style set with setStyle is not owned by the widget; declared before the window, the style
    // outlives it.
    const std::unique_ptr<QStyle> fusion(QStyleFactory::create("Fusion"));
    QWidget window;
    window.resize(400, 300);
    auto* label = new QLabel(tooLong, &window);
    label->setObjectName("label");
    label->setGeometry(10, 10, 90, 17);
    auto* wrapped = new QLabel(tooLong + " " + tooLong, &window);
    wrapped->setObjectName("wrapped");
    wrapped->setWordWrap(true);
    wrapped->setGeometry(10, 40, 200, 30);
    auto* button = new QPushButton(tooLong, &window);
    button->setObjectName("button");
    button->setGeometry(10, 80, 90, 23);
    auto* check = new QCheckBox(tooLong, &window);
    check->setObjectName("check");
    check->setGeometry(10, 110, 90, 17);
    // Every closed list cuts what it cannot hold with "…"; the program's lists also show
    // the whole text as their tool tip, others do not.
    auto* combo = new QComboBox(&window);
    combo->setObjectName("combo");
    combo->addItems({"kurz", tooLong});
    combo->setGeometry(10, 140, 90, 21);
    // Placed through Make as the program places its lists, this list shows its whole text as a
    // tool tip, so its cut choice is not reported.
    auto* programCombo = Make<QComboBox>(&window, "programCombo", TwipsPlace{150, 2850, 1350, 315});
    programCombo->addItems({"kurz", tooLong});
    // A style that lets the edit field cut the text mid-word.
    auto* fusionCombo = Make<QComboBox>(&window, "fusionCombo", TwipsPlace{1650, 2850, 1350, 315});
    fusionCombo->setStyle(fusion.get());
    fusionCombo->addItems({"kurz", tooLong});
    auto* fits = new QLabel("kurz", &window);
    fits->setGeometry(10, 220, 90, 17);
    window.show();

    CutTexts cut("planted");
    cut.Check(window);
    std::vector<std::string> where;
    for (const Finding& f : cut.Found()) where.push_back(f.where);
    // The expected paths follow the order in which the controls were made; programCombo and the
    // fitting label are absent because they pass.
    EXPECT_EQ(where, (std::vector<std::string>{"planted/label", "planted/wrapped", "planted/button", "planted/check",
                                               "planted/combo", "planted/fusionCombo"}))
        << cut.Report();
    // The check visits every item of each closed list, and this confirms it put back the original
    // choice.
    EXPECT_EQ(combo->currentIndex(), 0) << "the check leaves the list's choice as it was";
}

}  // namespace
}  // namespace lumeno
