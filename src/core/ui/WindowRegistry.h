// Windows are created on first use and kept until unloaded, as Windows forms are:
// touching a window loads it (hidden, its constructor doing the load handling),
// so its English texts can be set before it is shown; unloading deletes it, and the
// next use builds it afresh with its German design texts.
#pragma once

#include <QPointer>
#include <QWidget>
#include <cstdint>
#include <new>
#include <typeindex>
#include <typeinfo>
#include <vector>

#include "core/ui/AppContext.h"

namespace lumeno {

class WindowRegistry {
public:
    void SetContext(AppContext* context) { context_ = context; }

    // The loaded window of type W, created (and so loaded) when absent.
    // W must be constructible from AppContext&. A window whose constructor (its load
    // handling) is still running is returned as it is, not loaded a second time.
    template <class W>
    W& Get() {
        if (W* w = Find<W>()) return *w;
        // The address is known before the constructor runs, so a nested Get<W>() from
        // inside it finds the window being loaded.
        void* memory = ::operator new(sizeof(W));
        W* w = static_cast<W*>(memory);
        const std::type_index type(typeid(W));
        // A window counts as loaded from the moment its load handling starts, so one
        // that it loads in turn is the more recent of the two.
        const uint64_t order = nextOrder_++;
        loading_.push_back({type, w});
        try {
            new (memory) W(*context_);
        } catch (...) {
            FinishLoading(type);
            ::operator delete(memory);
            throw;
        }
        FinishLoading(type);
        Add(type, w, order);
        return *w;
    }

    template <class W>
    W* Find() const {
        const std::type_index type(typeid(W));
        for (const Loading& l : loading_)
            if (l.type == type) return static_cast<W*>(l.window);
        return static_cast<W*>(FindByType(type));
    }

    // Whether a window of type W is loaded (for tests).
    template <class W>
    bool IsLoaded() const {
        return Find<W>() != nullptr;
    }

    // Deletes the window if loaded; its destructor does its unload handling.
    template <class W>
    void Unload() {
        UnloadWindow(Find<W>());
    }

    void UnloadWindow(QWidget* window);

    // Unloads every loaded window except `keep`, the most recently loaded first.
    void UnloadAllExcept(QWidget* keep);

    // Loaded windows, oldest first (for tests).
    std::vector<QWidget*> Loaded() const;

    ~WindowRegistry();

private:
    struct Entry {
        std::type_index type;
        QPointer<QWidget> window;
        uint64_t order;  // when its loading began
    };
    struct Loading {
        std::type_index type;
        void* window;  // under construction
    };
    void FinishLoading(std::type_index type);
    void Add(std::type_index type, QWidget* window, uint64_t order);
    QWidget* FindByType(std::type_index type) const;
    void Prune() const;

    AppContext* context_ = nullptr;
    mutable std::vector<Entry> entries_;  // oldest first
    uint64_t nextOrder_ = 0;
    std::vector<Loading> loading_;
};

}  // namespace lumeno
