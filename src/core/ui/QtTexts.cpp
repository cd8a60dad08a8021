/*
 * Switches the default locale and Qt's built-in texts to the given language. At most one
 * translator is installed, found again by its object name.
 */
#include "core/ui/QtTexts.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include "core/Language.h"

namespace lumeno {

namespace {

constexpr const char* kTranslatorName = "lumenoQtTexts";

}  // namespace

bool UseQtTextsOf(std::string_view languageCode) {
    QCoreApplication* app = QCoreApplication::instance();
    // One translator at a time, owned by the application.
    delete app->findChild<QTranslator*>(kTranslatorName, Qt::FindDirectChildrenOnly);
    const bool german = languageCode == kGerman;
    QLocale::setDefault(german ? QLocale(QLocale::German, QLocale::Germany)
                               : QLocale(QLocale::English, QLocale::UnitedStates));
    if (!german) return true;  // Qt's built-in texts are English
    auto* translator = new QTranslator(app);
    translator->setObjectName(kTranslatorName);
    // When this load fails, the default locale is already German while Qt's texts stay English.
    if (!translator->load(QStringLiteral("qtbase_de"), QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete translator;
        return false;
    }
    QCoreApplication::installTranslator(translator);
    return true;
}

}  // namespace lumeno
