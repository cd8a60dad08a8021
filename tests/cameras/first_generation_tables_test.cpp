// The first-generation tables: EX-P600, EX-Z30 and EX-Z50 families, EX-P700, QV-R
// models, EX-P505 and EX-S100.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TableTestSupport.h"

namespace lumeno {
namespace {

using namespace table_test;

// Rows a code shows, and the rows that carry a help text (same in both languages
// unless the code's own test says otherwise).
struct LayoutCase {
    int code;
    std::vector<int> shown;
    std::vector<int> hinted;
};

const std::vector<int> kRows0To20 = {0,  1,  2,  3,  4,  5,  6,  7,  8,  9,  10,
                                     11, 12, 13, 14, 15, 16, 17, 18, 19, 20};

const LayoutCase kLayouts[] = {
    {1, kRows0To20, {14, 15, 19, 20}},
};

TEST(FirstGenerationTables, ShowTheirRowsAndHintsAndLeaveTheRestEmpty) {
    for (const LayoutCase& c : kLayouts) {
        for (const char* lang : {"de", "uk"}) {
            SCOPED_TRACE(std::string(lang) + " code " + std::to_string(c.code));
            const CameraDef def = Filled(c.code, {lang});
            std::vector<int> shown, hinted;
            for (int p = 0; p < kParamRows; ++p) {
                if (!def.ParamName[p].empty()) shown.push_back(p);
                if (!def.ParamHint[p].empty()) hinted.push_back(p);
                EXPECT_EQ(def.LinkCount[p], 0) << "row " << p;
            }
            EXPECT_EQ(shown, c.shown);
            EXPECT_EQ(hinted, c.hinted);
        }
    }
}

// Choice counts that catch a dropped or doubled entry.
struct CountCase {
    int code;
    int p;
    size_t count;
};

const CountCase kCounts[] = {
    {1, 0, 4}, {1, 4, 11}, {1, 5, 53}, {1, 7, 5}, {1, 8, 9}, {1, 10, 3}, {1, 11, 3},
    {1, 13, 3}, {1, 14, 8}, {1, 15, 12}, {1, 16, 4}, {1, 17, 6}, {1, 18, 4}, {1, 19, 9}, {1, 20, 8},
};

TEST(FirstGenerationTables, RowsOfferTheirNumberOfChoicesInBothLanguages) {
    for (const char* lang : {"de", "uk"}) {
        for (const CountCase& c : kCounts) {
            const CameraDef def = Filled(c.code, {lang});
            EXPECT_EQ(LabelledChoices(def, c.p).size(), c.count)
                << lang << " code " << c.code << " row " << c.p;
        }
    }
}

// One choice in one language: its label and the bytes it writes.
struct ChoiceCase {
    int code;
    const char* lang;
    int p;
    int j;
    const char* label;
    std::vector<int> bytes;
};

const ChoiceCase kChoices[] = {
    // EX-P600
    {1, "de", 4, 1, "Auto", {16}},
    {1, "uk", 4, 2, "2.6 (Wide)", {0}},
    {1, "de", 4, 11, "8", {9}},
    {1, "uk", 5, 1, "Auto", {0, 0, 1}},
    {1, "de", 5, 2, "1/2000 Sek.", {1, 7, 208}},
    {1, "uk", 5, 4, "1/1250 sec", {1, 4, 226}},
    {1, "de", 5, 14, "1/100Sek.", {1, 0, 100}},
    {1, "uk", 5, 14, "1/100sec", {1, 0, 100}},
    {1, "uk", 5, 28, "1/4 sec", {1, 0, 4}},
    {1, "de", 5, 29, "0.3 Sek.", {3, 0, 10}},
    {1, "uk", 5, 34, "1 sec", {1, 0, 1}},
    {1, "de", 5, 35, "1.3 Sek.", {13, 0, 10}},
    {1, "uk", 5, 39, "3.2 sec", {32, 0, 10}},
    {1, "de", 5, 52, "60 Sek.", {60, 0, 1}},
    {1, "de", 5, 53, "Bulb", {80, 0, 1}},
    {1, "uk", 5, 53, "Bulb", {80, 0, 1}},
    {1, "uk", 6, 1, "-2", {255, 236}},
    {1, "de", 6, 12, "+1.7", {0, 17}},
    {1, "de", 8, 5, "Tag+Leuchtst.", {2}},
    {1, "uk", 8, 8, "Flash", {8}},
    {1, "de", 8, 9, "Manuell", {5}},
    {1, "uk", 2, 1, "Multi", {0}},
    {1, "de", 2, 1, "Matrix", {0}},
    {1, "uk", 12, 2, "+2", {0, 2}},
    {1, "uk", 12, 3, "-2", {255, 254}},
    {1, "de", 13, 2, "+2", {0, 4}},
    {1, "de", 13, 3, "-2", {255, 252}},
    {1, "de", 16, 4, "Fokus: Hybrid", {6}},
    {1, "uk", 16, 4, "Focus: Hybrid", {6}},
    {1, "uk", 15, 10, "Composition outline", {10}},
    {1, "de", 15, 12, "Sternförmige Linien", {12}},
    {1, "uk", 19, 8, "Pink", {9}},
    {1, "de", 20, 6, "Gelb", {4}},
    {1, "de", 20, 7, "Rosa", {7}},
    {1, "uk", 20, 6, "Pink", {7}},
    {1, "uk", 20, 7, "Yellow", {4}},
};

TEST(FirstGenerationTables, ChoicesCarryTheirLabelsAndBytes) {
    for (const ChoiceCase& c : kChoices) {
        const CameraDef def = Filled(c.code, {c.lang});
        SCOPED_TRACE(std::string(c.lang) + " code " + std::to_string(c.code) + " row " + std::to_string(c.p) +
                     " j " + std::to_string(c.j));
        EXPECT_EQ(def.ChoiceLabel[c.p][c.j], c.label);
        EXPECT_EQ(Bytes(def, c.p, c.j), c.bytes);
    }
}

TEST(FirstGenerationTables, RowNamesKeepTheirSpelling) {
    const CameraDef de = Filled(1, {"de"});
    const CameraDef uk = Filled(1, {"uk"});
    EXPECT_EQ(de.ParamName[5], "Verschlußzeit");
    EXPECT_EQ(de.ParamName[8], "Weissabgleich");
    EXPECT_EQ(uk.ParamName[8], "Whitebalance");
    EXPECT_EQ(de.ParamName[14], "Focus Bereich");
    EXPECT_EQ(uk.ParamName[18], "Screen capture type");
    EXPECT_EQ(de.ParamOffset[1], 415);
    EXPECT_EQ(de.ParamOffset[16], 391);
}

TEST(FirstGenerationTables, SharedHelpTextsAreExact) {
    const CameraDef de = Filled(1, {"de"});
    const CameraDef uk = Filled(1, {"uk"});
    EXPECT_EQ(de.ParamHint[14],
              "Dieser Parameter verschiebt das Zentrum der Scharfstellung.Die Fokusregion sollte "
              "gleichzeitig auf \"Frei\" gesetzt werden.\r\n\r\n");
    EXPECT_EQ(uk.ParamHint[14],
              "This parameter moves the center of focus.The focus region should be set to  \"free\" at "
              "the same time.\r\n\r\n");
    EXPECT_EQ(de.ParamHint[15],
              "Blendet einen Hilfsrahmen oder Hilfslinien auf dem Display der Kamera ein um das Motiv "
              "besser positionieren zu können.\r\n\r\n\r\n");
    EXPECT_EQ(uk.ParamHint[15], "Overlays a frame or lines on the display that help positioning the subject.\r\n\r\n\r\n");
    EXPECT_EQ(de.ParamHint[19],
              "Bewirkt das gleiche als wenn ein Filter der entsprechenden Farbe vor das Objektiv "
              "geschraubt würde.\r\n\r\n\r\n");
    EXPECT_EQ(uk.ParamHint[19], "Same effect as putting a filter in front of the lens.\r\n\r\n\r\n");
    EXPECT_EQ(de.ParamHint[20], "Der gewählte Farbton wird mit höherer Sättigung aufgenommen.\r\n\r\n\r\n");
    EXPECT_EQ(uk.ParamHint[20], "The chosen color will have a higher saturation.\r\n\r\n\r\n");
}

// Codes whose two branches write the same entries: a refill in the other language
// leaves nothing of the first one.
const int kSymmetricCodes[] = {1};

TEST(FirstGenerationTables, RefillInTheOtherLanguageLeavesNoTraceOfTheFirst) {
    for (int code : kSymmetricCodes) {
        SCOPED_TRACE("code " + std::to_string(code));
        const CameraDef de = Filled(code, {"de"});
        const CameraDef uk = Filled(code, {"uk"});
        EXPECT_EQ(TextEntries(de), TextEntries(uk));
        EXPECT_TRUE(SameParameters(Filled(code, {"de", "uk"}), uk));
        EXPECT_TRUE(SameParameters(Filled(code, {"uk", "de"}), de));
        EXPECT_TRUE(SameParameters(Filled(code, {"de", "de"}), de));
    }
}

TEST(FirstGenerationTables, OtherLanguageCodesWriteNothing) {
    for (int code : kSymmetricCodes)
        for (const char* lang : {"unknown", "DE", "en", ""})
            EXPECT_TRUE(IsEmpty(Filled(code, {lang}))) << lang << " code " << code;
}

}  // namespace
}  // namespace lumeno
