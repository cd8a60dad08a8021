// Gives the windows their English texts when the language is English.
#pragma once

namespace lumeno {

struct AppContext;

// Does nothing unless LanguageCode is exactly "uk". Then, in this order: the main
// window, the scene editor, the transfer window, the conversion window, the about
// box and the picture editor get their English texts. A window that is not loaded
// is loaded (hidden) by this; one whose load handling is running is not loaded twice.
void ApplyEnglishCaptions(AppContext& ctx);

}  // namespace lumeno
