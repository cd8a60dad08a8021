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
    // A copy: ending one wait may end others in turn.
    const std::vector<Waiting*> running = Running();
    for (Waiting* wait : running) {
        const auto& still = Running();
        if (wait->end_ && std::find(still.begin(), still.end(), wait) != still.end()) wait->end_();
    }
}

void HandlePendingEvents() {
    const Waiting wait;
    QCoreApplication::processEvents();
}

}  // namespace lumeno
