/*
 * Supplies the splash disclaimer and the messages shown when the program folder or its settings
 * file cannot be written. Each message puts the path between two bilingual parts: what cannot be
 * written, then the place, then the advice, separated by CR LF line breaks. A chosen language
 * gives that language alone; otherwise the German message is followed by the English one.
 */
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

// What cannot be written, the place, then why it matters and what to do, in German
// and in English.
struct NotWritable {
    // The first line of the message, ending in a colon before the place.
    BilingualText what;
    // Placed after a blank line; both variants end with the notice that the program will quit.
    BilingualText advice;
};

constexpr NotWritable kFolder = {
    {"Lumeno kann in seinen Programmordner nicht schreiben:", "Lumeno cannot write to its program folder:"},
    {"Dort speichert Lumeno seine Einstellungen und Arbeitsdateien. Bitte kopieren Sie Lumeno in einen Ordner, in "
     "dem Sie schreiben dürfen, oder ändern Sie die Rechte des Ordners.\r\nLumeno wird jetzt beendet.",
     "Lumeno keeps its settings and work files there. Please copy Lumeno to a folder that you can write to, or "
     "change the folder's permissions.\r\nLumeno will now quit."}};

constexpr NotWritable kSettingsFile = {
    {"Lumeno kann seine Einstellungsdatei nicht schreiben:", "Lumeno cannot write its settings file:"},
    {"Dort speichert Lumeno seine Einstellungen. Bitte heben Sie den Schreibschutz der Datei auf oder ändern Sie "
     "ihre Rechte.\r\nLumeno wird jetzt beendet.",
     "Lumeno keeps its settings there. Please remove the file's write protection or change its permissions."
     "\r\nLumeno will now quit."}};

// In the chosen language, or in both while none has been chosen.
std::string NotWritableText(const NotWritable& text, std::string_view languageCode, std::string_view place) {
    const auto in = [&](std::string_view language) {
        return std::string(text.what.In(language)) + "\r\n" + std::string(place) + "\r\n\r\n" +
               std::string(text.advice.In(language));
    };
    // Example: for an unknown language and the folder "/opt/lumeno" the result is the German
    // block, a blank line, then the English block, each naming "/opt/lumeno".
    if (IsKnownLanguage(languageCode)) return in(languageCode);
    return in(kGerman) + "\r\n\r\n" + in(kEnglish);
}

}  // namespace

std::string_view SplashDisclaimer(std::string_view languageCode) { return kDisclaimer.In(languageCode); }

// Shares its layout with the settings-file message; only the wording differs.
std::string FolderNotWritableText(std::string_view languageCode, std::string_view folder) {
    return NotWritableText(kFolder, languageCode, folder);
}

std::string SettingsFileNotWritableText(std::string_view languageCode, std::string_view file) {
    return NotWritableText(kSettingsFile, languageCode, file);
}

}  // namespace lumeno
