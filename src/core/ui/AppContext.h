// What every window is built with: the program state, the dialogs, the registry
// of loaded windows, and the shell's routine that gives all windows their English
// texts (only the shell knows every window).
#pragma once

namespace lumeno {

struct ProgramState;
class Dialogs;
class WindowRegistry;

struct AppContext {
    ProgramState& state;
    Dialogs& dialogs;
    WindowRegistry& windows;
    void (&englishCaptions)(AppContext&);

    // Does nothing unless the language is English; see app/EnglishCaptions.h.
    void ApplyEnglishCaptions() { englishCaptions(*this); }
};

}  // namespace lumeno
