// The second-generation tables of EX-Z750, the EX-S500 family, EX-Z600 and
// EX-Z850/Z1000.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TableTestSupport.h"

namespace lumeno {
namespace {

using namespace table_test;

// Each case gives a type code and the row lists that ExpectLayout checks. The first list is the
// full row range with exactly the rows the case comment calls hidden left out. The three later
// cases add one more list and the single linked row 9, the flash row whose linked byte is checked
// in detail below. Codes 17 and 21 stand for the S500 family, 24 for the EX-Z600, and 23 and 25
// for the EX-Z850/Z1000.
const LayoutCase kLayouts[] = {
    // EX-Z750: rows 18, 21 and 24 hidden
    {15, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 19, 20, 22, 23}, {14, 15, 19, 20, 22, 23}},
    // EX-S500 family: row 18 hidden, no row 21 or 24
    {17, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 19, 20, 22, 23}, {14, 15, 19, 20, 22, 23}},
    {21, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 19, 20, 22, 23}, {14, 15, 19, 20, 22, 23}},
    // EX-Z600 and EX-Z850/Z1000: rows 18 and 21 hidden, AF assist light, linked flash byte
    {24,
     {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 19, 20, 22, 23, 24},
     {14, 15, 19, 20, 22, 23, 24},
     {14, 15, 19, 20, 22, 23, 24},
     {9}},
    {23,
     {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 19, 20, 22, 23, 24},
     {14, 15, 19, 20, 22, 23, 24},
     {14, 15, 19, 20, 22, 23, 24},
     {9}},
    {25,
     {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 19, 20, 22, 23, 24},
     {14, 15, 19, 20, 22, 23, 24},
     {14, 15, 19, 20, 22, 23, 24},
     {9}},
};

TEST(Z750ToZ850Tables, ShowTheirRowsHintsAndLinkedBytes) {
    for (const LayoutCase& c : kLayouts) ExpectLayout(c);
}

// Each triple is code, row and the number of choices that row offers. The shutter row 5 has 52
// choices on codes 15, 17 and 24 but 53 on codes 23 and 25, whose extra last entry is the "Bulb"
// choice checked below. Row 16 has 7, 6, 5 and 9 choices on codes 15, 17, 24 and 23.
const CountCase kCounts[] = {
    {15, 0, 5},  {15, 1, 4},  {15, 4, 3},  {15, 5, 52}, {15, 7, 6},  {15, 8, 8},  {15, 10, 5},  {15, 15, 13},
    {15, 16, 7}, {15, 22, 2}, {15, 23, 2}, {17, 0, 5},  {17, 5, 52}, {17, 7, 5},  {17, 15, 13}, {17, 16, 6},
    {19, 23, 2}, {24, 5, 52}, {24, 9, 5},  {24, 16, 5}, {24, 22, 2}, {24, 23, 3}, {24, 24, 2},  {23, 5, 53},
    {23, 7, 8},  {23, 9, 6},  {23, 16, 9}, {25, 5, 53}, {25, 23, 3},
};

// ExpectCount checks each count in German and in English, so both languages must offer the same
// number of choices.
TEST(Z750ToZ850Tables, RowsOfferTheirNumberOfChoicesInBothLanguages) {
    for (const CountCase& c : kCounts) ExpectCount(c);
}

// Each case is code, language, row, 1-based choice index, expected label and the value bytes in
// order. Row 22's "Auto" writes 0 on the EX-Z750 and EX-Z850 but 1 on the EX-Z600, whose "Off"
// writes 0. In row 20 the two languages put yellow and pink at swapped indices, each colour
// keeping byte 4 or 7, and the S500 family lists them one index later than the EX-Z750. Row 16's
// "White board" and "Business card" both write 7 on the EX-Z750.
const ChoiceCase kChoices[] = {
    // EX-Z750
    {15, "de", 0, 5, "PAN-Fokus", {1}},
    {15, "uk", 0, 5, "PAN-Fokus", {1}},
    {15, "uk", 0, 2, "Macro", {2}},
    {15, "uk", 1, 4, "Landscape", {0}},
    {15, "de", 4, 1, "Auto", {16}},
    {15, "uk", 4, 2, "Large (2.8 - 5.1)", {0}},
    {15, "de", 7, 6, "800", {4}},
    {15, "de", 8, 3, "Bewölkt", {6}},
    {15, "uk", 10, 2, "+1", {2}},
    {15, "uk", 10, 5, "-2", {3}},
    {15, "de", 11, 2, "+1", {0, 2}},
    {15, "de", 11, 5, "-2", {255, 252}},
    {15, "uk", 12, 2, "+1", {0, 1}},
    {15, "uk", 12, 5, "-2", {255, 254}},
    {15, "de", 13, 4, "-1", {255, 254}},
    {15, "uk", 15, 3, "Portrait", {2}},
    {15, "uk", 15, 4, "Portrait left", {4}},
    {15, "de", 15, 13, "Passfoto", {13}},
    {15, "uk", 15, 13, "ID photo", {13}},
    {15, "uk", 16, 2, "White board", {7}},
    {15, "uk", 16, 3, "Business card", {7}},
    {15, "de", 16, 7, "Gitter", {18}},
    {15, "de", 20, 6, "Gelb", {4}},
    {15, "uk", 20, 6, "Pink", {7}},
    {15, "uk", 22, 1, "Auto", {0}},
    {15, "de", 22, 2, "Aus", {1}},
    {15, "uk", 23, 2, "On - 1600x1200 (2M)", {1}},
    // EX-S500 family
    {17, "uk", 0, 2, "PAN-focus", {1}},
    {18, "de", 0, 2, "PAN-Fokus", {1}},
    {19, "de", 16, 3, "Visitenkarte", {7}},
    {20, "uk", 16, 4, "Pastel", {16}},
    {21, "uk", 16, 6, "Cross", {18}},
    {17, "de", 7, 5, "400", {3}},
    {18, "uk", 20, 7, "Yellow", {4}},
    {19, "de", 20, 7, "Rosa", {7}},
    {20, "de", 23, 2, "Ein - 1600x1200 (2M)", {1}},
    {21, "uk", 5, 16, "1/60 sec", {1, 0, 60}},
    // EX-Z600
    {24, "uk", 10, 2, "+2", {4}},
    {24, "de", 10, 5, "-1", {1}},
    {24, "uk", 12, 4, "+1", {0, 1}},
    {24, "de", 16, 4, "Altes Photo", {19}},
    {24, "uk", 16, 5, "Auction", {20}},
    {24, "de", 22, 1, "Auto", {1}},
    {24, "uk", 22, 2, "Off", {0}},
    {24, "de", 23, 2, "Hohe Empfindlichkeit", {20}},
    {24, "uk", 23, 3, "Anti Shake", {2}},
    {24, "de", 24, 1, "Ein", {1}},
    {24, "uk", 24, 2, "Off", {0}},
    // EX-Z850/Z1000
    {23, "uk", 5, 53, "Bulb", {80, 0, 1}},
    {25, "de", 7, 8, "3200", {6}},
    {23, "de", 16, 4, "Passbild", {9}},
    {25, "uk", 16, 9, "Auction", {20}},
    {23, "uk", 22, 1, "Auto", {0}},
    {25, "de", 22, 2, "Aus", {1}},
    {23, "uk", 20, 7, "Yellow", {4}},
};

TEST(Z750ToZ850Tables, ChoicesCarryTheirLabelsAndBytes) {
    for (const ChoiceCase& c : kChoices) ExpectChoice(c);
}

// Flash choices that write the same value byte are told apart only by the linked byte. On code 24,
// "On" and "Soft Flash" both write 2 at the row's offset 91 and carry link bytes 0 and 1 at offset
// 463. On codes 23 and 25, "On", "High-power Flash" and "Soft Flash" all write 2 and carry links
// 0, 2 and 1 at offset 451.
TEST(Z750ToZ850Tables, FlashModeLinkedByteTellsTheFlashesThatShareAValueByte) {
    const struct {
        int code;
        int linkOffset;
        std::vector<const char*> uk;
        std::vector<int> value;
        std::vector<int> link;
    } cases[] = {
        {24, 463, {"Auto", "Off", "On", "Soft Flash", "Red eye"}, {0, 1, 2, 2, 4}, {0, 0, 0, 1, 0}},
        {23,
         451,
         {"Auto", "Off", "On", "High-power Flash", "Soft Flash", "Red eye"},
         {0, 1, 2, 2, 2, 4},
         {0, 0, 0, 2, 1, 0}},
        {25,
         451,
         {"Auto", "Off", "On", "High-power Flash", "Soft Flash", "Red eye"},
         {0, 1, 2, 2, 2, 4},
         {0, 0, 0, 2, 1, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("code " + std::to_string(c.code));
        const CameraDef def = Filled(c.code, {"uk"});
        EXPECT_EQ(def.ParamOffset[9], 91);
        EXPECT_EQ(def.LinkCount[9], 1);
        EXPECT_EQ(def.LinkOffset[9][1], c.linkOffset);
        for (size_t k = 0; k < c.uk.size(); ++k) {
            // Choices are indexed from 1, so the k-th label of a case is choice k+1; its value and
            // link bytes are read at byte index 1.
            const int j = static_cast<int>(k) + 1;
            EXPECT_EQ(def.ChoiceLabel[9][j], c.uk[k]);
            EXPECT_EQ(def.ChoiceByte[9][j][1], c.value[k]) << "j " << j;
            EXPECT_EQ(def.LinkValue[9][j][1], c.link[k]) << "j " << j;
        }
    }
    // The German list keeps the English order, so "Weicher Blitz" at index 5 keeps the soft-flash
    // link byte 1.
    const CameraDef de = Filled(23, {"de"});
    EXPECT_EQ(de.ChoiceLabel[9][4], "Hochleistungsblitz");
    EXPECT_EQ(de.ChoiceLabel[9][5], "Weicher Blitz");
    EXPECT_EQ(de.LinkValue[9][5][1], 1);
}

// Pins values that differ between close models: the EX-Z750 and the EX-Z850 name row 14
// differently, and the S500 keeps row 23 at 439 where the EX-Z750 and the EX-Z850 use 415.
TEST(Z750ToZ850Tables, RowNamesAndOffsetsKeepTheirOddities) {
    const CameraDef z750 = Filled(15, {"de"});
    EXPECT_EQ(z750.ParamName[14], "Fokus Punkt");
    EXPECT_EQ(z750.ParamOffset[1], 379);
    EXPECT_EQ(z750.ParamOffset[16], 355);
    EXPECT_EQ(z750.ParamOffset[23], 415);
    const CameraDef z850 = Filled(23, {"de"});
    EXPECT_EQ(z850.ParamName[14], "Fokus Bereich");
    EXPECT_EQ(z850.ParamOffset[22], 439) << "flash assist lies behind high gain and AF assist light";
    EXPECT_EQ(z850.ParamOffset[23], 415);
    EXPECT_EQ(z850.ParamOffset[24], 427);
    EXPECT_EQ(z850.ParamOffset[16], 367);
    const CameraDef s500 = Filled(17, {"uk"});
    EXPECT_EQ(s500.ParamName[14], "Focus Location");
    // The S500 spells the name "High gain" while the EX-Z600 spells it "High Gain"; each spelling
    // is pinned as it stands.
    EXPECT_EQ(s500.ParamName[23], "High gain");
    EXPECT_EQ(s500.ParamOffset[23], 439);
    EXPECT_EQ(s500.ParamOffset[1], 403);
    const CameraDef z600 = Filled(24, {"uk"});
    EXPECT_EQ(z600.ParamName[23], "High Gain");
    EXPECT_EQ(z600.ParamOffset[24], 439);
}

TEST(Z750ToZ850Tables, HiddenRowsWriteOnlyTheirEmptyName) {
    // Checks rows 18, 21 and 24 on every code of this file except 18 to 21. A row counts as hidden
    // when its German name is empty.
    for (int code : {15, 17, 23, 24, 25})
        for (int p : {18, 21, 24}) {
            // The record is filled anew for each row, so each check starts from a single German
            // fill.
            const CameraDef def = Filled(code, {"de"});
            if (!def.ParamName[p].empty()) continue;  // row 24 is shown on the EX-Z600 and EX-Z850
            // A hidden row keeps only its empty name: it must address no byte, which shows as
            // offset 0, and it must offer no labelled choice.
            EXPECT_EQ(def.ParamOffset[p], 0) << "code " << code << " row " << p;
            EXPECT_TRUE(LabelledChoices(def, p).empty()) << "code " << code << " row " << p;
        }
}

TEST(Z750ToZ850Tables, HelpTextsAreExact) {
    const CameraDef z750de = Filled(15, {"de"});
    const CameraDef z750uk = Filled(15, {"uk"});
    EXPECT_EQ(z750de.ParamHint[23],
              "Schaltet den Modus für hohe Empfindlichkeit ein- oder aus.\r\nWeitere Informationen dazu im "
              "Handbuch der Kamera.\r\n\r\n");
    EXPECT_EQ(z750uk.ParamHint[23],
              "Switches the high sensitivity mode on or off.\r\nFind more information on this in the manual of "
              "the camera.\r\n\r\n");
    EXPECT_EQ(z750uk.ParamHint[22],
              "Switches the flash-assist mode on or off.\r\nFind more information on this in the manual of "
              "the camera.\r\n\r\n");
    // Only the first 60 characters are compared. They end with the first letter of the second
    // sentence, so the join of the two sentences is pinned without spelling out the whole text.
    EXPECT_EQ(z750de.ParamHint[14].substr(0, 60), "Dieser Parameter verschiebt das Zentrum der Scharfstellung.D");

    // The EX-Z600 texts differ from the EX-Z750's: its row 23 names the anti-shake mode too, and
    // its row 24 has the AF assist light text.
    const CameraDef z600de = Filled(24, {"de"});
    const CameraDef z600uk = Filled(24, {"uk"});
    EXPECT_EQ(z600de.ParamHint[23],
              "Schaltet den Modus für hohe Empfindlichkeit / Antiverwacklung ein- oder aus.\r\nWeitere "
              "Informationen dazu im Handbuch der Kamera.\r\n\r\n");
    EXPECT_EQ(z600uk.ParamHint[23],
              "Switches the high sensitivity / antishake mode on or off.\r\nFind more information on this in "
              "the manual of the camera.\r\n\r\n");
    EXPECT_EQ(z600de.ParamHint[24],
              "Schaltet das Autofokus Hilfslicht ein oder aus.\r\nWeitere Informationen dazu im Handbuch der "
              "Kamera.\r\n\r\n");
    EXPECT_EQ(z600uk.ParamHint[24],
              "Turns autofocus light on or off.\r\nFind more information on this in the manual of the "
              "camera.\r\n\r\n");
    EXPECT_EQ(z600uk.ParamHint[15],
              "Overlays a frame or lines on the display that help positioning the subject.\r\n\r\n\r\n");
}

TEST(Z750ToZ850Tables, RefillInTheOtherLanguageLeavesNoTraceOfTheFirst) {
    // Each code this file covers is filled in one language and then in the other, and no text or
    // byte of the first fill may remain.
    for (int code : {15, 17, 18, 19, 20, 21, 23, 24, 25}) ExpectRefillReplacesEverything(code);
}

// Codes 17 to 21 must share one table, and so must codes 23 and 25, yet filling one code must
// still fill only that code's record.
TEST(Z750ToZ850Tables, FamilyMembersGetIdenticalRecordsAndOnlyTheirOwn) {
    ExpectFamilySharesOneTable({17, 18, 19, 20, 21});
    ExpectFamilySharesOneTable({23, 25});
}

}  // namespace
}  // namespace lumeno
