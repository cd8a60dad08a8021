/*
 * Tests the about box: its texts, version and link styling for "de", "uk" and an unknown code, and
 * what the mail and homepage links hand to the Launcher, which records URLs instead of opening
 * them. Drawing is checked on grabbed images: the etched separator rows, and whether each label's
 * text stands on the same line as the link beside it. The last test checks that Return and Escape
 * close the box. Open() unloads the box and applies the English captions before getting it again,
 * so every case starts from a freshly built box in the language set just before.
 */
#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <cstdlib>
#include <utility>

#include "InfoTestSupport.h"
#include "app/EnglishCaptions.h"
#include "core/Settings.h"
#include "info/AboutTexts.h"
#include "info/ui/ClickLabel.h"
#include "info/ui/frmAbout.h"

namespace lumeno {
namespace {

// Writes the server and the feedback address into the config before any box is built, because the
// box takes its link texts from there.
class AboutBox : public test::InfoFixture {
protected:
    AboutBox() {
        state.WriteIni(settings::kConfig, settings::kServer, "www.example.org");
        state.WriteIni(settings::kConfig, settings::kFeedbackMail, "mail@example.org");
    }
    // As the help menu opens it: fresh, then the English texts for "uk".
    frmAbout& Open() {
        // Unloading first means edits to an earlier box cannot leak into this one.
        windows.Unload<frmAbout>();
        ApplyEnglishCaptions(ctx);
        return windows.Get<frmAbout>();
    }
};

// An unknown code falls back to the German title and homepage texts, but has a disclaimer of its
// own.
TEST_F(AboutBox, ShowsTheTextsOfTheLanguage) {
    const struct {
        const char* language;
        QString title, homepageText, homepage, homepageTip, feedbackText, disclaimer;
    } cases[] = {
        {"de", QString::fromUtf8("Über Lumeno"), "Lumeno Homepage:", "www.example.org/software/lumeno/lumeno.html",
         "http://www.example.org/software/lumeno/lumeno.html", "Feedback bitte per Mail an:",
         QString::fromUtf8("Diese Software ist kein Produkt der Firma Casio, der Ersteller steht in keinerlei "
                           "Beziehung zu Casio.\n\nBESTSHOT ist ein eingetragenes Warenzeichen der CASIO COMPUTER CO. "
                           "LTD.\nEXILIM ist ein eingetragenes Warenzeichen der CASIO COMPUTER CO. LTD.")},
        {"uk", "About Lumeno", "Lumeno homepage:", "www.example.org/software/lumeno/lumeno_e.html",
         "http://www.example.org/software/lumeno/lumeno_e.html", "Feedback via Mail to:",
         "This is not a product of Casio LTD, nor is the creator in any way connected to Casio.\n\nBESTSHOT is a "
         "registered trademark of CASIO COMPUTER CO. LTD.\n\nEXILIM is a registered trademark of CASIO COMPUTER CO. "
         "LTD."},
        {"unknown", QString::fromUtf8("Über Lumeno"), "Lumeno Homepage:", "www.example.org/software/lumeno/lumeno.html",
         "http://www.example.org/software/lumeno/lumeno.html",
         "Feedback bitte per Mail an:", "Bestshot ist ein eingetragenes Warenzeichen der Casio international, inc."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.language);
        state.LanguageCode = c.language;
        frmAbout& box = Open();
        EXPECT_EQ(box.windowTitle(), c.title);
        EXPECT_EQ(box.lblVersion->text(), "Version 2.9.13");
        EXPECT_EQ(box.lblDisclaimer->text(), c.disclaimer);
        EXPECT_EQ(box.LblHomepagetext->text(), c.homepageText);
        EXPECT_EQ(box.LblHomepage->text(), c.homepage);
        EXPECT_EQ(box.LblHomepage->toolTip(), c.homepageTip);
        EXPECT_EQ(box.LblFeedbackText->text(), c.feedbackText);
        EXPECT_EQ(box.LblEmail->text(), "mail@example.org");
        EXPECT_EQ(box.LblEmail->toolTip(), "Click here to send feedback via e-mail...");
        // Both links are drawn in pure blue and show a pointing-hand cursor.
        for (ClickLabel* link : {box.LblHomepage, box.LblEmail}) {
            EXPECT_EQ(link->TextColor(), QColor(0, 0, 255));
            EXPECT_EQ(link->cursor().shape(), Qt::PointingHandCursor);
        }
        EXPECT_TRUE(box.cmdOK->isDefault());
    }
}

TEST_F(AboutBox, DisclaimersDifferInTheBreakBeforeTheExilimSentence) {
    // The raw disclaimers use \r\n; German has one break before the second trademark sentence and
    // English two, while the labels in the first test show the breaks as \n.
    EXPECT_NE(AboutDisclaimer("de").find("LTD.\r\nEXILIM"), std::string_view::npos);
    EXPECT_NE(AboutDisclaimer("uk").find("LTD.\r\n\r\nEXILIM"), std::string_view::npos);
    for (const char* lang : {"de", "uk"}) {
        const std::string_view d = AboutDisclaimer(lang);
        EXPECT_NE(d.substr(0, 4), "\r\n");
        EXPECT_NE(d.back(), '\n');
    }
    // Language codes are case-sensitive: "UK" gets no disclaimer.
    EXPECT_TRUE(AboutDisclaimer("UK").empty());
}

TEST_F(AboutBox, ReopeningDropsTextsWrittenIntoTheOldBox) {
    state.LanguageCode = "uk";
    // Both texts are written into one loaded box, then Open unloads it and builds a new one.
    Open().lblDisclaimer->setText("stale");
    windows.Get<frmAbout>().LblHomepagetext->setText("stale");
    frmAbout& box = Open();
    EXPECT_NE(box.lblDisclaimer->text(), "stale");
    EXPECT_EQ(box.LblHomepagetext->text(), "Lumeno homepage:");
}

TEST_F(AboutBox, MailLinkOpensFeedbackMailAndStaysOpen) {
    const struct {
        const char* language;
        const char* url;  // nullptr: nothing happens
    } cases[] = {
        {"de", "mailto:mail@example.org?subject=Feedback%20Lumeno%20Version%202.9.13"},
        {"uk", "mailto:mail@example.org?subject=Feedback%20Lumeno%20version%202.9.13"},
        {"unknown", nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.language);
        state.LanguageCode = c.language;
        frmAbout& box = Open();
        box.show();
        launcher.opened.clear();
        // Clicking the mail link leaves the box open in every case, including when nothing is
        // opened.
        QTest::mouseClick(box.LblEmail, Qt::LeftButton);
        if (c.url) {
            ASSERT_EQ(launcher.opened.size(), 1u);
            EXPECT_EQ(launcher.opened[0].toString(QUrl::FullyEncoded), c.url);
        } else {
            EXPECT_TRUE(launcher.opened.empty());
        }
        EXPECT_TRUE(box.isVisible());
    }
}

TEST_F(AboutBox, HomepageLinkOpensThePageOfTheLanguageAndCloses) {
    const struct {
        const char* language;
        const char* url;
    } cases[] = {
        {"de", "http://www.example.org/software/lumeno/lumeno.html"},
        {"uk", "http://www.example.org/software/lumeno/lumeno_e.html"},
        {"unknown", nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.language);
        state.LanguageCode = c.language;
        frmAbout& box = Open();
        // The URL comes from the language, not from the label's text, so changing the label must
        // not change the address opened.
        box.LblHomepage->setText("changed");  // the address follows the language, not the label
        box.show();
        launcher.opened.clear();
        QTest::mouseClick(box.LblHomepage, Qt::LeftButton);
        if (c.url) {
            ASSERT_EQ(launcher.opened.size(), 1u);
            EXPECT_EQ(launcher.opened[0], QUrl(c.url));
        } else {
            EXPECT_TRUE(launcher.opened.empty());
        }
        // Clicking the homepage link always closes the box, even for an unknown language where
        // nothing is opened.
        EXPECT_FALSE(box.isVisible());
    }
}

TEST_F(AboutBox, SeparatorsAreEtchedGreyOverWhite) {
    const QImage shot = Open().grab().toImage();
    // Rows 184 and 236 (2760 and 3540 twips) are grey along the whole line, the row
    // below each is white; the white ends 2 pixels before the grey.
    for (const int row : {184, 236}) {
        SCOPED_TRACE(row);
        // Samples near the left edge, in the middle and near the right edge of each separator.
        for (const int x : {14, 200, 397}) {
            EXPECT_EQ(shot.pixelColor(x, row), QColor(128, 128, 128)) << x;
            EXPECT_EQ(shot.pixelColor(x, row + 1), QColor(Qt::white)) << x;
        }
        EXPECT_EQ(shot.pixelColor(399, row), QColor(128, 128, 128));
        EXPECT_NE(shot.pixelColor(399, row + 1), QColor(Qt::white));
        EXPECT_NE(shot.pixelColor(200, row - 1), QColor(Qt::white)) << "nothing white above the grey";
    }
}

// The first row of `shot` inside `area` that holds anything but the window's background.
int InkTop(const QImage& shot, const QRect& area, const QColor& background) {
    // Scans row by row, left to right, and returns the first row that has a pixel differing from
    // the background; for example, text starting 3 rows into an area at y=40 gives 43.
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (shot.pixelColor(x, y) != background) return y;
    // -1 means nothing was drawn in the area; the caller asserts against this.
    return -1;
}

TEST_F(AboutBox, EachLabelsTextStandsOnTheSameLineAsTheLinkBesideIt) {
    for (const char* language : {"de", "uk"}) {
        SCOPED_TRACE(language);
        state.LanguageCode = language;
        frmAbout& box = Open();
        box.show();
        const QImage shot = box.grab().toImage();
        const QColor background = box.palette().color(QPalette::Window);
        for (const auto& [label, link] : {std::pair<QLabel*, QLabel*>{box.LblHomepagetext, box.LblHomepage},
                                          std::pair<QLabel*, QLabel*>{box.LblFeedbackText, box.LblEmail}}) {
            SCOPED_TRACE(label->objectName().toStdString());
            // Each widget's geometry is in window coordinates, matching the grabbed image of the
            // whole box.
            const int labelTop = InkTop(shot, label->geometry(), background);
            const int linkTop = InkTop(shot, link->geometry(), background);
            ASSERT_GE(labelTop, 0);
            ASSERT_GE(linkTop, 0);
            // Capitals and ascenders may differ by a pixel; the lines themselves may not.
            EXPECT_LE(std::abs(labelTop - linkTop), 1) << labelTop << " " << linkTop;
        }
    }
}

TEST_F(AboutBox, EnterAndEscapeClose) {
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Escape}) {
        frmAbout& box = Open();
        box.show();
        // Return reaches the default OK button, and Escape closes the box as well.
        QTest::keyClick(&box, key);
        EXPECT_FALSE(box.isVisible()) << key;
    }
}

}  // namespace
}  // namespace lumeno
