/*
 * Holds the about box's German and English texts, picks one by language code, and adds the
 * program's version to the feedback subject.
 */
#include "info/AboutTexts.h"

#include "core/Version.h"

namespace lumeno {

namespace {

// German: one line break before the EXILIM sentence; English: an empty line.
constexpr BilingualText kDisclaimer = {
    "Diese Software ist kein Produkt der Firma Casio, der Ersteller steht in keinerlei Beziehung zu Casio.\r\n\r\n"
    "BESTSHOT ist ein eingetragenes Warenzeichen der CASIO COMPUTER CO. LTD.\r\n"
    "EXILIM ist ein eingetragenes Warenzeichen der CASIO COMPUTER CO. LTD.",
    "This is not a product of Casio LTD, nor is the creator in any way connected to Casio.\r\n\r\n"
    "BESTSHOT is a registered trademark of CASIO COMPUTER CO. LTD.\r\n\r\n"
    "EXILIM is a registered trademark of CASIO COMPUTER CO. LTD.",
};

// Only the lead of the subject; FeedbackSubject appends the version number to it.
constexpr BilingualText kSubject = {"Feedback Lumeno Version ", "Feedback Lumeno version "};

constexpr CaptionText kEnglishCaptions[] = {
    {"", "About Lumeno"},
    {"LblFeedbackText", "Feedback via Mail to:"},
    {"LblHomepagetext", "Lumeno homepage:"},
};

}  // namespace

std::string_view AboutDisclaimer(std::string_view languageCode) { return kDisclaimer.In(languageCode); }

std::string FeedbackSubject(std::string_view languageCode) {
    const std::string_view lead = kSubject.In(languageCode);
    // An empty lead, as for an unrecognised language, gives an empty subject rather than a bare
    // version number.
    return lead.empty() ? std::string() : std::string(lead) + VersionNumber();
}

// The span views the static table, so it stays valid for the life of the program.
std::span<const CaptionText> AboutEnglishCaptions() { return kEnglishCaptions; }

}  // namespace lumeno
