// Every window's look, set once for the program and for the window tests alike: the
// toolkit's Fusion style with closed lists that give their text the room of a Windows
// drop-down list, a focus mark on push buttons, and the font the layouts are made for.
#pragma once

namespace lumeno {

// Needs the QApplication; before any window is made.
void UseProgramLook();

}  // namespace lumeno
