#include "platform/Waiting.h"

#include <QCoreApplication>
#include <algorithm>
#include <vector>

namespace lumeno {
namespace {

// Innermost last; only the user-interface thread waits.
std::vector<Waiting*>& Running() {
    static std::vector<Waiting*> running;
    return running;
}

}  // namespace

Waiting::Waiting(std::function<void()> end) : end_(std::move(end)) { Running().push_back(this); }

Waiting::~Waiting() {
    auto& running = Running();
    running.erase(std::remove(running.begin(), running.end(), this), running.end());
}

bool Waiting::AnyRunning() { return !Running().empty(); }

void Waiting::EndAll() {
    // Ending only asks a wait to finish soon; none leaves the list meanwhile.
    for (Waiting* wait : Running())
        if (wait->end_) wait->end_();
}

void HandlePendingEvents() {
    const Waiting wait;
    QCoreApplication::processEvents();
}

}  // namespace lumeno
