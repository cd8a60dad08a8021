#include "core/ui/ProgramLook.h"

#include <QApplication>

#include "core/ui/DesignFont.h"
#include "core/ui/FocusMark.h"
#include "core/ui/WindowsComboStyle.h"

namespace lumeno {

void UseProgramLook() {
    // The focus mark lies over the list style, which lies over Fusion.
    QApplication::setStyle(new FocusMarkStyle(new WindowsComboStyle));
    QApplication::setFont(DesignFont());
}

}  // namespace lumeno
