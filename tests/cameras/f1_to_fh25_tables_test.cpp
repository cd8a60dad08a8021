// Parameter tables of the EX-F1, EX-Z1080/Z20 and the fourth generation
// (EX-FC100/FS10, EX-H10, EX-FH20, EX-FH100, EX-Z2000/Z90, EX-FH25).
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "core/SetHeader.h"

namespace lumeno {
namespace {

constexpr int16_t kCodes[] = {39, 41, 42, 43, 44, 45, 46, 47, 48, 49, 55};

std::unique_ptr<CameraDefTable> Filled(std::initializer_list<const char*> languages, int16_t code) {
    auto defs = std::make_unique<CameraDefTable>();
    for (const char* language : languages) SetCameraVariables(*defs, language, code);
    return defs;
}

bool SameParamPart(const CameraDef& a, const CameraDef& b) {
    return a.ParamName == b.ParamName && a.ParamOffset == b.ParamOffset && a.ParamBytes == b.ParamBytes &&
           a.LinkCount == b.LinkCount && a.LinkOffset == b.LinkOffset && a.LinkValue == b.LinkValue &&
           a.ParamHint == b.ParamHint && a.ChoiceLabel == b.ChoiceLabel && a.ChoiceByte == b.ChoiceByte;
}

std::vector<int> ShownRows(const CameraDef& d) {
    std::vector<int> rows;
    for (int p = 0; p < kParamRows; ++p)
        if (!d.ParamName[p].empty()) rows.push_back(p);
    return rows;
}

int LabelCount(const CameraDef& d) {
    int n = 0;
    for (int p = 0; p < kParamRows; ++p)
        for (int j = 0; j <= kMaxChoice; ++j) n += !d.ChoiceLabel[p][j].empty();
    return n;
}

std::vector<int> AllRowsBut(std::initializer_list<int> missing) {
    std::vector<int> rows;
    for (int p = 0; p < kParamRows; ++p)
        if (std::find(missing.begin(), missing.end(), p) == missing.end()) rows.push_back(p);
    return rows;
}

TEST(F1ToFH25Tables, RowsSitAtTheirFocusOffsetWithTheFlashLinkFixedAt403) {
    const struct {
        int16_t code;
        int focus, flashIntensity, flashIntensityBytes, portraitRefiner;
    } cases[] = {{39, 55, 175, 1, 439},  {41, 55, 175, 1, 439},  {43, 187, 306, 2, 571}, {44, 175, 294, 2, 559},
                 {45, 187, 306, 2, 571}, {46, 127, 246, 2, 511}, {47, 127, 246, 2, 511}, {48, 127, 246, 2, 511}};
    for (const auto& c : cases) {
        for (const char* language : {"de", "uk"}) {
            SCOPED_TRACE(testing::Message() << c.code << " " << language);
            auto defs = Filled({language}, c.code);
            const CameraDef& d = (*defs)[c.code];
            EXPECT_EQ(d.ParamOffset[0], c.focus);
            EXPECT_EQ(d.ParamOffset[1], c.focus + 288);
            EXPECT_EQ(d.ParamOffset[5], c.focus + 156);
            EXPECT_EQ(d.ParamBytes[5], 3);
            EXPECT_EQ(d.ParamOffset[10], c.flashIntensity);
            EXPECT_EQ(d.ParamBytes[10], c.flashIntensityBytes);
            EXPECT_EQ(d.ParamOffset[20], c.portraitRefiner);
            EXPECT_EQ(d.LinkCount[9], 1);
            EXPECT_EQ(d.LinkOffset[9][1], 403);

            // No two rows and no row and the linked byte share a file byte.
            std::set<int> bytes{d.LinkOffset[9][1]};
            for (int p : ShownRows(d)) {
                EXPECT_EQ(d.LinkCount[p], p == 9 ? 1 : 0) << "row " << p;
                for (int l = 0; l < d.ParamBytes[p]; ++l) {
                    EXPECT_TRUE(bytes.insert(d.ParamOffset[p] + l).second) << "row " << p;
                    EXPECT_LT(d.ParamOffset[p] + l, d.HeaderLength) << "row " << p;
                }
            }
        }
    }
}

TEST(F1ToFH25Tables, EachModelShowsItsRowsInEachLanguage) {
    const std::vector<int> all = AllRowsBut({});
    const std::vector<int> noFlashAssist = AllRowsBut({22});
    const std::vector<int> englishOnlyRows = AllRowsBut({21, 22});
    const struct {
        int16_t code;
        std::vector<int> de, uk;
        int labelsDe, labelsUk;
    } cases[] = {
        {39, all, all, 182, 182},
        {41, all, all, 186, 186},
        {43, all, all, 178, 179},
        {44, noFlashAssist, noFlashAssist, 177, 177},
        {45, englishOnlyRows, all, 174, 179},
        {46, noFlashAssist, noFlashAssist, 178, 178},
        {47, englishOnlyRows, all, 175, 180},
        {48, noFlashAssist, noFlashAssist, 178, 178},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        auto de = Filled({"de"}, c.code);
        auto uk = Filled({"uk"}, c.code);
        EXPECT_EQ(ShownRows((*de)[c.code]), c.de);
        EXPECT_EQ(ShownRows((*uk)[c.code]), c.uk);
        EXPECT_EQ(LabelCount((*de)[c.code]), c.labelsDe);
        EXPECT_EQ(LabelCount((*uk)[c.code]), c.labelsUk);
    }
}

struct ChoiceCase {
    int16_t code;
    const char* language;
    int p, j;
    const char* label;
    std::vector<int> bytes;
    int link = -1;  // checked where set
};

TEST(F1ToFH25Tables, ChoicesCarryTheirLabelsAndBytes) {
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
        // Flash mode: soft flash shares the byte of "On"; the fourth generation links 0 throughout.
        {39, "de", 9, 3, "Ein", {2}, 0},
        {39, "uk", 9, 4, "Soft Flash", {2}, 1},
        {41, "de", 9, 4, "Weicher Blitz", {2}, 1},
        {43, "de", 9, 4, "Rote Augen", {4}, 0},
        {47, "uk", 9, 3, "On", {2}, 0},
        {44, "uk", 9, 1, "Auto", {0}, 0},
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
    for (const ChoiceCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.code << " " << c.language << " row " << c.p << " choice " << c.j);
        auto defs = Filled({c.language}, c.code);
        const CameraDef& d = (*defs)[c.code];
        EXPECT_EQ(d.ChoiceLabel[c.p][c.j], c.label);
        ASSERT_EQ(static_cast<size_t>(d.ParamBytes[c.p]), c.bytes.size());
        for (size_t l = 0; l < c.bytes.size(); ++l) EXPECT_EQ(d.ChoiceByte[c.p][c.j][l + 1], c.bytes[l]) << l;
        if (c.link >= 0) {
            EXPECT_EQ(d.LinkValue[c.p][c.j][1], c.link);
        }
    }
}

TEST(F1ToFH25Tables, HelpTextsAreExactAndOnlyOnTheirRows) {
    auto f1De = Filled({"de"}, 39);
    auto f1Uk = Filled({"uk"}, 39);
    const CameraDef& de = (*f1De)[39];
    const CameraDef& uk = (*f1Uk)[39];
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

    const struct {
        int16_t code;
        std::vector<int> de, uk;
    } cases[] = {
        {39, {14, 15, 18, 19, 20, 21, 22, 23, 24}, {14, 15, 18, 19, 20, 21, 22, 23, 24}},
        {41, {14, 15, 18, 19, 20, 21, 22, 23, 24}, {14, 15, 18, 19, 20, 21, 22, 23, 24}},
        {43, {14, 15, 18, 19, 20, 22, 24}, {14, 15, 18, 19, 20, 21, 22, 24}},
        {44, {14, 15, 18, 19, 20, 24}, {14, 15, 18, 19, 20, 21, 24}},
        {45, {14, 15, 18, 19, 20, 24}, {14, 15, 18, 19, 20, 21, 22, 24}},
        {46, {14, 15, 18, 19, 20, 24}, {14, 15, 18, 19, 20, 24}},
        {47, {14, 15, 18, 19, 20, 24}, {14, 15, 18, 19, 20, 21, 22, 24}},
        {48, {14, 15, 18, 19, 20, 24}, {14, 15, 18, 19, 20, 24}},
    };
    for (const auto& c : cases) {
        for (const char* language : {"de", "uk"}) {
            SCOPED_TRACE(testing::Message() << c.code << " " << language);
            auto defs = Filled({language}, c.code);
            const CameraDef& d = (*defs)[c.code];
            std::vector<int> rows;
            for (int p = 0; p < kParamRows; ++p) {
                if (d.ParamHint[p].empty()) continue;
                rows.push_back(p);
                EXPECT_TRUE(d.ParamHint[p].ends_with("\r\n\r\n")) << "row " << p;
            }
            EXPECT_EQ(rows, std::string(language) == "de" ? c.de : c.uk);
        }
    }
    // Fourth-generation rows take the English hint text where only English writes one.
    auto fh20 = Filled({"uk"}, 45);
    EXPECT_EQ((*fh20)[45].ParamHint[22], uk.ParamHint[22]);
}

TEST(F1ToFH25Tables, GermanThenEnglishLeavesExactlyTheEnglishTable) {
    for (int16_t code : kCodes) {
        SCOPED_TRACE(code);
        auto twice = Filled({"de", "uk"}, code);
        auto english = Filled({"uk"}, code);
        EXPECT_TRUE(SameParamPart((*twice)[code], (*english)[code]));
    }
}

TEST(F1ToFH25Tables, EnglishThenGermanKeepsWhatOnlyEnglishWrites) {
    // Tables whose two languages write the same fields end up as a plain German fill.
    for (int16_t code : {39, 41, 42, 46, 48}) {
        SCOPED_TRACE(code);
        auto twice = Filled({"uk", "de"}, code);
        auto german = Filled({"de"}, code);
        EXPECT_TRUE(SameParamPart((*twice)[code], (*german)[code]));
    }

    auto fc100 = Filled({"uk", "de"}, 43);
    const CameraDef& fc = (*fc100)[43];
    EXPECT_EQ(fc.ParamName[21], "Dynamikbereich");
    EXPECT_EQ(fc.ChoiceLabel[21][1], "Ein");
    EXPECT_EQ(fc.ChoiceByte[21][1][1], 5);
    EXPECT_EQ(fc.ChoiceLabel[21][3], "Expand +2");
    EXPECT_EQ(fc.ChoiceByte[21][3][1], 2);
    EXPECT_TRUE(fc.ParamHint[21].starts_with("Increases the dynamic range"));
    EXPECT_TRUE(fc.ParamHint[22].starts_with("Schaltet den Blitzassistenten"));

    auto h10 = Filled({"uk", "de"}, 44);
    EXPECT_EQ((*h10)[44].ChoiceLabel[21][1], "Ein");
    EXPECT_TRUE((*h10)[44].ParamHint[21].starts_with("Increases the dynamic range"));
    EXPECT_TRUE((*h10)[44].ParamName[22].empty());

    const struct {
        int16_t code;
        int dynamicRange, flashAssist;
    } englishOnly[] = {{45, 559, 523}, {47, 499, 463}, {55, 499, 463}};
    for (const auto& c : englishOnly) {
        SCOPED_TRACE(c.code);
        auto defs = Filled({"uk", "de"}, c.code);
        const CameraDef& d = (*defs)[c.code];
        EXPECT_EQ(d.ParamName[0], "Fokus");
        EXPECT_EQ(d.ParamName[21], "Dynamic range");
        EXPECT_EQ(d.ParamOffset[21], c.dynamicRange);
        EXPECT_EQ(d.ChoiceLabel[21][3], "Expand +2");
        EXPECT_EQ(d.ParamName[22], "Flash assist");
        EXPECT_EQ(d.ParamOffset[22], c.flashAssist);
        EXPECT_EQ(d.ChoiceLabel[22][2], "Off");
        EXPECT_EQ(d.ChoiceByte[22][2][1], 1);
        EXPECT_TRUE(d.ParamHint[22].starts_with("Switches the flash-assist mode"));
    }
}

TEST(F1ToFH25Tables, CodesSharingATableGetTheSameRecordAndOnlyTheirOwn) {
    const struct {
        int16_t a, b;
    } pairs[] = {{41, 42}, {43, 49}, {47, 55}, {46, 48}};
    for (const auto& pair : pairs) {
        for (const char* language : {"de", "uk"}) {
            SCOPED_TRACE(testing::Message() << pair.a << "/" << pair.b << " " << language);
            auto defs = Filled({language}, pair.a);
            EXPECT_TRUE((*defs)[pair.b].ParamName[0].empty()) << "filling one code leaves the other alone";
            SetCameraVariables(*defs, language, pair.b);
            EXPECT_TRUE(SameParamPart((*defs)[pair.a], (*defs)[pair.b]));
        }
    }
}

TEST(F1ToFH25Tables, OtherLanguageCodesLeaveTheRecordAsItWas) {
    for (int16_t code : kCodes) {
        SCOPED_TRACE(code);
        auto defs = Filled({"uk"}, code);
        auto english = Filled({"uk"}, code);
        for (const char* language : {"unknown", "", "DE", "en", "UK"}) SetCameraVariables(*defs, language, code);
        EXPECT_TRUE(SameParamPart((*defs)[code], (*english)[code]));
        auto fresh = Filled({"unknown"}, code);
        EXPECT_TRUE((*fresh)[code].ParamName[0].empty());
    }
}

}  // namespace
}  // namespace lumeno
