// The start procedure: language, single instance, splash, main window, settings,
// camera restore, presets, installation check and English captions.
#pragma once

#include <functional>

namespace lumeno {

struct AppContext;
class SingleInstance;

struct StartupOptions {
    // How long the splash stays on screen before the main window shows.
    int splashWaitMs = 3000;
    // Waits that long; empty for the program's own wait (the splash stays drawn,
    // no window takes input). Tests pass their own.
    std::function<void(int ms)> wait;
};

// Runs start-up. Returns true when the program goes on in the event loop, false when
// it must end (folder not writable, another instance, installation incomplete).
bool Main(AppContext& ctx, SingleInstance& instance, const StartupOptions& options = {});

}  // namespace lumeno
