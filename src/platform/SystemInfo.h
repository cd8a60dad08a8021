// What start-up asked of the operating system before the first window.
#pragma once

namespace lumeno {

// Qt needs no control classes registered before the first window; kept so start-up
// reads as it always did. Always true.
inline bool InitComboExControls() { return true; }

// The stored "Opsys" value is the one of the modern (NT) family, which every
// system this program runs on belongs to.
inline bool IsNtFamily() { return true; }

}  // namespace lumeno
