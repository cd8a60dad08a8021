// A program state for tests: a temporary program folder, a fresh program state
// pointing at it, and scripted dialogs. Needs no window.
#pragma once

#include <QTemporaryDir>
#include <string>
#include <string_view>
#include <vector>

#include "core/ProgramState.h"
#include "support/FakeDialogs.h"

namespace lumeno::test {

class TestProgramState {
public:
    TestProgramState();
    TestProgramState(const TestProgramState&) = delete;
    TestProgramState& operator=(const TestProgramState&) = delete;

    // Full path of `name` in the program folder.
    std::string Path(std::string_view name) const;
    // The settings file as text ("" when it does not exist), and its lines without CR.
    std::string SettingsText() const;
    std::vector<std::string> SettingsLines() const;
    // Replaces the settings file with `text`.
    void WriteSettings(std::string_view text) const;
    // The two header templates start-up checks for (or just one of them).
    void MakeInstallFiles(bool header600 = true, bool header700 = true) const;

    QTemporaryDir folder;
    ProgramState state;
    FakeDialogs dialogs;
};

}  // namespace lumeno::test
