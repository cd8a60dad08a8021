/*
 * Keeps the loaded windows sorted by when their loading began, holding QPointers so that a window
 * deleted elsewhere drops out at the next Prune, which every lookup runs first. A window under
 * construction sits in loading_ until its constructor returns, and then Add files it under its
 * order.
 */
#include "core/ui/WindowRegistry.h"

#include <algorithm>

namespace lumeno {

void WindowRegistry::Prune() const {
    entries_.erase(std::remove_if(entries_.begin(), entries_.end(), [](const Entry& e) { return e.window.isNull(); }),
                   entries_.end());
}

void WindowRegistry::FinishLoading(std::type_index type) {
    loading_.erase(std::remove_if(loading_.begin(), loading_.end(), [&](const Loading& l) { return l.type == type; }),
                   loading_.end());
}

void WindowRegistry::Add(std::type_index type, QWidget* window, uint64_t order) {
    Prune();
    // A window that loads another during construction has the smaller order but is added last, so
    // upper_bound places it ahead. For example, A takes order 0 and loads B with order 1, and B is
    // added first; A is then inserted before B.
    const auto at = std::upper_bound(entries_.begin(), entries_.end(), order,
                                     [](uint64_t o, const Entry& e) { return o < e.order; });
    entries_.insert(at, {type, window, order});
}

QWidget* WindowRegistry::FindByType(std::type_index type) const {
    Prune();
    for (const Entry& e : entries_)
        if (e.type == type) return e.window.data();
    return nullptr;
}

void WindowRegistry::UnloadWindow(QWidget* window) {
    if (!window) return;
    entries_.erase(std::remove_if(entries_.begin(), entries_.end(), [&](const Entry& e) { return e.window == window; }),
                   entries_.end());
    delete window;
}

void WindowRegistry::UnloadAllExcept(QWidget* keep) {
    // Each unload may load or unload others; take one at a time from the newest end.
    for (;;) {
        Prune();
        // The search restarts after each deletion because a destructor may change entries_ and
        // invalidate iterators.
        auto it = std::find_if(entries_.rbegin(), entries_.rend(), [&](const Entry& e) { return e.window != keep; });
        if (it == entries_.rend()) return;
        UnloadWindow(it->window.data());
    }
}

std::vector<QWidget*> WindowRegistry::Loaded() const {
    Prune();
    std::vector<QWidget*> out;
    for (const Entry& e : entries_) out.push_back(e.window.data());
    return out;
}

WindowRegistry::~WindowRegistry() { UnloadAllExcept(nullptr); }

}  // namespace lumeno
