// The first-generation tables: EX-P600, EX-Z30 and EX-Z50 families, EX-P700, QV-R
// models, EX-P505 and EX-S100.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TableTestSupport.h"

namespace lumeno {
namespace {

using namespace table_test;

// Row lists for ExpectLayout: rows 0 to 20, optionally plus the flash-assist row 22.
const std::vector<int> kRows0To20 = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20};

const std::vector<int> kRows0To20And22 = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 22};
const std::vector<int> kHints = {14, 15, 19, 20};
const std::vector<int> kHintsWithFlashAssist = {14, 15, 19, 20, 22};

// hintedUk defaults to hintedDe and linked to empty, so none of these codes may link a byte. Only
// the EX-P505 entry spells out a separate English hint list, adding row 23.
const LayoutCase kLayouts[] = {
    {1, kRows0To20, kHints},
    {2, kRows0To20, kHints},
    {3, kRows0To20, kHints},
    {12, kRows0To20, kHints},
    {13, kRows0To20, kHints},
    {4, kRows0To20And22, kHintsWithFlashAssist},
    {5, kRows0To20And22, kHintsWithFlashAssist},
    {14, kRows0To20And22, kHintsWithFlashAssist},
    {6, kRows0To20And22, kHintsWithFlashAssist},
    {7, kRows0To20, kHints},
    {10, kRows0To20, kHints},
    {11, kRows0To20, kHints},
    {8, kRows0To20, kHints},
    {9, kRows0To20, kHints},
    {16, kRows0To20And22, kHintsWithFlashAssist},
    // EX-P505: row 16 hidden; only English has a hint for the ND filter
    {22,
     {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 17, 18, 19, 20, 22, 23},
     kHintsWithFlashAssist,
     {14, 15, 19, 20, 22, 23}},
};

TEST(FirstGenerationTables, ShowTheirRowsAndHintsAndLeaveTheRestEmpty) {
    for (const LayoutCase& c : kLayouts) ExpectLayout(c);
}

// Each entry is code, row and expected labelled choice count in both languages. The EX-P600
// shutter list has 53 entries because Bulb follows 60 seconds; the other models stop at 52.
// EX-P505 row 16 expects 0, matching its hidden row.
const CountCase kCounts[] = {
    // EX-P600
    {1, 0, 4},
    {1, 4, 11},
    {1, 5, 53},
    {1, 7, 5},
    {1, 8, 9},
    {1, 10, 3},
    {1, 11, 3},
    {1, 13, 3},
    {1, 14, 8},
    {1, 15, 12},
    {1, 16, 4},
    {1, 17, 6},
    {1, 18, 4},
    {1, 19, 9},
    {1, 20, 8},
    // EX-Z30 family: no Bulb, three apertures, plain mask
    {2, 4, 3},
    {2, 5, 52},
    {13, 5, 52},
    {2, 8, 9},
    {2, 16, 3},
    // EX-Z50 family: five-step rows, no flash white balance
    {4, 0, 5},
    {4, 8, 8},
    {4, 10, 5},
    {4, 11, 5},
    {4, 12, 5},
    {4, 13, 5},
    {4, 22, 2},
    {14, 5, 52},
    // EX-P700
    {6, 4, 11},
    {6, 5, 53},
    {6, 7, 6},
    {6, 8, 9},
    {6, 10, 5},
    {6, 16, 4},
    {6, 22, 2},
    // QV-R51/R52 and QV-R41/R61/R62: white balance with gaps
    {8, 8, 6},
    {8, 10, 3},
    {8, 11, 3},
    {8, 12, 3},
    {9, 5, 52},
    {7, 7, 5},
    {7, 8, 7},
    {7, 10, 3},
    {11, 5, 52},
    // EX-P505
    {22, 4, 7},
    {22, 5, 52},
    {22, 16, 0},
    {22, 23, 3},
    {22, 8, 9},
    // EX-S100
    {16, 0, 5},
    {16, 4, 3},
    {16, 5, 52},
    {16, 8, 8},
    {16, 16, 3},
};

TEST(FirstGenerationTables, RowsOfferTheirNumberOfChoicesInBothLanguages) {
    for (const CountCase& c : kCounts) ExpectCount(c);
}

// On the QV-R51/R52, flash intensity lists +2 at j 2 in German but -2 there in English. Its bytes
// stay with the label, 2 for +2 and 1 for -2. Labels are compared exactly, including spacing such
// as "Large (4.0-6.6)" without blanks.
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
    // EX-Z30 family: tungsten is entry 5, before the fluorescent ones
    {2, "de", 4, 2, "Gross (2.6 - 4.8)", {0}},
    {3, "uk", 4, 3, "Small (4.3 - 7.7)", {1}},
    {12, "de", 8, 5, "Glühbirne", {1}},
    {13, "uk", 8, 6, "Fluorescent 1", {2}},
    {2, "uk", 8, 9, "Manual", {5}},
    {2, "uk", 10, 2, "+2", {2}},
    {2, "de", 5, 52, "60 Sek.", {60, 0, 1}},
    // EX-Z50 family
    {4, "de", 0, 2, "PAN-Fokus", {1}},
    {5, "uk", 0, 3, "Macro", {2}},
    {14, "uk", 0, 5, "Infinity", {5}},
    {4, "uk", 8, 8, "Manual", {5}},
    {4, "de", 10, 2, "+2", {4}},
    {4, "de", 10, 4, "+1", {2}},
    {4, "uk", 10, 5, "-1", {1}},
    {5, "de", 11, 4, "+1", {0, 2}},
    {5, "uk", 13, 5, "-1", {255, 254}},
    {14, "de", 12, 4, "+1", {0, 1}},
    {14, "uk", 12, 5, "-1", {255, 255}},
    {4, "de", 22, 1, "Aus", {1}},
    {4, "uk", 22, 2, "Auto", {0}},
    // EX-P700
    {6, "de", 7, 1, "Auto", {16}},
    {6, "uk", 7, 6, "1200", {4}},
    {6, "uk", 4, 11, "8", {9}},
    {6, "de", 5, 53, "Bulb", {80, 0, 1}},
    {6, "uk", 16, 4, "Focus: Hybrid", {6}},
    {6, "de", 8, 8, "Blitz", {8}},
    {6, "uk", 20, 6, "Pink", {7}},
    {6, "de", 20, 6, "Gelb", {4}},
    // QV-R51/R52: flash intensity in another order in English, bytes follow the label
    {8, "de", 10, 2, "+2", {2}},
    {8, "de", 10, 3, "-2", {1}},
    {9, "uk", 10, 2, "-2", {1}},
    {9, "uk", 10, 3, "+2", {2}},
    {8, "uk", 4, 2, "Large (2.8 - 4.9)", {0}},
    {9, "de", 4, 3, "Klein (4.8 - 8.4)", {1}},
    {8, "uk", 8, 4, "Shade", {4}},
    {8, "de", 8, 9, "Manuell", {5}},
    {8, "uk", 11, 3, "-2", {255, 252}},
    {9, "uk", 12, 3, "-2", {255, 254}},
    // QV-R41/R61/R62
    {7, "uk", 7, 2, "64", {0}},
    {10, "de", 7, 5, "500", {3}},
    {11, "de", 8, 3, "Bewölkung", {6}},
    {7, "uk", 8, 9, "Manual", {5}},
    {10, "uk", 10, 2, "+2", {2}},
    {11, "uk", 10, 3, "-2", {1}},
    // EX-P505
    {22, "de", 4, 2, "3.3 (Weitwinkel)", {0}},
    {22, "uk", 4, 7, "7.4", {5}},
    {22, "de", 23, 1, "Auto", {2}},
    {22, "uk", 23, 2, "Off", {0}},
    {22, "de", 23, 3, "Ein", {1}},
    {22, "uk", 5, 52, "60 sec", {60, 0, 1}},
    {22, "de", 20, 7, "Rosa", {7}},
    {22, "uk", 20, 7, "Yellow", {4}},
    // EX-S100
    {16, "de", 0, 2, "PAN-Fokus", {1}},
    {16, "uk", 0, 3, "Macro", {2}},
    {16, "uk", 4, 2, "Large (4.0-6.6)", {0}},
    {16, "de", 4, 3, "Klein (8.0)", {1}},
    {16, "de", 8, 8, "Manuell", {5}},
    {16, "uk", 20, 6, "Pink", {7}},
};

TEST(FirstGenerationTables, ChoicesCarryTheirLabelsAndBytes) {
    for (const ChoiceCase& c : kChoices) ExpectChoice(c);
}

// Names are compared verbatim, including older spellings and mixed languages such as "Focus
// Bereich", so the tables must keep these spellings. Code 1 puts AF area at 415 and row 16 at 391.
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

// Exact comparison again, with the number of trailing CR LF pairs varying by row (two on row 14,
// three on rows 15, 19 and 20).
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
    EXPECT_EQ(uk.ParamHint[15],
              "Overlays a frame or lines on the display that help positioning the subject.\r\n\r\n\r\n");
    EXPECT_EQ(de.ParamHint[19],
              "Bewirkt das gleiche als wenn ein Filter der entsprechenden Farbe vor das Objektiv "
              "geschraubt würde.\r\n\r\n\r\n");
    EXPECT_EQ(uk.ParamHint[19], "Same effect as putting a filter in front of the lens.\r\n\r\n\r\n");
    EXPECT_EQ(de.ParamHint[20], "Der gewählte Farbton wird mit höherer Sättigung aufgenommen.\r\n\r\n\r\n");
    EXPECT_EQ(uk.ParamHint[20], "The chosen color will have a higher saturation.\r\n\r\n\r\n");
}

// Codes whose two branches write the same entries: a refill in the other language
// leaves nothing of the first one.
const int kSymmetricCodes[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 16};

// Each code is filled in both orders and twice in German, and the resulting parameter parts are
// compared.
TEST(FirstGenerationTables, RefillInTheOtherLanguageLeavesNoTraceOfTheFirst) {
    for (int code : kSymmetricCodes) ExpectRefillReplacesEverything(code);
}

// The P505 flash-assist hint is written in both languages but the ND hint only in English.
// Clearing the one English-only hint after an English-then-German fill must leave a record equal
// to a plain German fill.
TEST(FirstGenerationTables, P505NdFilterHintIsWrittenInEnglishOnlyAndOutlivesAGermanRefill) {
    const std::string ndHint =
        "Activates a neutral grey filter.\r\nFind more information on this in the manual of the "
        "camera.\r\n\r\n";
    const CameraDef de = Filled(22, {"de"});
    const CameraDef uk = Filled(22, {"uk"});
    EXPECT_TRUE(de.ParamHint[23].empty());
    EXPECT_EQ(uk.ParamHint[23], ndHint);
    EXPECT_EQ(de.ParamHint[22],
              "Schaltet den Blitzassistenten ein- oder aus.\r\nWeitere Informationen dazu im Handbuch der "
              "Kamera.\r\n\r\n");
    EXPECT_EQ(uk.ParamHint[22],
              "Switches the flash-assist mode on or off.\r\nFind more information on this in the manual of "
              "the camera.\r\n\r\n");

    // English then German: the German branch has no ND hint, so the English one stays;
    // everything else is German again.
    CameraDef back = Filled(22, {"uk", "de"});
    EXPECT_EQ(back.ParamHint[23], ndHint);
    back.ParamHint[23].clear();
    EXPECT_TRUE(SameParameters(back, de));
    EXPECT_TRUE(SameParameters(Filled(22, {"de", "uk"}), uk));
}

// The EX-P505 places AF area and ND filter at the same offset, 415, so writing either choice
// changes the other. Row 16 has no name.
TEST(FirstGenerationTables, P505AfAreaAndNdFilterShareOneByte) {
    const CameraDef def = Filled(22, {"uk"});
    EXPECT_EQ(def.ParamOffset[1], 415);
    EXPECT_EQ(def.ParamOffset[23], 415);
    EXPECT_EQ(def.ParamName[16], "") << "row 16 is hidden";
}

// White balance on these QV models skips choice numbers. Codes 8 and 9 lack 3, 7 and 8, and the
// others lack 7 and 8. The bytes at 7 and 8 must stay zero, meaning the fill never writes there.
TEST(FirstGenerationTables, QvWhiteBalanceLeavesItsGapsEmpty) {
    const struct {
        int code;
        std::vector<int> labelled;
    } cases[] = {{8, {1, 2, 4, 5, 6, 9}},
                 {9, {1, 2, 4, 5, 6, 9}},
                 {7, {1, 2, 3, 4, 5, 6, 9}},
                 {10, {1, 2, 3, 4, 5, 6, 9}},
                 {11, {1, 2, 3, 4, 5, 6, 9}}};
    for (const auto& c : cases)
        for (const char* lang : {"de", "uk"}) {
            const CameraDef def = Filled(c.code, {lang});
            EXPECT_EQ(LabelledChoices(def, 8), c.labelled) << lang << " code " << c.code;
            for (int j : {7, 8}) EXPECT_EQ(def.ChoiceByte[8][j][1], 0) << lang << " code " << c.code;
        }
}

// For each family, filling the first member in German must leave the others empty, and every
// member's own fill must equal the first member's parameter part.
TEST(FirstGenerationTables, FamilyMembersGetIdenticalRecordsAndOnlyTheirOwn) {
    for (const auto& family : {std::vector<int>{2, 3, 12, 13}, std::vector<int>{4, 5, 14}, std::vector<int>{8, 9},
                               std::vector<int>{7, 10, 11}})
        ExpectFamilySharesOneTable(family);
}

}  // namespace
}  // namespace lumeno
