// The EX-ZR tables: one row layout at a per-model base, four model lists, bilingual texts.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "TableTestSupport.h"
#include "scenes/RowValues.h"

namespace lumeno {
namespace {

using namespace table_test;

// Codes 53, 54, 56 and 57 form the family tested at the end; code 58 is the EX-ZR800, which uses
// the other base.
constexpr int kZrCodes[] = {50, 51, 52, 53, 54, 56, 57, 58};

// Every row offset is this base plus a fixed amount. The base is 271 for code 58 and 103 for every
// other code, a difference of 168.
int Base(int code) { return code == 58 ? 271 : 103; }

// Counts only choices that have a label, which is the length of the list the row offers.
int ChoiceCount(const CameraDef& d, int p) { return static_cast<int>(LabelledChoices(d, p).size()); }

// Every file byte a record addresses, with the entries that address it.
std::map<int, std::vector<std::string>> AddressedBytes(const CameraDef& d) {
    std::map<int, std::vector<std::string>> bytes;
    for (int p = 0; p < kParamRows; ++p) {
        // A row covers ParamBytes consecutive bytes from its offset. For example, the three-byte
        // shutter row 5 at base 103 starts at 259 and covers 259, 260 and 261.
        for (int k = 0; k < d.ParamBytes[p]; ++k) bytes[d.ParamOffset[p] + k].push_back("row " + std::to_string(p));
        // Only the first linked byte is recorded, and only for a row with exactly one link. Rows
        // are visited in ascending order, so the users of each byte appear in row order.
        if (d.LinkCount[p] == 1) bytes[d.LinkOffset[p][1]].push_back("link of row " + std::to_string(p));
    }
    return bytes;
}

// For every code and both languages, the row offsets follow the base. On base 103, row 1 lies at
// 391 and row 20 at 487; on base 271 they lie at 559 and 655. The flash row 9 is the only linked
// row, its link stays at 379 on every model, and choices 1 to 4 all write 0 there.
TEST(ZrTables, RowsSitAtTheModelsBaseAndTheFlashLinkStaysAt379) {
    for (int code : kZrCodes) {
        for (const char* lang : {"de", "uk"}) {
            const CameraDef d = Filled(code, {lang});
            const int b = Base(code);
            SCOPED_TRACE(std::to_string(code) + " " + lang);
            EXPECT_EQ(d.ParamOffset[0], b);
            EXPECT_EQ(d.ParamOffset[1], b + 288);
            EXPECT_EQ(d.ParamOffset[5], b + 156);
            EXPECT_EQ(d.ParamBytes[5], 3);
            EXPECT_EQ(d.ParamOffset[10], b + 119);
            EXPECT_EQ(d.ParamBytes[10], 2);
            EXPECT_EQ(d.ParamOffset[20], b + 384) << "the highest byte addressed";
            EXPECT_EQ(d.LinkCount[9], 1);
            EXPECT_EQ(d.LinkOffset[9][1], 379);
            for (int j = 1; j <= 4; ++j) EXPECT_EQ(d.LinkValue[9][j][1], 0);
            for (int p = 0; p < kParamRows; ++p) {
                // No EX-ZR row is hidden: every row must have a name.
                EXPECT_FALSE(d.ParamName[p].empty()) << "row " << p;
                if (p != 9) {
                    EXPECT_EQ(d.LinkCount[p], 0) << "row " << p;
                }
            }
        }
    }
}

// Every addressed byte must lie between the base and the base plus 384, and each byte must have a
// single user. The one exception is byte 379 on code 58, where row 14 (271 plus 108) meets the
// fixed flash link. The link is recorded while row 9 is visited, before row 14, which gives the
// expected order of users.
TEST(ZrTables, OnlyTheZr800SharesAByteAndThatIsTheFlashLinkWithFocusLocation) {
    for (int code : kZrCodes) {
        const CameraDef d = Filled(code, {"uk"});
        for (const auto& [offset, users] : AddressedBytes(d)) {
            EXPECT_GE(offset, Base(code));
            EXPECT_LE(offset, Base(code) + 384);
            if (code == 58 && offset == 379)
                EXPECT_EQ(users, (std::vector<std::string>{"link of row 9", "row 14"}));
            else
                EXPECT_EQ(users.size(), 1u) << code << " byte " << offset;
        }
        if (code == 58) {
            EXPECT_EQ(d.ParamOffset[14], 379);
            // If the link moved with the base it would sit at 547 (379 plus 168); it must stay at
            // 379.
            EXPECT_EQ(AddressedBytes(d).count(547), 0u) << "the link does not follow the base";
        }
    }
}

// Rows are written in order 0 to 24, each with its linked bytes, so in the EX-ZR800 the
// Focus Location byte overwrites the flash mode's linked byte at 379.
TEST(ZrTables, Zr800FileKeepsFocusLocationAt379) {
    const CameraDef d = Filled(58, {"uk"});
    for (int flash = 1; flash <= 4; ++flash) {
        // The buffer is the full header length, prefilled with 0xAA, so any byte that no row
        // writes keeps that value.
        std::vector<uint8_t> file(d.HeaderLength, 0xAA);
        // Row 9 gets the flash choice under test, and row 14 gets choice 8, which is "3 Right"
        // with byte 14 in the shared list. Every other row gets its first choice.
        for (int p = 0; p < kParamRows; ++p) WriteRowValue(file, d, p, p == 9 ? flash : p == 14 ? 8 : 1);
        // The flash value byte is expected at 283. It is not touched by the later row 14 write,
        // which lands on 379.
        EXPECT_EQ(file[283], d.ChoiceByte[9][flash][1]) << d.ChoiceLabel[9][flash];
        EXPECT_EQ(file[379], 14) << "3 Right, whatever the flash choice";
        EXPECT_EQ(file[547], 0xAA) << "no entry addresses 547";
    }
}

// Rows 0, 1, 7 and 16 use lists that differ between models. Each case gives code, row, list
// length, a 1-based index, both labels and the first value byte, and is checked in both languages.
TEST(ZrTables, ModelListsHaveTheirLengthsEndsAndTellingBytes) {
    struct Case {
        int code;
        int p;
        int count;
        int j;
        const char* de;
        const char* uk;
        int byte;
    };
    const Case cases[] = {
        // Focus
        {50, 0, 5, 5, "PAN-Fokus", "PAN-Focus", 1},
        {52, 0, 6, 3, "Super Makro", "Super Macro", 9},
        {52, 0, 6, 6, "PAN-Fokus", "PAN-Focus", 1},
        {58, 0, 5, 1, "Auto", "Auto", 3},
        // AF Area
        {50, 1, 5, 5, "Aus", "Infinity only", 0},
        {51, 1, 5, 2, "Frei", "Free", 3},
        {52, 1, 6, 3, "Gesichtserkennung", "Face recognition", 3},
        {52, 1, 6, 6, "Aus", "Infinity only", 0},
        {53, 1, 5, 5, "Aus", "Infinity only", 0},
        {58, 1, 5, 4, "Verfolgung", "Tracking", 4},
        // ISO: without 80 the numbered speeds start at 0 with 100
        {50, 7, 8, 2, "100", "100", 0},
        {50, 7, 8, 8, "6400", "6400", 6},
        {51, 7, 8, 8, "6400", "6400", 6},
        {52, 7, 9, 2, "80", "80", 0},
        {52, 7, 9, 9, "6400", "6400", 7},
        {57, 7, 9, 8, "3200", "3200", 6},
        {58, 7, 9, 1, "Auto", "Auto", 16},
        // Picture manipulation
        {50, 16, 12, 3, "Visitenkarte", "Business card", 7},
        {50, 16, 12, 12, "Versatzkorrektur", "Lag Corrector", 38},
        {52, 16, 22, 15, "HS Anti Shake", "HS Anti Shake", 59},
        {52, 16, 22, 18, "Visitenkarte", "Business card", 7},
        {52, 16, 22, 22, "Rahmung (Zuschnitt)", "Auto Framing (trim)", 23},
        {51, 16, 9, 9, "HS Anti-Shake", "HS Anti-Shake", 26},
        {54, 16, 9, 2, "Auktion", "Auction", 20},
        {58, 16, 9, 9, "HS Anti-Shake", "HS Anti-Shake", 26},
    };
    for (const Case& c : cases) {
        for (const char* lang : {"de", "uk"}) {
            const CameraDef d = Filled(c.code, {lang});
            SCOPED_TRACE(std::to_string(c.code) + " row " + std::to_string(c.p) + " j " + std::to_string(c.j) + " " +
                         lang);
            EXPECT_EQ(ChoiceCount(d, c.p), c.count);
            // The entry just after the last must be empty, so each list ends exactly at its count.
            EXPECT_TRUE(d.ChoiceLabel[c.p][c.count + 1].empty());
            EXPECT_EQ(d.ChoiceLabel[c.p][c.j], std::string(lang) == "de" ? c.de : c.uk);
            EXPECT_EQ(d.ChoiceByte[c.p][c.j][1], c.byte);
        }
    }
}

// These rows use one list on every EX-ZR model. Codes 50 and 58 are checked as one model of each
// base: each row's length comes from the counts map, and selected entries are checked with all
// their bytes.
TEST(ZrTables, SharedListsKeepTheirTellingEntries) {
    struct Case {
        int p;
        int j;
        const char* de;
        const char* uk;
        std::vector<int> bytes;
    };
    const Case cases[] = {
        {2, 2, "Mittenbetont", "Center weighted", {2}},
        {4, 2, "Gross (3.4 - 5.3)", "Large (3.4 - 5.3)", {0}},
        {4, 3, "Klein (4.6 - 6.5)", "Small (4.6 - 6.5)", {1}},
        {4, 4, "ND (9.2 - 13.0)", "ND (9.2 - 13.0)", {1}},
        {5, 1, "Auto", "Auto", {0, 0, 1}},
        {5, 2, "1/2000 Sek.", "1/2000 sec", {1, 7, 208}},
        {5, 14, "1/100Sek.", "1/100sec", {1, 0, 100}},
        {5, 29, "0.3 Sek.", "0.3 sec", {3, 0, 10}},
        {5, 35, "1.3 Sek.", "1.3 sec", {13, 0, 10}},
        {5, 52, "60 Sek.", "60 sec", {60, 0, 1}},
        {6, 1, "-2", "-2", {255, 236}},
        {6, 7, "+-0.0", "+-0.0", {0, 0}},
        {6, 12, "+1.7", "+1.7", {0, 17}},
        {8, 6, "Weiß Leuchtst.", "Fluorescent 2", {7}},
        {9, 4, "Rote Augen", "Red eye", {4}},
        {10, 2, "+1", "+1", {0, 3}},
        {10, 5, "-2", "-2", {255, 250}},
        {11, 5, "-2", "-2", {255, 252}},
        {12, 4, "-1", "-1", {255, 255}},
        {13, 3, "+2", "+2", {0, 4}},
        {14, 8, "3 rechts", "3 Right", {14}},
        {15, 2, "Goldener Schnitt", "Composition outline", {10}},
        {17, 7, "Lange Verschlusszeit", "Long exposure", {16}},
        {18, 2, "Schwarz-Weiß", "Black & White", {8}},
        {20, 1, "Off", "Off", {0}},
        {22, 1, "Aus", "Off", {1}},
        {23, 3, "Bildunschärfe", "Image Blur", {1}},
        {24, 1, "Ein", "On", {1}},
    };
    // Rows 0, 1, 7, 16 and 21 are left out of this map because their lists differ by model or by
    // language.
    const std::map<int, int> counts = {{2, 3},  {3, 4},  {4, 4},  {5, 52}, {6, 13}, {8, 8},  {9, 4},
                                       {10, 5}, {11, 5}, {12, 5}, {13, 5}, {14, 8}, {15, 2}, {17, 7},
                                       {18, 9}, {19, 8}, {20, 3}, {22, 2}, {23, 4}, {24, 2}};
    for (int code : {50, 58}) {
        for (const char* lang : {"de", "uk"}) {
            const bool de = std::string(lang) == "de";
            const CameraDef d = Filled(code, {lang});
            for (const auto& [p, n] : counts) EXPECT_EQ(ChoiceCount(d, p), n) << code << lang << " row " << p;
            for (const Case& c : cases) {
                SCOPED_TRACE(std::to_string(code) + " row " + std::to_string(c.p) + " j " + std::to_string(c.j) + " " +
                             lang);
                EXPECT_EQ(d.ChoiceLabel[c.p][c.j], de ? c.de : c.uk);
                // Bytes are compared from index 1, so each case lists one to three bytes in the
                // row's own order.
                for (size_t l = 0; l < c.bytes.size(); ++l) EXPECT_EQ(d.ChoiceByte[c.p][c.j][l + 1], c.bytes[l]);
            }
            EXPECT_EQ(d.ParamName[5], de ? "Verschlußzeit" : "Shutter Speed");
            EXPECT_EQ(d.ParamName[8], de ? "Weissabgleich" : "Whitebalance");
            // The languages order yellow and pink apart; each colour keeps its byte.
            EXPECT_EQ(d.ChoiceLabel[19][6], de ? "Gelb" : "Pink");
            EXPECT_EQ(d.ChoiceByte[19][6][1], de ? 4 : 7);
            EXPECT_EQ(d.ChoiceLabel[19][7], de ? "Rosa" : "Yellow");
            EXPECT_EQ(d.ChoiceByte[19][7][1], de ? 7 : 4);
        }
    }
}

// Row 21's list depends on the language, not on the model. German offers "Ein" writing 5 and "Aus"
// writing 0, while English offers three entries beginning with "Default" writing 0. German also
// writes no hint for this row.
TEST(ZrTables, DynamicRangeHasOneListPerLanguage) {
    const CameraDef g = Filled(53, {"de"});
    EXPECT_EQ(ChoiceCount(g, 21), 2);
    EXPECT_EQ(g.ChoiceLabel[21][1], "Ein");
    EXPECT_EQ(g.ChoiceByte[21][1][1], 5);
    EXPECT_EQ(g.ChoiceLabel[21][2], "Aus");
    EXPECT_EQ(g.ChoiceByte[21][2][1], 0);
    EXPECT_EQ(g.ParamHint[21], "") << "no German hint";

    const CameraDef e = Filled(53, {"uk"});
    EXPECT_EQ(ChoiceCount(e, 21), 3);
    EXPECT_EQ(e.ChoiceLabel[21][1], "Default");
    EXPECT_EQ(e.ChoiceByte[21][1][1], 0);
    EXPECT_EQ(e.ChoiceLabel[21][3], "Expand +2");
    EXPECT_EQ(e.ChoiceByte[21][3][1], 2);
}

// Only rows 14, 15, 18 to 22 and 24 carry a hint. Every other row must have an empty hint in both
// languages on every EX-ZR code.
TEST(ZrTables, HelpTextsAreExactAndOnlyOnTheirRows) {
    const std::map<int, std::pair<const char*, const char*>> hints = {
        {14,
         {"Dieser Parameter verschiebt das Zentrum der Scharfstellung.Die Fokusregion sollte gleichzeitig auf "
          "\"Frei\" gesetzt werden.\r\n\r\n",
          "This parameter moves the center of focus.The focus region should be set to  \"free\" at the same "
          "time.\r\n\r\n"}},
        {15,
         {"Blendet einen Hilfsrahmen oder Hilfslinien auf dem Display der Kamera ein um das Motiv besser "
          "positionieren zu können.\r\n\r\n\r\n",
          "Overlays a frame or lines on the display that help positioning the subject.\r\n\r\n\r\n"}},
        {18,
         {"Bewirkt das gleiche als wenn ein Filter der entsprechenden Farbe vor das Objektiv geschraubt "
          "würde.\r\n\r\n\r\n",
          "Same effect as putting a filter in front of the lens.\r\n\r\n\r\n"}},
        {19,
         {"Der gewählte Farbton wird mit höherer Sättigung aufgenommen.\r\n\r\n\r\n",
          "The chosen color will have a higher saturation.\r\n\r\n\r\n"}},
        {20, {"Verbesserte Reproduktion von Hauttönen.\r\n\r\n\r\n", "Enhances skin tone reproduction.\r\n\r\n\r\n"}},
        {21,
         {"",
          "Increases the dynamic range of the picture.\r\nFind more information on this in the manual of the "
          "camera.\r\n\r\n"}},
        {22,
         {"Schaltet den Blitzassistenten ein- oder aus.\r\nWeitere Informationen dazu im Handbuch der Kamera.\r\n\r\n",
          "Switches the flash-assist mode on or off.\r\nFind more information on this in the manual of the "
          "camera.\r\n\r\n"}},
        {24,
         {"Schaltet das Autofokus Hilfslicht ein oder aus.\r\nWeitere Informationen dazu im Handbuch der "
          "Kamera.\r\n\r\n",
          "Turns autofocus light on or off.\r\nFind more information on this in the manual of the camera.\r\n\r\n"}},
    };
    for (int code : kZrCodes) {
        for (const char* lang : {"de", "uk"}) {
            const bool de = std::string(lang) == "de";
            const CameraDef d = Filled(code, {lang});
            for (int p = 0; p < kParamRows; ++p) {
                const auto it = hints.find(p);
                // A row missing from the map expects an empty hint, and row 21 expects an empty
                // German hint as well.
                const std::string expected = it == hints.end() ? "" : de ? it->second.first : it->second.second;
                EXPECT_EQ(d.ParamHint[p], expected) << code << " " << lang << " row " << p;
            }
        }
    }
}

// An English fill after a German one, and a second English fill, must both give the same
// parameters as one English fill alone. English therefore overwrites everything that German
// writes.
TEST(ZrTables, EnglishAfterGermanLeavesNoGermanText) {
    for (int code : kZrCodes) {
        EXPECT_TRUE(SameParameters(Filled(code, {"de", "uk"}), Filled(code, {"uk"}))) << code;
        EXPECT_TRUE(SameParameters(Filled(code, {"uk", "uk"}), Filled(code, {"uk"}))) << code;
    }
}

// German after English overwrites only what German writes. Row 21 gets the German name and the
// first two German entries, "Ein" with byte 5 and "Aus" with byte 0. It keeps the third English
// entry, "Expand +2" with byte 2, and the English hint, because the German list is shorter and
// German writes no hint for row 21. Row 24 shows that a German hint does replace the English one
// where German has one.
TEST(ZrTables, GermanAfterEnglishKeepsWhatOnlyEnglishWrites) {
    const CameraDef d = Filled(58, {"uk", "de"});
    EXPECT_EQ(d.ParamName[21], "Dynamikbereich");
    EXPECT_EQ(Labels(d, 21), (std::vector<std::string>{"Ein", "Aus", "Expand +2"}));
    EXPECT_EQ(d.ChoiceByte[21][1][1], 5);
    EXPECT_EQ(d.ChoiceByte[21][2][1], 0);
    EXPECT_EQ(d.ChoiceByte[21][3][1], 2);
    // rfind from position 0 only checks that the hint starts with the given text.
    EXPECT_EQ(d.ParamHint[21].rfind("Increases the dynamic range", 0), 0u);
    EXPECT_EQ(d.ParamHint[24].rfind("Schaltet das Autofokus", 0), 0u);
}

// Codes 53, 54, 56 and 57 share one table, yet each fill writes only the record of its own code.
TEST(ZrTables, TheZr200FamilySharesOneTableButEachFillTouchesOneRecord) {
    ExpectFamilySharesOneTable({53, 54, 56, 57});
}

// Code 58 uses the same labels and bytes as code 53. Only the row offsets differ, each by 168 (271
// minus 103). The link offsets compare equal, so the flash link at 379 does not move with the
// base.
TEST(ZrTables, TheZr800IsTheZr200FamilyMovedBy168) {
    for (const char* lang : {"de", "uk"}) {
        const CameraDef zr200 = Filled(53, {lang});
        const CameraDef zr800 = Filled(58, {lang});
        for (int p = 0; p < kParamRows; ++p) EXPECT_EQ(zr800.ParamOffset[p], zr200.ParamOffset[p] + 168) << p;
        EXPECT_EQ(zr800.ChoiceLabel, zr200.ChoiceLabel);
        EXPECT_EQ(zr800.ChoiceByte, zr200.ChoiceByte);
        EXPECT_EQ(zr800.LinkOffset, zr200.LinkOffset);
    }
}

}  // namespace
}  // namespace lumeno
