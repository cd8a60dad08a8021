/*
 * Tests the program history text and the window that shows it. HistoryText returns a language's
 * entries newest first, separated by empty lines, and returns nothing for unknown codes; the tests
 * check its first and last entry, the count of 34 entries, the padding of the entry heads and the
 * dates that differ per language. ShowHistory opens the window modally, and a zero timer inspects
 * it from inside that loop before pressing OK. The window tests then check that typed edits vanish
 * with the window, and that Return, Escape and Tab act on the window instead of typing into the
 * text box.
 */
#include <gtest/gtest.h>

#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "InfoTestSupport.h"
#include "info/History.h"
#include "info/ui/FrmHistory.h"

namespace lumeno {
namespace {

bool StartsWith(const std::string& s, std::string_view prefix) { return s.compare(0, prefix.size(), prefix) == 0; }
// The size check comes first because compare would throw if the start position lay past the end of
// the string.
bool EndsWith(const std::string& s, std::string_view suffix) {
    return s.size() >= suffix.size() && s.compare(s.size() - suffix.size(), suffix.size(), suffix) == 0;
}

TEST(HistoryText, BeginsWithTheNewestAndEndsWithTheTestVersions) {
    const std::string de = HistoryText("de");
    const std::string uk = HistoryText("uk");
    EXPECT_TRUE(StartsWith(de, "30.10.13 - 2.9.13: Support für EX-ZR300")) << de.substr(0, 60);
    EXPECT_TRUE(StartsWith(uk, "30.10.13 - 2.9.13: Added support for EX-ZR300")) << uk.substr(0, 60);
    EXPECT_TRUE(EndsWith(de, "\r\n\r\nxx.xx.04 < 1.0.0 : Unveröffentlichte Testversionen.\""));
    EXPECT_TRUE(EndsWith(uk, "\r\n\r\nxx.xx.04 < 0.1.0 : Non public beta versions."));
    EXPECT_TRUE(HistoryText("unknown").empty());
    // Codes are case-sensitive: "DE" gets no text, just like an unknown code.
    EXPECT_TRUE(HistoryText("DE").empty());
}

TEST(HistoryText, EntriesAreOneLineEachWithOneEmptyLineBetween) {
    for (const char* lang : {"de", "uk"}) {
        SCOPED_TRACE(lang);
        const std::string text = HistoryText(lang);
        std::vector<std::string> lines;
        // Splits at each "\r\n\r\n" and keeps the piece after the last one; for example,
        // "a\r\n\r\nb" yields "a" and "b".
        for (size_t start = 0;;) {
            const size_t end = text.find("\r\n\r\n", start);
            lines.push_back(text.substr(start, end == std::string::npos ? std::string::npos : end - start));
            if (end == std::string::npos) break;
            start = end + 4;
        }
        ASSERT_EQ(lines.size(), HistoryEntries().size());
        EXPECT_EQ(lines.size(), 34u);
        for (const std::string& line : lines) {
            EXPECT_FALSE(line.empty());
            // No entry may contain a line break of its own.
            EXPECT_EQ(line.find_first_of("\r\n"), std::string::npos) << line;
        }
    }
}

TEST(HistoryText, HeadsFollowTheRevisionDigitsAndTheLanguage) {
    const std::string de = HistoryText("de");
    const std::string uk = HistoryText("uk");
    // A version with a one-digit last part is followed by " : ", one with two digits by ": ", so
    // the colons line up.
    for (const char* head : {"05.10.10 - 2.9.9 : ", "14.08.11 - 2.9.10: ", "Unveröffentlicht - 1.8.5 : ",
                             "10.05.08 - 2.9.3 : ", "15.05.04 - 1.0.0 : "})
        EXPECT_NE(de.find(std::string("\r\n") + head), std::string::npos) << head;
    for (const char* head : {"05.10.10 - 2.9.9 : ", "12.08.11 - 2.9.10: ", "Not released - 1.8.5 : "})
        EXPECT_NE(uk.find(std::string("\r\n") + head), std::string::npos) << head;
    // The 2.9.10 entry has a different date in each language, and neither text contains the
    // other's date.
    EXPECT_EQ(de.find("12.08.11"), std::string::npos);
    EXPECT_EQ(uk.find("14.08.11"), std::string::npos);
    EXPECT_NE(de.find("Parameter \"ISO 64\" bei Z2000 ergänzt."), std::string::npos);
}

class HistoryWindow : public test::InfoFixture {};

TEST_F(HistoryWindow, OpensWithTheHistoryOfTheLanguageAndOkCloses) {
    const struct {
        const char* language;
        bool empty;
    } cases[] = {{"de", false}, {"uk", false}, {"unknown", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.language);
        state.LanguageCode = c.language;
        QString shown;
        bool focused = false;
        // Runs inside the modal loop of ShowHistory, reads the window, types into it and then
        // presses OK.
        QTimer::singleShot(0, [&] {
            auto* w = windows.Find<FrmHistory>();
            ASSERT_NE(w, nullptr);
            shown = w->TxtHistory->toPlainText();
            focused = w->focusWidget() == w->TxtHistory;
            w->TxtHistory->insertPlainText("edited");  // dropped with the window
            w->cmdOK->click();
        });
        ShowHistory(ctx, nullptr);
        // The window is unloaded after OK, so the typed text is gone.
        EXPECT_FALSE(windows.IsLoaded<FrmHistory>());
        EXPECT_EQ(shown.isEmpty(), c.empty);
        EXPECT_FALSE(shown.contains("edited"));
        EXPECT_TRUE(focused);
        if (!c.empty) {
            // 34 entries have 33 separators; the window shows each one as "\n\n".
            EXPECT_EQ(shown.count("\n\n"), 33);
        }
    }
}

TEST_F(HistoryWindow, EnterAndEscapeInTheTextBoxPressOk) {
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Escape}) {
        FrmHistory& w = windows.Get<FrmHistory>();
        w.TxtHistory->setPlainText("x");
        w.show();
        w.TxtHistory->setFocus();
        QTest::keyClick(w.TxtHistory, key);
        EXPECT_FALSE(w.isVisible()) << key;
        EXPECT_EQ(w.TxtHistory->toPlainText(), "x");
        // Unloading each time makes the next Get build a fresh window.
        windows.Unload<FrmHistory>();
    }
}

TEST_F(HistoryWindow, TabMovesBetweenTheTextBoxAndOkWithoutTypingATab) {
    FrmHistory& w = windows.Get<FrmHistory>();
    w.TxtHistory->setPlainText("x");
    w.show();
    w.activateWindow();
    // The window must be active for the focus changes below to take effect.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    w.TxtHistory->setFocus();
    const QImage unfocused = w.cmdOK->grab().toImage();
    // Tab moves focus to OK instead of typing a tab into the text, and OK's drawing changes to
    // show the focus.
    QTest::keyClick(w.TxtHistory, Qt::Key_Tab);
    EXPECT_EQ(w.TxtHistory->toPlainText(), "x");
    EXPECT_TRUE(w.cmdOK->hasFocus());
    EXPECT_NE(w.cmdOK->grab().toImage(), unfocused) << "OK shows that it has the focus";
    QTest::keyClick(w.cmdOK, Qt::Key_Tab);
    // Tab from OK returns to the text box.
    EXPECT_TRUE(w.TxtHistory->hasFocus());
    windows.Unload<FrmHistory>();
}

}  // namespace
}  // namespace lumeno
