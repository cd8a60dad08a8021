// Window tests run with a QApplication on the offscreen platform, so they need no
// display, and with the program's own look (style and font), so windows draw and texts
// measure as shown.
#include <gtest/gtest.h>
#include <QApplication>

#include "core/ui/ProgramLook.h"

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    lumeno::UseProgramLook();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
