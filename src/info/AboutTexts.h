// Texts of the about box: the disclaimer, the feedback mail's subject and the
// English captions.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "core/Language.h"

namespace lumeno {

// The disclaimer label's design text, kept when no language has been chosen.
inline constexpr std::string_view kAboutDesignDisclaimer =
    "Bestshot ist ein eingetragenes Warenzeichen der Casio international, inc.";
// The mail link's tool tip, English in both languages.
inline constexpr std::string_view kFeedbackToolTip = "Click here to send feedback via e-mail...";

// The disclaimer of `languageCode`; empty for a language other than "de" and "uk".
std::string_view AboutDisclaimer(std::string_view languageCode);

// "Feedback Lumeno Version 2.9.13" ("version" in English); empty for another language.
std::string FeedbackSubject(std::string_view languageCode);

// The about box's English caption, feedback and homepage texts (the homepage link's
// address comes from the configured server and is set apart).
std::span<const CaptionText> AboutEnglishCaptions();

}  // namespace lumeno
