// Window tests run with a QApplication on the offscreen platform, so they need no
// display, and with the program's own font and focus mark, so windows draw as shown.
#include <gtest/gtest.h>
#include <QApplication>

#include "core/ui/DesignFont.h"
#include "core/ui/FocusMark.h"

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    lumeno::UseFocusMark();
    lumeno::UseDesignFont();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
