// Texts carry Windows line breaks (CR LF); widgets break lines at LF alone.
#pragma once

#include <QString>
#include <string_view>

#include "core/ui/UiText.h"

namespace lumeno {

inline QString DisplayText(std::string_view text) {
    QString s = ToQString(text);
    s.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return s;
}

}  // namespace lumeno
