// Parameter tables of the EX-F1, EX-Z1080/Z20 and the fourth generation
// (EX-FC100/FS10, EX-H10, EX-FH20, EX-FH100, EX-Z2000/Z90, EX-FH25).
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "TableTestSupport.h"

namespace lumeno {
namespace {

using namespace table_test;

// Every code these tests touch; the refill test below runs over all of them.
constexpr int kCodes[] = {39, 41, 42, 43, 44, 45, 46, 47, 48, 49, 55};

// Sums the labelled choices of every row, so a list that gains or loses one entry in either
// language moves the total.
int LabelCount(const CameraDef& d) {
    int n = 0;
    for (int p = 0; p < kParamRows; ++p) n += static_cast<int>(LabelledChoices(d, p).size());
    return n;
}

// Ascending list of all row numbers except those in missing, in the form ExpectLayout compares
// against.
std::vector<int> AllRowsBut(std::set<int> missing) {
    std::vector<int> rows;
    for (int p = 0; p < kParamRows; ++p)
        if (!missing.contains(p)) rows.push_back(p);
    return rows;
}

// Rows 1 and 5 sit at fixed distances from the focus row. For code 43 (focus 187), AF area lands
// at 475 and shutter at 343, taking 343 to 345. The flash link stays at 403 for every model.
TEST(F1ToFH25Tables, RowsSitAtTheirFocusOffsetWithTheFlashLinkFixedAt403) {
    const struct {
        int code;
        int focus, flashIntensity, flashIntensityBytes, portraitRefiner;
    } cases[] = {{39, 55, 175, 1, 439},  {41, 55, 175, 1, 439},  {43, 187, 306, 2, 571}, {44, 175, 294, 2, 559},
                 {45, 187, 306, 2, 571}, {46, 127, 246, 2, 511}, {47, 127, 246, 2, 511}, {48, 127, 246, 2, 511}};
    for (const auto& c : cases) {
        for (const char* language : {"de", "uk"}) {
            SCOPED_TRACE(testing::Message() << c.code << " " << language);
            const CameraDef d = Filled(c.code, {language});
            EXPECT_EQ(d.ParamOffset[0], c.focus);
            EXPECT_EQ(d.ParamOffset[1], c.focus + 288);
            EXPECT_EQ(d.ParamOffset[5], c.focus + 156);
            EXPECT_EQ(d.ParamBytes[5], 3);
            EXPECT_EQ(d.ParamOffset[10], c.flashIntensity);
            EXPECT_EQ(d.ParamBytes[10], c.flashIntensityBytes);
            EXPECT_EQ(d.ParamOffset[20], c.portraitRefiner);
            EXPECT_EQ(d.LinkOffset[9][1], 403);

            // No two rows and no row and the linked byte share a file byte.
            std::set<int> bytes{d.LinkOffset[9][1]};
            for (int p = 0; p < kParamRows; ++p) {
                if (d.ParamName[p].empty()) continue;
                for (int l = 0; l < d.ParamBytes[p]; ++l)
                    EXPECT_TRUE(bytes.insert(d.ParamOffset[p] + l).second) << "row " << p;
            }
        }
    }
}

TEST(F1ToFH25Tables, EachModelShowsItsRowsHelpTextsAndChoicesInEachLanguage) {
    const std::vector<int> all = AllRowsBut({});
    const std::vector<int> hintsF1 = {14, 15, 18, 19, 20, 21, 22, 23, 24};
    const std::vector<int> hintsFC100 = {14, 15, 18, 19, 20, 21, 22, 24};
    const std::vector<int> hintsFH100 = {14, 15, 18, 19, 20, 24};
    // Fields are code, shown rows, German hints, English hints and linked rows. On code 44 only
    // the English fill writes a hint for row 21.
    const LayoutCase layouts[] = {
        {39, all, hintsF1, hintsF1, {9}},
        {41, all, hintsF1, hintsF1, {9}},
        {43, all, {14, 15, 18, 19, 20, 22, 24}, hintsFC100, {9}},
        {44, AllRowsBut({22}), hintsFH100, {14, 15, 18, 19, 20, 21, 24}, {9}},
        {46, AllRowsBut({22}), hintsFH100, hintsFH100, {9}},
        {48, AllRowsBut({22}), hintsFH100, hintsFH100, {9}},
    };
    for (const LayoutCase& c : layouts) ExpectLayout(c);

    // Rows 21 and 22 of these two are written by the English fill only.
    for (int code : {45, 47}) {
        SCOPED_TRACE(code);
        const CameraDef de = Filled(code, {"de"});
        const CameraDef uk = Filled(code, {"uk"});
        EXPECT_EQ(de.ParamName[21], "");
        EXPECT_EQ(de.ParamName[22], "");
        EXPECT_TRUE(de.ParamHint[21].empty());
        EXPECT_EQ(uk.ParamName[21], "Dynamic range");
        EXPECT_EQ(uk.ParamName[22], "Flash assist");
        EXPECT_EQ(uk.ParamHint[22], Filled(39, {"uk"}).ParamHint[22]);
        for (int p : AllRowsBut({21, 22})) EXPECT_FALSE(de.ParamName[p].empty()) << "row " << p;
    }

    // Every list's length shows in the total; the EX-FC100 dynamic range list is longer in English.
    const struct {
        int code, labelsDe, labelsUk;
    } totals[] = {{39, 182, 182}, {41, 186, 186}, {43, 178, 179}, {44, 177, 177},
                  {45, 174, 179}, {46, 178, 178}, {47, 175, 180}, {48, 178, 178}};
    for (const auto& t : totals) {
        EXPECT_EQ(LabelCount(Filled(t.code, {"de"})), t.labelsDe) << t.code;
        EXPECT_EQ(LabelCount(Filled(t.code, {"uk"})), t.labelsUk) << t.code;
    }
    // Each entry is code, row and expected number of labelled choices. Examples: 52 shutter speeds
    // on row 5, AF area with five choices on 39 but four on 43 and 47, and flash mode with five on
    // 39 but four on 46.
    const CountCase counts[] = {{39, 5, 52},  {43, 5, 52}, {39, 6, 13}, {39, 1, 5},  {43, 1, 4},  {47, 1, 4},
                                {39, 9, 5},   {46, 9, 4},  {41, 7, 8},  {44, 7, 9},  {55, 7, 9},  {41, 15, 4},
                                {41, 17, 10}, {41, 23, 3}, {39, 23, 5}, {45, 23, 4}, {48, 16, 9}, {44, 21, 2}};
    for (const CountCase& c : counts) ExpectCount(c);
}

TEST(F1ToFH25Tables, ChoicesCarryTheirLabelsAndBytes) {
    // Each entry is code, language, row, choice number, exact label and the ParamBytes value
    // bytes. Shutter entries therefore list three bytes and the EV rows two. Spacing counts:
    // "1/100Sek." at j 14 has no blank before the unit, unlike "1/60 Sek." at j 16.
    const ChoiceCase cases[] = {
        // Shutter speed: first, last, the editor's 16th, the one without a blank.
        {39, "de", 5, 1, "Auto", {0, 0, 1}},
        {39, "uk", 5, 2, "1/2000 sec", {1, 7, 208}},
        {43, "de", 5, 14, "1/100Sek.", {1, 0, 100}},
        {47, "uk", 5, 14, "1/100sec", {1, 0, 100}},
        {45, "de", 5, 16, "1/60 Sek.", {1, 0, 60}},
        {41, "uk", 5, 29, "0.3 sec", {3, 0, 10}},
        {48, "de", 5, 38, "2.5 Sek.", {25, 0, 10}},
        {44, "uk", 5, 52, "60 sec", {60, 0, 1}},
        // EV shift and the signed two-byte lists.
        {39, "de", 6, 1, "-2", {255, 236}},
        {46, "uk", 6, 7, "+-0.0", {0, 0}},
        {43, "uk", 6, 13, "+2.0", {0, 20}},
        {41, "de", 11, 5, "-2", {255, 252}},
        {45, "uk", 13, 4, "-1", {255, 254}},
        {47, "de", 12, 4, "-1", {255, 255}},
        // Flash intensity: one byte code on the third generation, signed 16-bit on the fourth.
        {39, "uk", 10, 2, "+1", {2}},
        {41, "de", 10, 5, "-2", {3}},
        {43, "de", 10, 2, "+1", {0, 1}},
        {44, "uk", 10, 5, "-2", {255, 254}},
        {48, "de", 10, 4, "-1", {255, 255}},
        {46, "uk", 10, 1, "Normal", {0, 0}},
        // Flash mode values (links: see below).
        {39, "de", 9, 3, "Ein", {2}},
        {39, "uk", 9, 4, "Soft Flash", {2}},
        {41, "de", 9, 4, "Weicher Blitz", {2}},
        {43, "de", 9, 4, "Rote Augen", {4}},
        {47, "uk", 9, 3, "On", {2}},
        {44, "uk", 9, 1, "Auto", {0}},
        // AF area, shared bytes and per-model lists.
        {39, "uk", 1, 5, "Infinity only", {0}},
        {45, "uk", 1, 4, "Infinity only", {0}},
        {46, "de", 1, 4, "Aus", {0}},
        {39, "de", 4, 4, "ND (9.2 - 13.0)", {1}},
        {43, "uk", 16, 3, "Business card", {7}},
        {41, "de", 7, 2, "50", {0}},
        {39, "de", 7, 2, "100", {0}},
        {44, "uk", 7, 1, "Auto", {16}},
        {44, "de", 7, 9, "6400", {7}},
        {47, "de", 7, 1, "Auto", {10}},
        {55, "uk", 7, 2, "64", {0}},
        {41, "uk", 15, 3, "Crosslines", {8}},
        {42, "de", 15, 4, "Passfoto", {13}},
        {41, "de", 17, 9, "Creative 2 (Wasser)", {16}},
        {41, "uk", 17, 10, "Night 2 (N.Portrait)", {19}},
        {41, "de", 23, 1, "Aus", {0}},
        {39, "uk", 23, 5, "High Sensitivity", {20}},
        {43, "uk", 23, 4, "Off", {0}},
        {46, "de", 16, 8, "High Speed Anti-Shake", {26}},
        {48, "uk", 16, 9, "Move-In series shot", {28}},
        {46, "de", 21, 2, "Ein", {5}},
        {44, "uk", 21, 1, "On", {5}},
        {45, "uk", 21, 3, "Expand +2", {2}},
        {47, "uk", 22, 2, "Off", {1}},
        {39, "de", 21, 2, "Vergrößern +1", {1}},
        {39, "uk", 14, 8, "3 Right", {14}},
        {39, "de", 20, 1, "Off", {0}},
        {43, "de", 8, 6, "Weiß Leuchtst.", {7}},
        // Colour enhancement: yellow and pink swap places between the languages.
        {39, "de", 19, 6, "Gelb", {4}},
        {39, "uk", 19, 6, "Pink", {7}},
        {44, "de", 19, 7, "Rosa", {7}},
        {44, "uk", 19, 7, "Yellow", {4}},
        // EX-FC100 dynamic range: other choices and bytes per language.
        {43, "de", 21, 1, "Ein", {5}},
        {43, "uk", 21, 1, "Default", {0}},
        {49, "de", 21, 2, "Aus", {0}},
        {49, "uk", 21, 3, "Expand +2", {2}},
    };
    // The same j can hold a different label and byte per language, as the colour enhancement and
    // EX-FC100 entries show. The bytes follow the label, not the position.
    for (const ChoiceCase& c : cases) ExpectChoice(c);
}

// Each case is code, choice number, the value byte and the link value written for flash mode row
// 9, checked in both languages. Only codes 39 and 41 give soft flash at j 4 a link value of 1. On
// 43 and 47, j 4 carries byte 4 with no link.
TEST(F1ToFH25Tables, FlashModeLinksSoftFlashOnlyInTheThirdGeneration) {
    const struct {
        int code, j, value, link;
    } cases[] = {{39, 3, 2, 0}, {39, 4, 2, 1}, {39, 5, 4, 0}, {41, 4, 2, 1}, {43, 3, 2, 0},
                 {43, 4, 4, 0}, {44, 1, 0, 0}, {45, 2, 1, 0}, {47, 4, 4, 0}, {48, 3, 2, 0}};
    for (const auto& c : cases) {
        for (const char* language : {"de", "uk"}) {
            const CameraDef d = Filled(c.code, {language});
            EXPECT_EQ(d.ChoiceByte[9][c.j][1], c.value) << c.code << " " << language << " j " << c.j;
            EXPECT_EQ(d.LinkValue[9][c.j][1], c.link) << c.code << " " << language << " j " << c.j;
        }
    }
}

// Strings are compared in full, including the trailing CR LF pairs, whose count differs between
// hints (two on row 14, three on row 18). The last two checks confirm that other models reuse the
// same text.
TEST(F1ToFH25Tables, HelpTextsAreExact) {
    const CameraDef de = Filled(39, {"de"});
    const CameraDef uk = Filled(39, {"uk"});
    EXPECT_EQ(de.ParamHint[14],
              "Dieser Parameter verschiebt das Zentrum der Scharfstellung.Die Fokusregion sollte gleichzeitig auf "
              "\"Frei\" gesetzt werden.\r\n\r\n");
    EXPECT_EQ(uk.ParamHint[14],
              "This parameter moves the center of focus.The focus region should be set to  \"free\" at the same "
              "time.\r\n\r\n");
    EXPECT_EQ(uk.ParamHint[18], "Same effect as putting a filter in front of the lens.\r\n\r\n\r\n");
    EXPECT_EQ(de.ParamHint[21],
              "Vergrößert den Dynamikumfang des Bildes.\r\nWeitere Informationen dazu im Handbuch der Kamera.\r\n\r\n");
    EXPECT_EQ(uk.ParamHint[23],
              "Switches the high sensitivity / antishake mode on or off.\r\nFind more information on this in the "
              "manual of the camera.\r\n\r\n");
    EXPECT_EQ(de.ParamHint[24],
              "Schaltet das Autofokus Hilfslicht ein oder aus.\r\nWeitere Informationen dazu im Handbuch der "
              "Kamera.\r\n\r\n");
    EXPECT_EQ(Filled(43, {"de"}).ParamHint[22], de.ParamHint[22]);
    EXPECT_EQ(Filled(44, {"uk"}).ParamHint[21], uk.ParamHint[21]);
}

// Filling German then English must equal a plain English fill for every code, so the English
// branch overwrites everything German wrote. The stricter two-way check runs only on codes whose
// branches write the same entries. Codes 43, 44, 45 and 47 are excluded because their English
// branches write extra rows.
TEST(F1ToFH25Tables, GermanThenEnglishLeavesExactlyTheEnglishTable) {
    for (int code : kCodes) EXPECT_TRUE(SameParameters(Filled(code, {"de", "uk"}), Filled(code, {"uk"}))) << code;
    for (int code : {39, 41, 42, 46, 48}) ExpectRefillReplacesEverything(code);
}

// The German fill overwrites only what it writes. On 43, row 21 gets the German name and German j
// 1 and j 2 with byte 5 at j 1. English j 3 ("Expand +2", byte 2) and the English row 21 hint
// survive, because German has neither.
TEST(F1ToFH25Tables, EnglishThenGermanKeepsWhatOnlyEnglishWrites) {
    const CameraDef fc = Filled(43, {"uk", "de"});
    EXPECT_EQ(fc.ParamName[21], "Dynamikbereich");
    EXPECT_EQ(Labels(fc, 21), (std::vector<std::string>{"Ein", "Aus", "Expand +2"}));
    EXPECT_EQ(Bytes(fc, 21, 1), std::vector<int>{5});
    EXPECT_EQ(Bytes(fc, 21, 3), std::vector<int>{2});
    EXPECT_TRUE(fc.ParamHint[21].starts_with("Increases the dynamic range"));
    EXPECT_TRUE(fc.ParamHint[22].starts_with("Schaltet den Blitzassistenten"));

    // On 44 the English list for row 21 has two choices, so German replaces both labels; the
    // English hint stays because German writes none there, and row 22 stays empty.
    const CameraDef h10 = Filled(44, {"uk", "de"});
    EXPECT_EQ(Labels(h10, 21), (std::vector<std::string>{"Ein", "Aus"}));
    EXPECT_TRUE(h10.ParamHint[21].starts_with("Increases the dynamic range"));
    EXPECT_TRUE(h10.ParamName[22].empty());

    // German writes nothing to rows 21 and 22 on these codes, so the English name, offset, labels
    // and hint survive whole while row 0 turns German.
    const struct {
        int code;
        int dynamicRange, flashAssist;
    } englishOnly[] = {{45, 559, 523}, {47, 499, 463}, {55, 499, 463}};
    for (const auto& c : englishOnly) {
        SCOPED_TRACE(c.code);
        const CameraDef d = Filled(c.code, {"uk", "de"});
        EXPECT_EQ(d.ParamName[0], "Fokus");
        EXPECT_EQ(d.ParamName[21], "Dynamic range");
        EXPECT_EQ(d.ParamOffset[21], c.dynamicRange);
        EXPECT_EQ(Labels(d, 21), (std::vector<std::string>{"Default", "Expand +1", "Expand +2"}));
        EXPECT_EQ(d.ParamName[22], "Flash assist");
        EXPECT_EQ(d.ParamOffset[22], c.flashAssist);
        EXPECT_EQ(Labels(d, 22), (std::vector<std::string>{"Auto", "Off"}));
        EXPECT_EQ(Bytes(d, 22, 2), std::vector<int>{1});
        EXPECT_TRUE(d.ParamHint[22].starts_with("Switches the flash-assist mode"));
    }
}

// Each family is filled in German only by the helper, so the 46/48 pair is also compared in
// English.
TEST(F1ToFH25Tables, CodesSharingATableGetTheSameRecordAndOnlyTheirOwn) {
    ExpectFamilySharesOneTable({41, 42});
    ExpectFamilySharesOneTable({43, 49});
    ExpectFamilySharesOneTable({47, 55});
    ExpectFamilySharesOneTable({46, 48});
    EXPECT_TRUE(SameParameters(Filled(46, {"uk"}), Filled(48, {"uk"})));
}

}  // namespace
}  // namespace lumeno
