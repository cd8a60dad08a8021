// Texts of the logic are UTF-8; widgets take QString.
#pragma once

#include <QString>
#include <string_view>

namespace lumeno {

inline QString ToQString(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace lumeno
