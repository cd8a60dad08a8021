#include "core/StartupTexts.h"

#include "core/Language.h"

namespace lumeno {

namespace {

constexpr BilingualText kDisclaimer = {
    "Diese Software ist kein Produkt der Firma Casio, der Ersteller steht in keinerlei Beziehung zu Casio.\r\n"
    "BESTSHOT ist ein eingetragenes Warenzeichen der CASIO COMPUTER CO. LTD.\r\n"
    "EXILIM ist ein eingetragenes Warenzeichen der CASIO COMPUTER CO. LTD.",
    "This is not a product of Casio LTD, nor is the creator in any way connected to Casio.\r\n\r\n"
    "BESTSHOT is a registered trademark of CASIO COMPUTER CO. LTD.\r\n"
    "EXILIM is a registered trademark of CASIO COMPUTER CO. LTD."};

std::string GermanFolderText(std::string_view folder) {
    return "Lumeno kann in seinen Programmordner nicht schreiben:\r\n" + std::string(folder) +
           "\r\n\r\nDort speichert Lumeno seine Einstellungen und Arbeitsdateien. Bitte kopieren Sie Lumeno in "
           "einen Ordner, in dem Sie schreiben dürfen, oder ändern Sie die Rechte des Ordners.\r\n"
           "Lumeno wird jetzt beendet.";
}

std::string EnglishFolderText(std::string_view folder) {
    return "Lumeno cannot write to its program folder:\r\n" + std::string(folder) +
           "\r\n\r\nLumeno keeps its settings and work files there. Please copy Lumeno to a folder that you can "
           "write to, or change the folder's permissions.\r\nLumeno will now quit.";
}

}  // namespace

std::string_view SplashDisclaimer(std::string_view languageCode) { return kDisclaimer.In(languageCode); }

std::string FolderNotWritableText(std::string_view languageCode, std::string_view folder) {
    if (languageCode == kGerman) return GermanFolderText(folder);
    if (languageCode == kEnglish) return EnglishFolderText(folder);
    return GermanFolderText(folder) + "\r\n\r\n" + EnglishFolderText(folder);
}

}  // namespace lumeno
