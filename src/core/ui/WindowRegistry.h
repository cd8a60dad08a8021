// Windows are created on first use and kept until unloaded, as the original forms
// were: touching a window loads it (hidden, its constructor doing the load handling),
// so its English texts can be set before it is shown; unloading deletes it, and the
// next use builds it afresh with its German design texts.
#pragma once

#include <QPointer>
#include <QWidget>
#include <typeindex>
#include <typeinfo>
#include <vector>

#include "core/ui/AppContext.h"

namespace lumeno {

class WindowRegistry {
public:
    void SetContext(AppContext* context) { context_ = context; }
    AppContext& Context() const { return *context_; }

    // The loaded window of type W, created (and so loaded) when absent.
    // W must be constructible from AppContext&.
    template <class W>
    W& Get() {
        if (W* w = Find<W>()) return *w;
        W* w = new W(*context_);
        Add(std::type_index(typeid(W)), w);
        return *w;
    }

    template <class W>
    W* Find() const {
        return static_cast<W*>(FindByType(std::type_index(typeid(W))));
    }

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

    // Loaded windows, oldest first.
    std::vector<QWidget*> Loaded() const;

    ~WindowRegistry();

private:
    struct Entry {
        std::type_index type;
        QPointer<QWidget> window;
    };
    void Add(std::type_index type, QWidget* window);
    QWidget* FindByType(std::type_index type) const;
    void Prune() const;

    AppContext* context_ = nullptr;
    mutable std::vector<Entry> entries_;
};

}  // namespace lumeno
