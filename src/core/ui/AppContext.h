// What every window is built with: the program state, the dialogs and the registry
// of loaded windows.
#pragma once

namespace lumeno {

struct ProgramState;
class Dialogs;
class WindowRegistry;

struct AppContext {
    ProgramState& state;
    Dialogs& dialogs;
    WindowRegistry& windows;
};

}  // namespace lumeno
