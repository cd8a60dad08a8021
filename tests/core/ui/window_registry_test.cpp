#include <gtest/gtest.h>

#include <QAction>
#include <QPushButton>
#include <QWidget>
#include <string>
#include <vector>

#include "app/frmMain.h"
#include "core/ui/WindowRegistry.h"
#include "support/ui/TestProgram.h"

namespace lumeno {
namespace {

using test::TestProgram;

std::vector<std::string>* gUnloaded = nullptr;

// Windows that note their unload, like a module window deleting its work files.
template <int N>
class NotingWindow : public QWidget {
public:
    explicit NotingWindow(AppContext&) {}
    ~NotingWindow() override {
        if (gUnloaded) gUnloaded->push_back("window" + std::to_string(N));
    }
};

// A window whose load handling touches itself through the registry, as the scene
// editor does when it applies the English captions while loading.
class SelfTouchingWindow : public QWidget {
public:
    explicit SelfTouchingWindow(AppContext& ctx) { seen = &ctx.windows.Get<SelfTouchingWindow>(); }
    SelfTouchingWindow* seen = nullptr;
};

// A window whose load handling loads another one, as the scene editor loads the
// about box through the English captions.
class LoadingOtherWindow : public QWidget {
public:
    explicit LoadingOtherWindow(AppContext& ctx) { ctx.windows.Get<NotingWindow<2>>(); }
    ~LoadingOtherWindow() override {
        if (gUnloaded) gUnloaded->push_back("loader");
    }
};

TEST(WindowRegistry, WindowTouchedWhileLoadingIsNotLoadedTwice) {
    TestProgram program;
    SelfTouchingWindow& window = program.windows.Get<SelfTouchingWindow>();
    EXPECT_EQ(window.seen, &window);
    EXPECT_EQ(program.windows.Loaded().size(), 1u);
}

TEST(WindowRegistry, ClosingTheMainWindowUnloadsTheOthersNewestFirst) {
    std::vector<std::string> unloaded;
    gUnloaded = &unloaded;
    {
        TestProgram program;
        frmMain& main = program.windows.Get<frmMain>();
        program.windows.Get<NotingWindow<1>>();
        program.windows.Get<NotingWindow<2>>();
        program.windows.Get<NotingWindow<3>>();
        program.windows.Unload<NotingWindow<2>>();
        main.show();
        main.close();
        EXPECT_EQ(unloaded, (std::vector<std::string>{"window2", "window3", "window1"}));
        EXPECT_EQ(program.windows.Loaded(), std::vector<QWidget*>{&main});
        // Loading again after an unload builds a fresh window.
        EXPECT_FALSE(program.windows.IsLoaded<NotingWindow<1>>());
    }
    gUnloaded = nullptr;
}

TEST(WindowRegistry, WindowLoadedDuringAnotherOnesLoadIsTheMoreRecent) {
    std::vector<std::string> unloaded;
    gUnloaded = &unloaded;
    {
        TestProgram program;
        frmMain& main = program.windows.Get<frmMain>();
        program.windows.Get<NotingWindow<1>>();
        program.windows.Get<LoadingOtherWindow>();
        main.show();
        main.close();
        EXPECT_EQ(unloaded, (std::vector<std::string>{"window2", "loader", "window1"}));
    }
    gUnloaded = nullptr;
}

TEST(WindowRegistry, QuitButtonAndExitMenuEndTheProgramTheSameWay) {
    for (bool byMenu : {false, true}) {
        TestProgram program;
        frmMain& main = program.windows.Get<frmMain>();
        program.windows.Get<NotingWindow<1>>();
        main.show();
        if (byMenu)
            main.mnuFileExit->trigger();
        else
            main.BtnQuit->click();
        EXPECT_FALSE(main.isVisible());
        EXPECT_FALSE(program.windows.IsLoaded<NotingWindow<1>>());
    }
}

}  // namespace
}  // namespace lumeno
