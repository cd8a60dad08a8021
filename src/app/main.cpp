#include <QApplication>

#include "app/EnglishCaptions.h"
#include "app/Startup.h"
#include "core/ProgramState.h"
#include "core/ui/AppContext.h"
#include "core/ui/Artwork.h"
#include "core/ui/ProgramLook.h"
#include "core/ui/WindowRegistry.h"
#include "platform/SingleInstance.h"
#include "platform/ui/QtDialogs.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    lumeno::UseProgramLook();
    QApplication::setWindowIcon(lumeno::ProgramIcon());

    lumeno::ProgramState state;
    // The program folder is the executable's: settings and work files live there.
    state.ProgramFolder = QCoreApplication::applicationDirPath().toStdString();
    lumeno::QtDialogs dialogs;
    lumeno::SingleInstance instance(state.ProgramFolder);
    lumeno::WindowRegistry windows;  // unloads what is left before the lock is released
    lumeno::AppContext ctx{state, dialogs, windows, lumeno::ApplyEnglishCaptions};
    windows.SetContext(&ctx);

    if (!lumeno::Main(ctx, instance)) return 0;
    return app.exec();
}
