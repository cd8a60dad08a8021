// Code that waits on the user-interface thread with events still flowing (a download,
// a conversion that yields after each picture) holds a Waiting for as long as it runs.
// Window-system events, a close request among them, are handled meanwhile; whoever
// would free windows asks first whether a wait is running, since the waiting code is
// still on the stack inside one of them. Waiting::EndAll asks every running wait to
// finish soon, each in its own way.
#pragma once

#include <functional>

namespace lumeno {

class Waiting {
public:
    // `end` makes the wait finish soon (ends a download, stops a run after its current
    // step); none for a wait that is short anyway.
    explicit Waiting(std::function<void()> end = {});
    ~Waiting();
    Waiting(const Waiting&) = delete;
    Waiting& operator=(const Waiting&) = delete;

    static bool AnyRunning();
    static void EndAll();

private:
    std::function<void()> end_;
};

// Handles the events that are pending, as a short wait of its own.
void HandlePendingEvents();

}  // namespace lumeno
