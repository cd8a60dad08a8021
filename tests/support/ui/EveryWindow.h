// Opens the program's windows the way the program does, in one language, so tests
// and the screenshots see what a user sees.
#pragma once

#include <QString>
#include <cstdint>
#include <functional>

#include "support/ui/TestProgram.h"

class QWidget;

namespace lumeno {
class frmGrip;
}

namespace lumeno::test {

// The program folder holds what the windows load: header templates and preset pictures.
void FillProgramFolder(TestProgram& program);

// Shows every window of the program in turn, the main window with camera `cameraId`,
// and hands each to `visit` (its design name, the window) while it is on screen.
using WindowVisitor = std::function<void(const QString& name, QWidget& window)>;
void ForEachWindow(TestProgram& program, const char* language, const char* cameraId, const WindowVisitor& visit);

// The scene editor opened afresh for model `cameraType`, as its module button does.
frmGrip& ShownSceneEditor(TestProgram& program, const char* language, int16_t cameraType);

}  // namespace lumeno::test
