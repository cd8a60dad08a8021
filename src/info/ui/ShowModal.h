// Shows a registry window modally and unloads it once it has closed, so the next
// opening builds it afresh.
#pragma once

#include <QDialog>

#include "core/ui/AppContext.h"
#include "core/ui/WindowRegistry.h"

namespace lumeno {

// `owner` (may be null) takes no input while the window is open.
template <class W>
void ShowModal(AppContext& ctx, QWidget* owner) {
    W& window = ctx.windows.template Get<W>();
    if (owner) window.setParent(owner, window.windowFlags());
    window.exec();
    ctx.windows.template Unload<W>();
}

}  // namespace lumeno
