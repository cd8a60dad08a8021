// A test program whose folder holds header templates and preset pictures, with one
// model selected: enough to open the scene editor the way the main window does.
#pragma once

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QImage>

#include "core/PresetDef.h"
#include "scenes/SceneFiles.h"
#include "scenes/SyntheticTemplate.h"
#include "scenes/ui/frmGrip.h"
#include "support/ui/TestProgram.h"

namespace lumeno::test {

inline QImage TestPicture(int w, int h) {
    QImage image(w, h, QImage::Format_RGB888);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) image.setPixelColor(x, y, QColor((x * 7) % 256, (y * 5) % 256, (x + y) % 256));
    return image;
}

class GripFixture : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        QDir(dir.path()).mkpath("header");
        for (const char* lang : {"de", "uk"}) {
            QDir(dir.path()).mkpath(QString("presets/") + lang);
        }
        InitPresetParamMap(state);
        DefinePresets(state);
        for (int n = 1; n <= state.PresetCount; ++n)
            for (const char* lang : {"de", "uk"})
                TestPicture(200, 150).save(Path(std::string("presets/") + lang + "/" + state.Presets[n].PictureFile),
                                           "BMP");
        Select(1, "de");
    }

    void TearDown() override {
        windows.UnloadAllExcept(nullptr);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // Selects a model as the main window does and installs its header template.
    void Select(int16_t code, const char* lang) {
        state.LanguageCode = lang;
        state.CameraType = code;
        state.SetCameraVariables(code);
        InstallTemplate(code);
    }

    void InstallTemplate(int16_t code) {
        WriteFileBytes(state.ProgramPath(state.Def(code).HeaderFile), MakeSyntheticTemplate(state.Def(code)));
    }

    // Opens the scene editor afresh, as the main window's module button does.
    frmGrip& Open() {
        windows.Unload<frmGrip>();
        return windows.Get<frmGrip>();
    }

    QString Path(const std::string& name) const { return QString::fromStdString(state.ProgramPath(name)); }

    TestProgram program;
    QTemporaryDir& dir = program.folder;
    ProgramState& state = program.state;
    FakeDialogs& dialogs = program.dialogs;
    WindowRegistry& windows = program.windows;
};

}  // namespace lumeno::test
