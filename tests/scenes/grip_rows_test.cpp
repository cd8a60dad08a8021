/*
 * Tests GripRows, which holds each row's position, items, visibility, enabled state, alignment and
 * colour for a camera definition. ChooseRow, ChoosePreset and ResetToDefaults change that state. A
 * change to the exposure-mode row (3) also locks, unlocks or presets the aperture (4) and shutter
 * (5) rows. Colours compare each row with its default position, and a preset can mark a row
 * Missing. Choosing a row or the defaults while a preset is active resets every row.
 */
#include <gtest/gtest.h>

#include "scenes/GripRows.h"
#include "scenes/SceneTestDefs.h"

namespace lumeno {
namespace {

using namespace testdefs;

// At the defaults, every visible row is at 0 except the EV row, whose zero sits at position 6. All
// rows are Normal, and aperture and shutter are locked.
void ExpectAllAtDefaults(const GripRows& rows) {
    EXPECT_EQ(rows.PresetPosition(), 0);
    for (int p = 0; p < kParamRows; ++p) {
        if (!rows.Row(p).visible) continue;
        EXPECT_EQ(rows.Row(p).position, p == 6 ? 6 : 0) << p;
        EXPECT_EQ(rows.Row(p).colour, RowColour::Normal) << p;
    }
    EXPECT_FALSE(rows.Row(4).enabled);
    EXPECT_FALSE(rows.Row(5).enabled);
}

// Runs in both languages. Only the aperture and shutter rows are right-aligned.
TEST(GripRows, StartAtTheirDefaultsWithTheExposureDependantsLocked) {
    for (bool german : {true, false}) {
        auto def = ModelWithExposure(german);
        const GripRows rows(*def);
        EXPECT_EQ(rows.ExposureModeRow(), 3);
        EXPECT_EQ(rows.EvRow(), 6);
        ExpectAllAtDefaults(rows);
        EXPECT_EQ(rows.Row(6).items[6], "+-0.0");
        EXPECT_TRUE(rows.Row(4).rightAligned && rows.Row(5).rightAligned);
        EXPECT_FALSE(rows.Row(3).rightAligned);
        EXPECT_FALSE(rows.Row(10).visible);
        EXPECT_FALSE(rows.Row(1).visible);
        EXPECT_EQ(rows.Row(1).position, -1) << "a row without choices selects nothing";
    }
}

struct ExposureCase {
    int mode;
    bool apertureEnabled, shutterEnabled;
    int aperture, shutter;
};

TEST(GripRows, TheExposureModeLocksAndPresetsItsDependants) {
    // Each case starts from Program with the dependants left at other values.
    const ExposureCase cases[] = {
        {1, true, false, 2, 0},   // Aperture: aperture kept and unlocked, shutter back to Auto
        {2, false, true, 0, 15},  // Shutter Speed: aperture to Auto, shutter at 1/60
        {3, true, true, 2, 15},   // Manual: both unlocked, shutter at 1/60
    };
    auto def = ModelWithExposure();
    GripRows rows(*def);
    for (const ExposureCase& c : cases) {
        // Each case first returns to Program and moves aperture to 2 and shutter to 7, so it shows
        // which of those values survive the mode change.
        rows.ChooseRow(3, 0);
        rows.ChooseRow(4, 2);
        rows.ChooseRow(5, 7);
        rows.ChooseRow(3, c.mode);
        EXPECT_EQ(rows.Row(4).enabled, c.apertureEnabled) << c.mode;
        EXPECT_EQ(rows.Row(5).enabled, c.shutterEnabled) << c.mode;
        EXPECT_EQ(rows.Row(4).position, c.aperture) << c.mode;
        EXPECT_EQ(rows.Row(5).position, c.shutter) << c.mode;
    }
    // Back in Program, both dependants are locked and at Auto, position 0.
    rows.ChooseRow(3, 0);
    EXPECT_FALSE(rows.Row(4).enabled || rows.Row(5).enabled);
    EXPECT_EQ(rows.Row(4).position + rows.Row(5).position, 0);
    // Shutter Speed mode presets 1/60 Sek., which turns the shutter row Changed. The aperture row,
    // left at Auto, stays Normal.
    rows.ChooseRow(3, 2);
    EXPECT_EQ(rows.Row(5).items[static_cast<size_t>(rows.Row(5).position)], "1/60 Sek.");
    EXPECT_EQ(rows.Row(3).colour, RowColour::Changed);
    EXPECT_EQ(rows.Row(5).colour, RowColour::Changed);
    EXPECT_EQ(rows.Row(4).colour, RowColour::Normal);
    rows.ChooseRow(3, 0);
    EXPECT_EQ(rows.Row(3).colour, RowColour::Normal);
    EXPECT_EQ(rows.Row(5).position, 0);
    EXPECT_EQ(rows.Row(5).colour, RowColour::Normal);
}

// The EV row is Changed at position 0 and Normal at 6, so colour compares with each row's default,
// not with 0.
TEST(GripRows, CaptionsTurnGreenAwayFromTheDefaultAndTheEvRowCountsFromItsZero) {
    auto def = ModelWithExposure();
    GripRows rows(*def);
    rows.ChooseRow(6, 0);
    EXPECT_EQ(rows.Row(6).colour, RowColour::Changed);
    rows.ChooseRow(6, 6);
    EXPECT_EQ(rows.Row(6).colour, RowColour::Normal);
    rows.ChooseRow(0, 1);
    EXPECT_EQ(rows.Row(0).colour, RowColour::Changed);
    rows.ChooseRow(0, 0);
    EXPECT_EQ(rows.Row(0).colour, RowColour::Normal);
    rows.ChooseRow(0, 5);  // a position the list lacks is ignored
    EXPECT_EQ(rows.Row(0).position, 0);
}

// Each pick holds a row and a choice counted from 1, and it selects list position choice - 1: {7,
// 3} selects 2. Choice 9 lies beyond the aperture row's three items, so that row stays at 0 and is
// marked Missing.
TEST(GripRows, PresetsSelectByPositionAndMarkWhatTheListLacks) {
    auto def = ModelWithExposure();
    GripRows rows(*def);
    rows.ChooseRow(0, 1);
    const PresetPick picks[] = {{7, 3}, {6, 4}, {4, 9}, {0, 1}};
    rows.ChoosePreset(2, picks);
    EXPECT_EQ(rows.PresetPosition(), 2);
    EXPECT_EQ(rows.Row(7).position, 2);
    EXPECT_EQ(rows.Row(7).colour, RowColour::Changed);
    EXPECT_EQ(rows.Row(6).position, 3);
    EXPECT_EQ(rows.Row(4).position, 0) << "the aperture list has only 3 items";
    EXPECT_EQ(rows.Row(4).colour, RowColour::Missing);
    EXPECT_EQ(rows.Row(0).position, 0) << "rows go back to their defaults first";
    EXPECT_EQ(rows.Row(0).colour, RowColour::Changed) << "a preset's colour stands, even at position 0";
}

// Each block leaves the preset a different way: choosing a row, choosing the defaults, or choosing
// preset 0. All three end at the defaults.
TEST(GripRows, AChangeOrDefaultWhileAPresetIsChosenResetsEverything) {
    auto def = ModelWithExposure();
    const PresetPick picks[] = {{7, 3}, {6, 4}};
    {
        GripRows rows(*def);
        rows.ChoosePreset(1, picks);
        rows.ChooseRow(0, 1);  // the change itself is lost with the rest
        ExpectAllAtDefaults(rows);
        EXPECT_EQ(rows.Row(0).position, 0);
    }
    {
        GripRows rows(*def);
        rows.ChoosePreset(1, picks);
        rows.ChooseRow(3, 3);
        rows.ResetToDefaults();
        ExpectAllAtDefaults(rows);
    }
    {
        GripRows rows(*def);
        rows.ChoosePreset(1, picks);
        rows.ChoosePreset(0, {});
        ExpectAllAtDefaults(rows);
    }
}

}  // namespace
}  // namespace lumeno
