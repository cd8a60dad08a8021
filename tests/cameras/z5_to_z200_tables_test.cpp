// The tables of the EX-Z5, EX-Z60/Z70/Z75, EX-Z700/S770, EX-V7, EX-Z1050, EX-Z1200/V8,
// EX-S10 and EX-Z200/Z100/Z150: the entries where a transcription slip would show, the
// layout of hidden rows, help texts, shared bytes and the refill rule.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "TableTestSupport.h"

namespace lumeno {
namespace {

using namespace table_test;

// Type codes served by these tables.
constexpr int kZ5 = 26, kZ60 = 27, kZ700 = 28, kS770 = 29, kV7 = 30, kZ1050 = 31, kZ70 = 32, kZ75 = 33, kZ1200 = 34,
              kV8 = 35, kS10 = 36, kZ200 = 37, kZ100 = 38, kZ150 = 40;
// All fourteen type codes served here. The refill, help-text and shared-byte loops run over this
// list.
constexpr int kCodes[] = {kZ5, kZ60, kZ700, kS770, kV7, kZ1050, kZ70, kZ75, kZ1200, kV8, kS10, kZ200, kZ100, kZ150};

// The count of choices LabelledChoices reports. The cases compare it with each row's list length.
int ChoiceCount(const CameraDef& def, int p) { return static_cast<int>(LabelledChoices(def, p).size()); }

// Each case holds in both languages. Only the row name changes with the language, while the
// offset, width and choice count must match.
TEST(Z5ToZ200Tables, RowsHaveTheirNamesOffsetsWidthsAndChoiceCounts) {
    const struct {
        int code, p;
        const char *de, *uk;
        int offset, bytes, choices;
    } cases[] = {
        {kZ5, 0, "Fokus", "Focus", 79, 1, 5},
        {kZ5, 1, "Fokusregion", "AF Area", 391, 1, 4},
        {kZ5, 5, "Verschlußzeit", "Shutter Speed", 235, 3, 52},
        {kZ5, 9, "Blitzmodus", "Flash Mode", 91, 1, 5},
        {kZ5, 15, "Motivrahmen", "Composition outline", 271, 1, 13},
        {kZ5, 16, "Bildmanipulation", "Picture manipulation", 367, 1, 9},
        {kZ5, 22, "Blitzassistent", "Flash assist", 129, 1, 2},
        {kZ5, 23, "Lichtverstärkung", "High Gain", 415, 1, 3},
        {kZ60, 5, "Verschlußzeit", "Shutter Speed", 235, 3, 53},
        {kZ60, 9, "Blitzmodus", "Flash Mode", 91, 1, 6},
        {kZ700, 15, "Motivrahmen", "Composition outline", 271, 1, 2},
        {kZ700, 16, "Bildmanipulation", "Picture manipulation", 367, 1, 5},
        {kZ700, 22, "Blitzassistent", "Flash assist", 439, 1, 2},
        {kZ700, 24, "AF Hilfslicht", "AF Assist Light", 427, 1, 2},
        {kV7, 0, "Fokus", "Focus", 67, 1, 5},
        {kV7, 4, "Blende", "Aperture", 235, 1, 4},
        {kV7, 5, "Verschlußzeit", "Shutter Speed", 223, 3, 53},
        {kV7, 14, "Fokus Punkt", "Focus Location", 175, 1, 8},
        {kV7, 20, "Portrait Verfeinerung", "Portrait refiner", 451, 1, 3},
        {kV7, 21, "Dynamicbereich", "Dynamic range", 439, 1, 3},
        {kV7, 23, "Anti Verwacklung", "Antishake", 379, 1, 5},
        {kZ1050, 14, "Fokus Punkt", "Focus Location", 175, 1, 8},
        {kZ1050, 21, "Dynamikbereich", "Dynamic range", 439, 1, 3},
        {kZ1050, 24, "AF Hilfslicht", "AF Assist Light", 391, 1, 2},
        {kV8, 0, "Fokus", "Focus", 55, 1, 5},
        {kV8, 5, "Verschlußzeit", "Shutter Speed", 211, 3, 52},
        {kV8, 14, "Fokuspunkt", "Focus Location", 163, 1, 8},
        {kV8, 20, "Portrait Verfeinerung", "Portrait refiner", 439, 1, 3},
        {kV8, 24, "AF Hilfslicht", "AF Assist Light", 379, 1, 2},
        {kS10, 4, "Blende", "Aperture", 223, 1, 3},
        {kS10, 14, "Focus Bereich", "Focus Location", 163, 1, 8},
        {kS10, 15, "Motivrahmen", "Composition outline", 247, 1, 13},
        {kS10, 23, "Anti Verwacklung", "Antishake", 367, 1, 3},
        {kS10, 24, "AF Hilfslicht", "AF Assist Light", 391, 1, 2},
        {kZ200, 14, "Fokuspunkt", "Focus Location", 163, 1, 8},
        {kZ200, 15, "Motivrahmen", "Composition outline", 247, 1, 4},
        {kZ200, 16, "Bildmanipulation", "Picture manipulation", 319, 1, 7},
    };
    for (const auto& c : cases) {
        for (const char* lang : {"de", "uk"}) {
            SCOPED_TRACE(testing::Message() << "code " << c.code << " row " << c.p << " " << lang);
            // Filled fills one record in the languages listed, in order. Here a single language is
            // used, so nothing is carried over from another fill.
            const CameraDef d = Filled(c.code, {lang});
            EXPECT_EQ(d.ParamName[c.p], std::string(lang) == "de" ? c.de : c.uk);
            EXPECT_EQ(d.ParamOffset[c.p], c.offset);
            EXPECT_EQ(d.ParamBytes[c.p], c.bytes);
            EXPECT_EQ(ChoiceCount(d, c.p), c.choices);
        }
    }
}

// Each case gives a type code, a language, a row, a choice index, the expected label and the
// expected value bytes starting at byte 1.
TEST(Z5ToZ200Tables, ChoicesCarryTheirLabelsAndBytes) {
    const ChoiceCase cases[] = {
        // Shutter speeds: first, last, the label without a blank, tenths and whole seconds.
        {kZ5, "uk", 5, 1, "Auto", {0, 0, 1}},
        {kZ5, "uk", 5, 2, "1/2000 sec", {1, 7, 208}},
        {kZ5, "de", 5, 14, "1/100Sek.", {1, 0, 100}},
        {kZ5, "uk", 5, 14, "1/100sec", {1, 0, 100}},
        {kZ5, "de", 5, 16, "1/60 Sek.", {1, 0, 60}},
        {kZ5, "uk", 5, 29, "0.3 sec", {3, 0, 10}},
        {kZ5, "de", 5, 39, "3.2 Sek.", {32, 0, 10}},
        {kZ5, "uk", 5, 52, "60 sec", {60, 0, 1}},
        {kZ60, "uk", 5, 53, "Bulb", {80, 0, 1}},
        {kV7, "de", 5, 53, "Bulb", {80, 0, 1}},
        // EV shift, sharpness/saturation (twice the step) and contrast (the step).
        {kZ5, "uk", 6, 1, "-2", {255, 236}},
        {kZ5, "uk", 6, 6, "-0.3", {255, 253}},
        {kZ5, "uk", 6, 7, "+-0.0", {0, 0}},
        {kZ5, "uk", 6, 13, "+2.0", {0, 20}},
        {kZ5, "uk", 13, 4, "+1", {0, 2}},
        {kZ5, "uk", 11, 5, "-1", {255, 254}},
        {kZ5, "uk", 12, 5, "-1", {255, 255}},
        {kV8, "uk", 11, 4, "-1", {255, 254}},
        {kV8, "uk", 12, 4, "-1", {255, 255}},
        {kV8, "de", 13, 5, "-2", {255, 252}},
        {kZ200, "uk", 10, 3, "+2", {4}},
        {kV7, "uk", 10, 3, "-2", {3}},
        // Focus: pan focus second or last, spelled differently in English.
        {kZ5, "uk", 0, 2, "PAN-focus", {1}},
        {kV8, "uk", 0, 5, "PAN-Focus", {1}},
        {kV8, "de", 0, 5, "PAN-Fokus", {1}},
        // AF area: the value 0 under four different labels.
        {kZ5, "uk", 1, 4, "Landscape", {0}},
        {kV7, "uk", 1, 5, "Off", {0}},
        {kV8, "uk", 1, 5, "Infinity only", {0}},
        {kV8, "de", 1, 5, "Aus", {0}},
        {kS10, "uk", 1, 5, "Landscape", {0}},
        // Metering, exposure mode, aperture and ISO.
        {kZ5, "de", 2, 1, "Matrix", {0}},
        {kZ5, "uk", 2, 2, "Center weighted", {2}},
        {kZ5, "uk", 3, 3, "Shutter Speed", {4}},
        {kZ5, "de", 4, 2, "Gross (2.8 - 5.1)", {0}},
        {kV7, "uk", 4, 3, "Small (4.6 - 6.5)", {1}},
        {kV7, "uk", 4, 4, "ND (9.2 - 13.0)", {1}},
        {kS10, "de", 4, 3, "Klein (7.9)", {1}},
        {kZ5, "uk", 7, 2, "50", {0}},
        {kV7, "uk", 7, 2, "64", {0}},
        {kZ1050, "uk", 7, 8, "3200", {6}},
        // White balance codes follow no order.
        {kZ5, "de", 8, 3, "Bewölkt", {6}},
        {kZ5, "de", 8, 6, "Weiß Leuchtst.", {7}},
        {kZ5, "uk", 8, 8, "Manual", {5}},
        // Extended rows.
        {kZ5, "de", 14, 2, "3 links - 1 hoch", {2}},
        {kZ5, "uk", 14, 8, "3 Right", {14}},
        {kZ5, "uk", 15, 10, "Composition outline", {10}},
        {kZ5, "de", 15, 13, "Passfoto", {13}},
        {kV7, "uk", 15, 4, "Composition outline", {10}},
        {kZ700, "de", 15, 2, "Goldener Schnitt", {10}},
        {kZ5, "uk", 16, 3, "Business card", {7}},
        {kZ5, "uk", 16, 9, "Auction", {20}},
        {kZ700, "uk", 16, 4, "Old Photo", {19}},
        {kV7, "uk", 16, 7, "Framing (trim)", {23}},
        {kZ200, "uk", 16, 7, "Auto Framing (trim)", {23}},
        {kZ200, "de", 15, 3, "Gitter", {8}},
        {kZ5, "de", 17, 4, "Action", {7}},
        {kZ5, "uk", 18, 4, "Nightshot", {3}},
        {kZ5, "uk", 19, 8, "Pink", {9}},
        {kV7, "de", 18, 2, "Schwarz-Weiß", {8}},
        {kV7, "uk", 18, 7, "Yellow", {4}},
        {kV7, "de", 20, 1, "Off", {0}},
        {kV7, "de", 21, 1, "Default", {0}},
        {kV7, "de", 21, 3, "Vergrößern +2", {2}},
        {kZ5, "uk", 22, 1, "Auto", {1}},
        {kZ700, "uk", 22, 1, "Auto", {0}},
        {kV7, "uk", 22, 2, "Off", {1}},
        {kZ5, "uk", 23, 2, "High Sensitivity", {20}},
        {kZ5, "de", 23, 3, "Antiverwacklung", {2}},
        {kV7, "uk", 23, 1, "Camera shake", {2}},
        {kV7, "uk", 23, 5, "High Sensitivity", {20}},
        {kS10, "uk", 23, 1, "Auto", {1}},
        {kS10, "de", 23, 3, "Hohe Empfindlichkeit", {20}},
        {kZ200, "uk", 24, 1, "On", {1}},
    };
    // ExpectChoice checks each case on its own, so one wrong entry does not hide the others.
    for (const auto& c : cases) ExpectChoice(c);
}

// The German lists put yellow at choice 6 and pink at 7, while the English lists swap those
// positions. The byte follows the colour, not the position: yellow always writes 4 and pink always
// writes 7.
TEST(Z5ToZ200Tables, ColorEnhancementSwapsYellowAndPinkByLanguage) {
    const struct {
        int code, p;
    } rows[] = {{kZ5, 20}, {kZ700, 20}, {kV7, 19}, {kV8, 19}, {kS10, 19}, {kZ1050, 19}, {kZ200, 19}};
    for (const auto& r : rows) {
        ExpectChoice({r.code, "de", r.p, 6, "Gelb", {4}});
        ExpectChoice({r.code, "de", r.p, 7, "Rosa", {7}});
        ExpectChoice({r.code, "uk", r.p, 6, "Pink", {7}});
        ExpectChoice({r.code, "uk", r.p, 7, "Yellow", {4}});
        ExpectChoice({r.code, "uk", r.p, 2, "Flesh tones", {9}});
    }
}

// In the flash row, several choices write the same value byte and are told apart only by the
// linked byte. On the EX-Z5, choices 3 and 4 both write 2 at offset 91, with 0 or 1 at 451. On the
// EX-Z60, choices 3 to 5 all write 2, with links 0, 2 and 1.
TEST(Z5ToZ200Tables, FlashModeCarriesItsLinkedByte) {
    const struct {
        int code, offset, linkOffset;
        std::vector<int> values, links;
    } cases[] = {
        {kZ5, 91, 451, {0, 1, 2, 2, 4}, {0, 0, 0, 1, 0}},    {kZ60, 91, 451, {0, 1, 2, 2, 2, 4}, {0, 0, 0, 2, 1, 0}},
        {kZ700, 91, 451, {0, 1, 2, 2, 4}, {0, 0, 0, 1, 0}},  {kV7, 79, 415, {4, 1, 2, 2, 3}, {0, 0, 0, 1, 0}},
        {kZ1050, 79, 415, {0, 1, 2, 2, 4}, {0, 0, 0, 1, 0}}, {kV8, 67, 403, {0, 1, 2, 2, 4}, {0, 0, 0, 1, 0}},
        {kS10, 67, 403, {4, 1, 2, 2, 3}, {0, 0, 0, 1, 0}},   {kZ200, 67, 403, {0, 1, 2, 2, 4}, {0, 0, 0, 1, 0}},
    };
    for (const auto& c : cases) {
        for (const char* lang : {"de", "uk"}) {
            SCOPED_TRACE(testing::Message() << "code " << c.code << " " << lang);
            const CameraDef d = Filled(c.code, {lang});
            EXPECT_EQ(d.ParamOffset[9], c.offset);
            EXPECT_EQ(d.LinkCount[9], 1);
            EXPECT_EQ(d.LinkOffset[9][1], c.linkOffset);
            ASSERT_EQ(ChoiceCount(d, 9), static_cast<int>(c.values.size()));
            // k indexes the expected vectors from 0, while choices start at j = 1.
            for (size_t k = 0; k < c.values.size(); ++k) {
                const int j = static_cast<int>(k) + 1;
                EXPECT_EQ(d.ChoiceByte[9][j][1], c.values[k]) << j;
                EXPECT_EQ(d.LinkValue[9][j][1], c.links[k]) << j;
                // Only index 1 of LinkValue carries the link. Indices 0 and 2 must stay zero.
                EXPECT_EQ(d.LinkValue[9][j][0], 0);
                EXPECT_EQ(d.LinkValue[9][j][2], 0);
            }
        }
    }
    ExpectChoice({kZ60, "uk", 9, 4, "High-power Flash", {2}});
    ExpectChoice({kZ60, "de", 9, 4, "Hochleistungsblitz", {2}});
    ExpectChoice({kZ60, "uk", 9, 5, "Soft Flash", {2}});
}

// There are three layouts. The second-generation tables leave rows 18, 21 and 24 unshown; the
// EX-Z700/S770 add row 24 to both the shown and the hinted lists; later tables show every row. Row
// 9 is the linked row in all of them.
TEST(Z5ToZ200Tables, RowsShownWithHelpTextsAndLinkedBytes) {
    const std::vector<int> secondShown = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 19, 20, 22, 23};
    const std::vector<int> secondHinted = {14, 15, 19, 20, 22, 23};
    // These are copies of the second-generation lists, so pushing 24 does not change secondShown
    // or secondHinted.
    std::vector<int> z700Shown = secondShown, z700Hinted = secondHinted;
    z700Shown.push_back(24);
    z700Hinted.push_back(24);
    std::vector<int> allRows;
    for (int p = 0; p < kParamRows; ++p) allRows.push_back(p);
    const std::vector<int> thirdHinted = {14, 15, 18, 19, 20, 21, 22, 23, 24};
    for (int code : {kZ5, kZ60, kZ70, kZ75}) ExpectLayout({code, secondShown, secondHinted, secondHinted, {9}});
    for (int code : {kZ700, kS770}) ExpectLayout({code, z700Shown, z700Hinted, z700Hinted, {9}});
    for (int code : {kV7, kZ1050, kZ1200, kV8, kS10, kZ200, kZ100, kZ150})
        ExpectLayout({code, allRows, thirdHinted, thirdHinted, {9}});
}

// Even unshown, row 18 of the second generation still has offset 379, width 1 and four choices,
// while row 21 gets no offset and no choices.
TEST(Z5ToZ200Tables, HiddenRowsOfTheSecondGenerationKeepWhatTheyAreGiven) {
    for (int code : {kZ5, kZ60, kZ70, kZ75, kZ700, kS770}) {
        for (const char* lang : {"de", "uk"}) {
            SCOPED_TRACE(testing::Message() << "code " << code << " " << lang);
            const CameraDef d = Filled(code, {lang});
            EXPECT_EQ(d.ParamOffset[18], 379);
            EXPECT_EQ(d.ParamBytes[18], 1);
            EXPECT_EQ(ChoiceCount(d, 18), 4);
            EXPECT_EQ(d.ParamOffset[21], 0);
            EXPECT_EQ(ChoiceCount(d, 21), 0);
        }
    }
    // A label can be read back from row 18 even though the row is not shown.
    ExpectChoice({kZ5, "uk", 18, 4, "Nightshot", {3}});
}

// Hints are compared byte for byte, including the spacing and the CRLF padding at the end, which
// is three pairs for some rows and two for others.
TEST(Z5ToZ200Tables, HelpTextsAreExactAndSharedByRole) {
    const CameraDef uk = Filled(kZ5, {"uk"});
    EXPECT_EQ(uk.ParamHint[19], "Same effect as putting a filter in front of the lens.\r\n\r\n\r\n");
    EXPECT_EQ(uk.ParamHint[23],
              "Switches the high sensitivity / antishake mode on or off.\r\n"
              "Find more information on this in the manual of the camera.\r\n\r\n");
    EXPECT_EQ(uk.ParamHint[14],
              "This parameter moves the center of focus.The focus region should be set to  \"free\" at the "
              "same time.\r\n\r\n");
    const CameraDef de = Filled(kZ5, {"de"});
    EXPECT_EQ(de.ParamHint[14],
              "Dieser Parameter verschiebt das Zentrum der Scharfstellung.Die Fokusregion sollte gleichzeitig "
              "auf \"Frei\" gesetzt werden.\r\n\r\n");
    EXPECT_EQ(de.ParamHint[15],
              "Blendet einen Hilfsrahmen oder Hilfslinien auf dem Display der Kamera ein um das Motiv besser "
              "positionieren zu können.\r\n\r\n\r\n");
    EXPECT_EQ(de.ParamHint[22],
              "Schaltet den Blitzassistenten ein- oder aus.\r\n"
              "Weitere Informationen dazu im Handbuch der Kamera.\r\n\r\n");
    const CameraDef v7de = Filled(kV7, {"de"});
    EXPECT_EQ(v7de.ParamHint[20], "Verbesserte Reproduktion von Hauttönen.\r\n\r\n\r\n");
    EXPECT_EQ(v7de.ParamHint[21],
              "Vergrößert den Dynamikumfang des Bildes.\r\nWeitere Informationen dazu im Handbuch der Kamera.\r\n\r\n");
    const CameraDef v7uk = Filled(kV7, {"uk"});
    EXPECT_EQ(v7uk.ParamHint[19], "The chosen color will have a higher saturation.\r\n\r\n\r\n");
    EXPECT_EQ(v7uk.ParamHint[24],
              "Turns autofocus light on or off.\r\nFind more information on this in the manual of the camera.\r\n\r\n");

    // Every table gives one role the same text; high gain and antishake share theirs.
    for (const char* lang : {"de", "uk"}) {
        // Roles are keyed by the English row name, so the German run groups rows the same way. Row
        // 23 is named "High Gain" on the EX-Z5 and "Antishake" on the EX-V7, so it gets one common
        // key instead. emplace keeps the first text for each role, and every later hint must equal
        // it.
        std::map<std::string, std::string> byRole;
        for (int code : kCodes) {
            const CameraDef d = Filled(code, {lang});
            const CameraDef names = Filled(code, {"uk"});
            for (int p = 0; p < kParamRows; ++p) {
                if (d.ParamHint[p].empty()) continue;
                const std::string role = p == 23 ? "sensitivity" : names.ParamName[p];
                auto [it, inserted] = byRole.emplace(role, d.ParamHint[p]);
                EXPECT_EQ(it->second, d.ParamHint[p]) << lang << " code " << code << " " << role;
            }
        }
        // Nine distinct roles carry hints across all fourteen tables in each language.
        EXPECT_EQ(byRole.size(), 9u) << lang;
    }
}

// Counts how often each value byte and linked byte is used by a named row. The S10's AF assist row
// sits at 391 (see the cases above), and another S10 row also uses that byte.
TEST(Z5ToZ200Tables, OnlyTheS10SharesAByteBetweenRows) {
    for (int code : kCodes) {
        const CameraDef d = Filled(code, {"uk"});
        std::map<int, int> owners;
        std::set<int> shared;
        for (int p = 0; p < kParamRows; ++p) {
            if (d.ParamName[p].empty()) continue;
            for (int b = 0; b < d.ParamBytes[p]; ++b)
                if (++owners[d.ParamOffset[p] + b] > 1) shared.insert(d.ParamOffset[p] + b);
            if (d.LinkCount[p] == 1 && ++owners[d.LinkOffset[p][1]] > 1) shared.insert(d.LinkOffset[p][1]);
        }
        EXPECT_EQ(shared, code == kS10 ? std::set<int>{391} : std::set<int>{}) << code;
        // Across the tables used bytes stay between 55, where the EX-V8's focus byte sits, and
        // 451, the EX-Z5's flash link.
        EXPECT_GE(owners.begin()->first, 55) << code;
        EXPECT_LE(owners.rbegin()->first, 451) << code;
    }
}

// Models grouped here must come out of SetCameraVariables with the same rows.
TEST(Z5ToZ200Tables, ModelsOfOneTableGetTheSameRows) {
    for (const std::vector<int>& family :
         std::vector<std::vector<int>>{{kZ60, kZ70, kZ75}, {kZ700, kS770}, {kZ1200, kV8}, {kZ200, kZ100, kZ150}})
        ExpectFamilySharesOneTable(family);
}

// The EX-Z1200/V8 are excluded because their English lists are longer, and a German refill would
// leave the English tail in place.
TEST(Z5ToZ200Tables, RefillInTheOtherLanguageReplacesEverything) {
    for (int code : kCodes)
        if (code != kZ1200 && code != kV8) ExpectRefillReplacesEverything(code);
    // The EX-Z1200/V8 lists are longer in English: German, then English leaves no German.
    EXPECT_TRUE(SameParameters(Filled(kV8, {"de", "uk"}), Filled(kV8, {"uk"})));
}

TEST(Z5ToZ200Tables, GermanRefillKeepsTheEnglishOnlyChoicesOfTheV8) {
    // The German fill alone gives row 15 four choices and row 16 seven.
    const CameraDef fresh = Filled(kV8, {"de"});
    EXPECT_EQ(ChoiceCount(fresh, 15), 4);
    ExpectChoice({kV8, "de", 15, 3, "Crosslines", {8}});
    ExpectChoice({kV8, "uk", 15, 3, "Portrait left", {4}});
    EXPECT_EQ(ChoiceCount(fresh, 16), 7);

    // English first, then German: German overwrites choices 1 to 4 of row 15, and English choices
    // 5 to 13 remain. English choice 3, "Portrait left" with byte 4, becomes "Crosslines" with
    // byte 8, so "Crosslines" and "ID Photo" each appear twice.
    const CameraDef d = Filled(kV8, {"uk", "de"});
    const struct {
        const char* label;
        int value;
    } row15[] = {{"Ohne", 0},
                 {"Goldener Schnitt", 10},
                 {"Crosslines", 8},
                 {"ID Photo", 13},
                 {"Overexposed portrait", 6},
                 {"Two subjects", 7},
                 {"Composition outline", 10},
                 {"Perspective lines", 11},
                 {"Star lines", 12},
                 {"Layout 2", 15},
                 {"Layout 3", 16},
                 {"Crosslines", 8},
                 {"ID Photo", 13}};
    ASSERT_EQ(ChoiceCount(d, 15), 13);
    for (int j = 1; j <= 13; ++j) {
        EXPECT_EQ(d.ChoiceLabel[15][j], row15[j - 1].label) << j;
        EXPECT_EQ(d.ChoiceByte[15][j][1], row15[j - 1].value) << j;
    }
    const char* row16[] = {"Keine",   "White board",         "Visitenkarte", "Passbild",     "Altes Photo",
                           "Auktion", "Rahmung (Zuschnitt)", "Pastel",       "Illustration", "Cross"};
    // Row 16 keeps the English choices 8 to 10 after the seven German ones, and choice 10 still
    // writes English byte 18.
    ASSERT_EQ(ChoiceCount(d, 16), 10);
    for (int j = 1; j <= 10; ++j) EXPECT_EQ(d.ChoiceLabel[16][j], row16[j - 1]) << j;
    EXPECT_EQ(d.ChoiceByte[16][10][1], 18);
    // The row name comes from the last language filled, here German.
    EXPECT_EQ(d.ParamName[15], "Motivrahmen");
}

}  // namespace
}  // namespace lumeno
