// Small hand-made camera definitions for the scene tools' tests: few rows, each
// showing one trait of the real tables (gaps in choice numbers, linked bytes, shared
// offsets, hidden rows, ISO lists that differ between models).
#pragma once

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "core/CameraDef.h"
#include "scenes/BestshotFile.h"

namespace lumeno::testdefs {

struct C {
    int j;
    const char* label;
    std::vector<uint8_t> bytes;
    int link = 0;
};

inline void SetRow(CameraDef& d, int p, const char* name, int offset, int bytes, std::initializer_list<C> choices,
                   int linkOffset = -1) {
    d.ParamName[p] = name;
    d.ParamOffset[p] = static_cast<int16_t>(offset);
    d.ParamBytes[p] = static_cast<int16_t>(bytes);
    if (linkOffset >= 0) {
        d.LinkCount[p] = 1;
        d.LinkOffset[p][1] = static_cast<int16_t>(linkOffset);
    }
    for (const C& c : choices) {
        d.ChoiceLabel[p][c.j] = c.label;
        for (size_t l = 0; l < c.bytes.size(); ++l) d.ChoiceByte[p][c.j][l + 1] = c.bytes[l];
        d.LinkValue[p][c.j][1] = static_cast<int16_t>(c.link);
    }
}

// Model "EX-T1", header length 64.
inline std::unique_ptr<CameraDef> ModelT1() {
    auto d = std::make_unique<CameraDef>();
    d->ShortName = "T1";
    d->LongName = "Test T1";
    d->ModelName = "EX-T1";
    d->HeaderFile = "header\\headert1.dat";
    d->FileTemplate = "UT001xxx";
    d->HeaderLength = 64;
    SetRow(*d, 0, "Fokus", 40, 1, {{1, "Auto", {3}}, {2, "Makro", {2}}});
    SetRow(*d, 5, "Verschlußzeit", 41, 3, {{1, "Auto", {0, 0, 1}}, {2, "1/60 Sek.", {1, 0, 60}}});
    SetRow(*d, 6, "Belichtungskorrektur", 44, 2, {{1, "-0.3", {255, 253}}, {2, "+-0.0", {0, 0}}, {3, "+0.3", {0, 3}}});
    SetRow(*d, 7, "ISO", 46, 1, {{1, "Auto", {0}}, {2, "50", {1}}, {3, "100", {2}}, {4, "160", {7}}, {5, "400", {3}}});
    // White balance with a gap, as on the QV-R41: the 7th item is choice 9.
    SetRow(*d, 8, "Weissabgleich", 47, 1,
           {{1, "Auto", {0}},
            {2, "Tag", {3}},
            {3, "Wolken", {6}},
            {4, "Schatten", {4}},
            {5, "L1", {2}},
            {6, "L2", {7}},
            {9, "Manuell", {5}}});
    // Flash: Soft Flash differs from On only in its linked byte.
    SetRow(*d, 9, "Blitzmodus", 48, 1,
           {{1, "Auto", {0}}, {2, "Aus", {1}}, {3, "Ein", {2}}, {4, "Soft Flash", {2}, 1}, {5, "Rote Augen", {4}}}, 60);
    SetRow(*d, 10, "", 50, 1, {{1, "Versteckt", {9}}});
    // Two rows sharing one offset: the higher row's byte stands.
    SetRow(*d, 11, "Schärfe", 52, 1, {{1, "0", {0x11}}, {2, "+1", {0x12}}});
    SetRow(*d, 12, "Kontrast", 52, 1, {{1, "0", {0x21}}, {2, "+1", {0x22}}});
    // Two choices with equal bytes: the lower one is what a file carries.
    SetRow(*d, 13, "Doppelt", 53, 1, {{1, "Erste", {7}}, {2, "Zweite", {7}}});
    return d;
}

// Model "EX-T2": other offsets and ISO labels, no row 13, row 14 beyond a short file.
inline std::unique_ptr<CameraDef> ModelT2() {
    auto d = std::make_unique<CameraDef>();
    d->ShortName = "T2";
    d->LongName = "Test T2";
    d->ModelName = "EX-T2";
    d->HeaderFile = "header\\headert2.dat";
    d->HeaderLength = 120;
    SetRow(*d, 0, "Fokus", 100, 1, {{1, "Auto", {3}}, {2, "Makro", {2}}, {3, "Unendlich", {5}}});
    SetRow(*d, 7, "ISO", 101, 1,
           {{1, "Auto", {0}}, {2, "80", {1}}, {3, "100", {2}}, {4, "160", {8}}, {5, "1600", {9}}});
    SetRow(*d, 10, "Farbe", 102, 1, {{1, "Aus", {0}}, {2, "Sepia", {1}}});
    SetRow(*d, 14, "Spät", 110, 1, {{1, "A", {0}}, {2, "B", {1}}});
    return d;
}

// Rows shaped like every real table's first rows: exposure mode at row 3 with its
// dependants aperture (4) and shutter speed (5, "1/60" at position 15), EV shift at 6.
inline std::unique_ptr<CameraDef> ModelWithExposure(bool german = true) {
    auto d = std::make_unique<CameraDef>();
    d->ShortName = "TX";
    d->ModelName = "EX-TX";
    d->HeaderLength = 64;
    SetRow(*d, 0, "Fokus", 40, 1, {{1, "Auto", {3}}, {2, "Makro", {2}}});
    SetRow(*d, 3, german ? "Belichtungsmodus" : "Exposure Mode", 41, 1,
           {{1, "Programm", {2}}, {2, "Blende", {3}}, {3, "Zeit", {4}}, {4, "Manuell", {1}}});
    SetRow(*d, 4, "Blende", 42, 1, {{1, "Auto", {16}}, {2, "2.6", {0}}, {3, "3.2", {1}}});
    for (int j = 1; j <= 20; ++j) {
        d->ChoiceLabel[5][j] = j == 1 ? "Auto" : j == 16 ? "1/60 Sek." : "t" + std::to_string(j);
        d->ChoiceByte[5][j][1] = static_cast<uint8_t>(j);
    }
    d->ParamName[5] = "Verschlußzeit";
    d->ParamOffset[5] = 43;
    d->ParamBytes[5] = 1;
    static const char* const ev[] = {"-2",   "-1.7", "-1.3", "-1",   "-0.7", "-0.3", "+-0.0",
                                     "+0.3", "+0.7", "+1.0", "+1.3", "+1.7", "+2.0"};
    for (int j = 1; j <= 13; ++j) d->ChoiceLabel[6][j] = ev[j - 1];
    d->ParamName[6] = german ? "Belichtungskorrektur" : "EV Shift";
    SetRow(*d, 7, "ISO", 46, 1, {{1, "Auto", {0}}, {2, "50", {1}}, {3, "100", {2}}});
    SetRow(*d, 10, "", 50, 1, {{1, "Versteckt", {9}}});
    return d;
}

inline RowPositions NoPositions() {
    RowPositions rows;
    rows.fill(-1);
    return rows;
}

}  // namespace lumeno::testdefs
