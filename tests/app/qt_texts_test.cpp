// Qt's standard dialogs and buttons speak the program's language, not the system's.
#include <gtest/gtest.h>

#include <QDialogButtonBox>
#include <QFile>
#include <QLibraryInfo>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>

#include "app/frmLanguage.h"
#include "core/ui/QtTexts.h"
#include "platform/ui/FolderBrowser.h"
#include "support/ui/TestProgram.h"

namespace lumeno {
namespace {

// The three texts read from freshly built Qt widgets, showing which translation is in force.
struct QtTexts {
    QString cancel, yes, folderTitle;
};

// Builds a button box, a message box and a FolderBrowser and reads their texts at once, so each
// call reflects the translator installed at that moment.
QtTexts Shown() {
    QDialogButtonBox buttons(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    QMessageBox box;
    box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
    FolderBrowser browser(nullptr, "prompt");
    return {buttons.button(QDialogButtonBox::Cancel)->text(), box.button(QMessageBox::Yes)->text(),
            browser.windowTitle()};
}

TEST(QtTexts, StandardButtonsAndTheFolderPickerSpeakTheProgramsLanguage) {
    // Without Qt's German catalogue the German checks cannot pass, so the test stops with a hint
    // instead.
    const QString qm = QLibraryInfo::path(QLibraryInfo::TranslationsPath) + "/qtbase_de.qm";
    ASSERT_TRUE(QFile::exists(qm)) << qm.toStdString()
                                   << " is missing: install qt6-translations-l10n (scripts/install-deps.sh)";

    ASSERT_TRUE(UseQtTextsOf("de"));
    QtTexts german = Shown();
    EXPECT_EQ(german.cancel, "Abbrechen");
    EXPECT_EQ(german.yes, "&Ja");
    EXPECT_EQ(german.folderTitle, "Verzeichnis suchen");

    // English stays English on a German system.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    ASSERT_TRUE(UseQtTextsOf("uk"));
    QtTexts english = Shown();
    EXPECT_EQ(english.cancel, "Cancel");
    EXPECT_EQ(english.yes, "&Yes");
    EXPECT_EQ(english.folderTitle, "Find Directory");
    // Choosing "uk" also makes English the default locale, replacing the German default set just
    // above.
    EXPECT_EQ(QLocale().language(), QLocale::English);
}

TEST(QtTexts, ChoosingTheLanguageSwitchesThemAtOnce) {
    test::TestProgram program;
    // One program runs both answers in turn, so the second answer must replace the first one's Qt
    // translation.
    for (auto [answer, cancel] : {std::pair{test::TestProgram::LanguageAnswer::German, "Abbrechen"},
                                  std::pair{test::TestProgram::LanguageAnswer::English, "Cancel"}}) {
        program.ScriptLanguageDialog(answer);
        ShowLanguageDialog(program.ctx);
        EXPECT_EQ(Shown().cancel, cancel);
    }
}

}  // namespace
}  // namespace lumeno
