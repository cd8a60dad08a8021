// What start-up asks of the operating system before the first window.
#pragma once

namespace lumeno {

// Registers the control classes of the image combo boxes. Qt needs none, so this does
// nothing and is always true; start-up takes it as its first step all the same.
inline bool InitComboExControls() { return true; }

// The stored "Opsys" value is the one of the modern (NT) family, which every
// system this program runs on belongs to.
inline bool IsNtFamily() { return true; }

}  // namespace lumeno
