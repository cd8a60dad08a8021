// The scene editor's parameter rows and preset list as state, without widgets: which
// position each row's list shows, which rows are enabled, how their captions are
// coloured, and the handlers that tie them together (exposure-mode locks, a change
// while a preset is chosen resetting everything, presets selecting by position).
// The window shows this state and passes the user's choices in.
#pragma once

#include <array>
#include <span>
#include <string>
#include <vector>

#include "core/CameraDef.h"
#include "scenes/BestshotFile.h"

namespace lumeno {

enum class RowColour { Normal, Changed, Missing };

struct GripRow {
    std::vector<std::string> items;  // the row's labelled choices, ascending j
    bool visible = false;
    bool enabled = true;
    bool rightAligned = false;  // the exposure mode's dependants
    int position = -1;          // -1: nothing selected
    RowColour colour = RowColour::Normal;
};

// One pair of a preset: the row it sets and the 1-based list position it asks for.
struct PresetPick {
    int row;
    int value;
};

class GripRows {
public:
    // Rows filled from `def` as the window's load leaves them: each at its default
    // (the EV row at "+-0.0"), the exposure mode's dependants locked, preset item 0.
    explicit GripRows(const CameraDef& def);

    const GripRow& Row(int p) const { return rows_[static_cast<size_t>(p)]; }
    int PresetPosition() const { return preset_; }
    RowPositions Positions() const;
    int ExposureModeRow() const { return exposureRow_; }
    int EvRow() const { return evRow_; }  // for tests
    int DefaultPosition(int p) const { return p == evRow_ ? kEvDefault : 0; }

    // The user picks position k in row p (or an import picks it).
    void ChooseRow(int p, int k);
    // The user picks preset n (0: custom settings) whose pairs are `picks`.
    void ChoosePreset(int n, std::span<const PresetPick> picks);
    // The Default button: preset item 0, every visible row at its default.
    void ResetToDefaults();
    // The preset list back to custom settings, as loading a picture does.
    void SelectCustomSettings();

private:
    static constexpr int kEvDefault = 6;  // "+-0.0" in every EV list

    // Code-made selections run the handler when they change the selection, as user
    // selections do; `presetActive_` stands for the preset list being the active control.
    void SelectRow(int p, int k);
    void SelectPreset(int n);
    void RowSelected(int p);
    void PresetSelected();
    void SetDependants(bool enableA, bool enableB);
    void ResetVisibleRows();

    std::array<GripRow, kParamRows> rows_{};
    int exposureRow_ = -1;
    int evRow_ = -1;
    int preset_ = 0;
    bool presetActive_ = false;
    std::span<const PresetPick> pendingPicks_;
};

}  // namespace lumeno
