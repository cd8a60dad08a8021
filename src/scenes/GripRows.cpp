/*
 * Keeps the scene editor's rows as plain state and copies list-control behaviour: any code-made
 * selection that changes a row or the preset runs the same handler a user click would. ChooseRow
 * and ChoosePreset first set presetActive_, which decides whether a row change drops back to
 * custom settings. RowSelected recolours the row and, for the exposure-mode row, enables, disables
 * and moves the two rows after it. PresetSelected resets the visible rows and applies the pending
 * picks by list position. Handlers nest: SelectPreset, PresetSelected, ResetVisibleRows,
 * SelectRow, RowSelected, and possibly SelectPreset again.
 */
#include "scenes/GripRows.h"

namespace lumeno {

namespace {
// Rows are recognised by caption in English or German only; a model with other captions has no
// exposure or EV row, so no dependants are locked and every default is position 0.
bool IsExposureModeName(const std::string& name) { return name == "Exposure Mode" || name == "Belichtungsmodus"; }
bool IsEvShiftName(const std::string& name) { return name == "EV Shift" || name == "Belichtungskorrektur"; }
constexpr int kShutterSixtieth = 15;  // "1/60 sec" in every shutter-speed list
}  // namespace

// items skips blank labels, so position k is the k-th labelled choice; only rows with items start
// at 0, an empty row stays at -1. If two rows carry the same caption, the later row wins. Nothing
// here goes through SelectRow, so no handler runs during construction.
GripRows::GripRows(const CameraDef& def) {
    for (int p = 0; p < kParamRows; ++p) {
        GripRow& row = rows_[static_cast<size_t>(p)];
        for (const std::string& label : def.ChoiceLabel[p])
            if (!label.empty()) row.items.push_back(label);
        row.visible = !def.ParamName[p].empty();
        if (!row.items.empty()) row.position = 0;
        if (IsExposureModeName(def.ParamName[p])) exposureRow_ = p;
        if (IsEvShiftName(def.ParamName[p])) evRow_ = p;
    }
    if (exposureRow_ >= 0) {
        // The two following rows start disabled as in program mode; d stops at kParamRows, so an
        // exposure row near the end has fewer dependants.
        for (int d = exposureRow_ + 1; d <= exposureRow_ + 2 && d < kParamRows; ++d) {
            rows_[static_cast<size_t>(d)].rightAligned = true;
            rows_[static_cast<size_t>(d)].enabled = false;
        }
    }
    // Only when the EV list has more than 6 items; a shorter EV list stays at position 0.
    if (evRow_ >= 0 && static_cast<int>(Row(evRow_).items.size()) > kEvDefault)
        rows_[static_cast<size_t>(evRow_)].position = kEvDefault;
}

RowPositions GripRows::Positions() const {
    RowPositions positions;
    for (int p = 0; p < kParamRows; ++p) positions[static_cast<size_t>(p)] = Row(p).position;
    return positions;
}

void GripRows::ChooseRow(int p, int k) {
    presetActive_ = false;
    SelectRow(p, k);
}

// pendingPicks_ lives only while SelectPreset runs; choosing the preset already shown does
// nothing, picks included, because SelectPreset returns early.
void GripRows::ChoosePreset(int n, std::span<const PresetPick> picks) {
    presetActive_ = true;
    pendingPicks_ = picks;
    SelectPreset(n);
    pendingPicks_ = {};
}

void GripRows::ResetToDefaults() {
    presetActive_ = false;
    // ResetVisibleRows follows because SelectPreset(0) does nothing when item 0 is already chosen.
    SelectPreset(0);
    ResetVisibleRows();
}

// Unlike ResetToDefaults, leaves presetActive_ untouched and resets rows only if another preset
// was chosen.
void GripRows::SelectCustomSettings() { SelectPreset(0); }

// Out-of-range rows or positions, and reselecting the current position, are ignored and fire no
// handler.
void GripRows::SelectRow(int p, int k) {
    if (p < 0 || p >= kParamRows) return;
    GripRow& row = rows_[static_cast<size_t>(p)];
    if (k < 0 || k >= static_cast<int>(row.items.size()) || row.position == k) return;
    row.position = k;
    RowSelected(p);
}

void GripRows::SelectPreset(int n) {
    if (n < 0 || n == preset_) return;
    preset_ = n;
    PresetSelected();
}

void GripRows::RowSelected(int p) {
    // A change of its own leaves a chosen preset: back to custom settings, which
    // takes every row (this one too) back to its default.
    if (!presetActive_) SelectPreset(0);

    GripRow& row = rows_[static_cast<size_t>(p)];
    // Changed means away from the row's default (6 for EV, 0 otherwise), not away from the
    // previous value.
    row.colour = row.position != DefaultPosition(p) ? RowColour::Changed : RowColour::Normal;

    if (p != exposureRow_) return;
    const int a = p + 1;
    const int b = p + 2;
    // Each mode enables some of the two rows after it and moves them; e.g. shutter priority (2)
    // enables only b, sets a to 0 and b to 15. Those SelectRow calls re-enter RowSelected for a
    // and b, recolouring them; their SelectPreset(0) is then a no-op since preset_ is already 0.
    switch (row.position) {
    case 1:  // aperture priority
        SetDependants(true, false);
        SelectRow(b, 0);
        break;
    case 2:  // shutter priority
        SetDependants(false, true);
        SelectRow(a, 0);
        SelectRow(b, kShutterSixtieth);
        break;
    case 3:  // manual
        SetDependants(true, true);
        SelectRow(b, kShutterSixtieth);
        break;
    default:  // program
        SetDependants(false, false);
        SelectRow(a, 0);
        SelectRow(b, 0);
        break;
    }
}

// Checked only against kParamRows; it is called only from the exposure row's handler, so
// exposureRow_ is at least 0 there.
void GripRows::SetDependants(bool enableA, bool enableB) {
    if (exposureRow_ + 1 < kParamRows) rows_[static_cast<size_t>(exposureRow_ + 1)].enabled = enableA;
    if (exposureRow_ + 2 < kParamRows) rows_[static_cast<size_t>(exposureRow_ + 2)].enabled = enableB;
}

// SelectRow skips rows already at their default, so the colour is reset here for all visible rows;
// rows it does move fire their handlers, the exposure row's locks included.
void GripRows::ResetVisibleRows() {
    for (int p = 0; p < kParamRows; ++p) {
        if (!Row(p).visible) continue;
        SelectRow(p, DefaultPosition(p));
        rows_[static_cast<size_t>(p)].colour = RowColour::Normal;
    }
}

// Preset 0 ends after the reset. Any other preset applies its picks in the given order, and a
// later pick for the same row overrides an earlier one.
void GripRows::PresetSelected() {
    const std::span<const PresetPick> picks = pendingPicks_;
    ResetVisibleRows();
    if (preset_ == 0) return;
    // Values count list positions, whatever the choice at that position is on this model.
    for (const PresetPick& pick : picks) {
        if (pick.row < 0 || pick.row >= kParamRows) continue;
        GripRow& row = rows_[static_cast<size_t>(pick.row)];
        // Values are 1-based: value 3 selects position 2. A value beyond the row's items marks it
        // Missing and leaves it at its default. The colour is set after SelectRow, so value 1 on a
        // row with default 0 is still marked Changed.
        if (pick.value >= 1 && pick.value <= static_cast<int>(row.items.size())) {
            SelectRow(pick.row, pick.value - 1);
            row.colour = RowColour::Changed;
        } else {
            row.colour = RowColour::Missing;
        }
    }
}

}  // namespace lumeno
