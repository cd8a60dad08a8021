// Qt's own texts (standard buttons, file and folder dialogs) in the program's
// language, whatever the system's locale.
#pragma once

#include <string_view>

namespace lumeno {

// German Qt texts for "de", Qt's English ones for any other language code.
// Returns false when the German texts are wanted but not installed.
bool UseQtTextsOf(std::string_view languageCode);

}  // namespace lumeno
