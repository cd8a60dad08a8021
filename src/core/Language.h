// Every user-visible text is chosen by comparing LanguageCode with "de" and "uk"
// exactly; any other value gives no text.
#pragma once

#include <string_view>

namespace lumeno {

inline constexpr std::string_view kGerman = "de";
inline constexpr std::string_view kEnglish = "uk";

constexpr bool IsKnownLanguage(std::string_view languageCode) {
    return languageCode == kGerman || languageCode == kEnglish;
}

// `de` for "de", `uk` for "uk", an empty text otherwise.
constexpr std::string_view ByLanguage(std::string_view languageCode, std::string_view de, std::string_view uk) {
    if (languageCode == kGerman) return de;
    if (languageCode == kEnglish) return uk;
    return {};
}

// A text in both languages.
struct BilingualText {
    std::string_view de;
    std::string_view uk;
    constexpr std::string_view In(std::string_view languageCode) const { return ByLanguage(languageCode, de, uk); }
};

// A control of a window (a menu item, or the window itself for "") and a text for it.
struct CaptionText {
    const char* control;
    const char* text;
};

}  // namespace lumeno
