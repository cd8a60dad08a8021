#include "core/SetHeader.h"

#include <array>
#include <cassert>
#include <string>

#include "cameras/TableModules.h"

namespace lumeno {

namespace {

constexpr CameraHeaderRow kHeaderRows[kCameraCount] = {
    {1, "Ex P600", "Casio EXILIM Pro EX-P600", "EX-P600", "UP600", "header\\header600.dat", 434},
    {2, "Z30", "EXILIM Zoom Z30", "EX-Z30", "UEZ30", "header\\headerz30.dat", 434},
    {3, "Z40", "EXILIM Zoom Z40", "EX-Z40", "UEZ40", "header\\headerz40.dat", 434},
    {4, "Z50", "Casio EXILIM Zoom Z50", "EX-Z50", "UEZ50", "header\\headerz50.dat", 434},
    {5, "Z55", "Casio EXILIM Zoom Z55", "EX-Z55", "UEZ55", "header\\headerz55.dat", 434},
    {6, "Ex P700", "Casio EXILIM Pro EX-P700", "EX-P700", "UP700", "header\\header700.dat", 434},
    {7, "QV-R41", "Casio QV-R41", "QV-R41", "UQR41", "header\\headerr41.dat", 434},
    {8, "QV-R51", "Casio QV-R51", "QV-R51", "UQR51", "header\\headerr51.dat", 434},
    {9, "QV-R52", "Casio QV-R52", "QV-R52", "UQR52", "header\\headerr52.dat", 434},
    {10, "QV-R61", "Casio QV-R61", "QV-R61", "UQR61", "header\\headerr61.dat", 434},
    {11, "QV-R62", "Casio QV-R62", "QV-R62", "UQR62", "header\\headerr62.dat", 434},
    {12, "Z3", "EXILIM Zoom Z3", "EX-Z3", "UEXZ3", "header\\headerz3.dat", 434},
    {13, "Z4", "EXILIM Zoom Z4", "EX-Z4", "UEXZ4", "header\\headerz4.dat", 434},
    {14, "Z57", "Casio EXILIM Zoom Z57", "EX-Z57", "UEZ57", "header\\headerz57.dat", 434},
    {15, "EX-Z750", "Casio EXILIM Zoom EX-Z750", "EX-Z750", "UZ750", "header\\headerz750.dat", 434},
    {16, "S100", "Casio EXILIM Card S100", "EX-S100", "US100", "header\\headers100.dat", 434},
    {17, "S500", "Casio EXILIM Card S500", "EX-S500", "US500", "header\\headers500.dat", 770},
    {18, "S600", "Casio EXILIM Card S600", "EX-S600", "US600", "header\\headers600.dat", 770},
    {19, "Z500", "Casio EXILIM Zoom Z500", "EX-Z500", "UZ500", "header\\headerz500.dat", 770},
    {20, "Z110", "Casio EXILIM Zoom Z110", "EX-Z110", "UZ110", "header\\headerz110.dat", 770},
    {21, "Z120", "Casio EXILIM Zoom Z120", "EX-Z120", "UZ120", "header\\headerz120.dat", 770},
    {22, "Ex P505", "Casio EXILIM Pro EX-P505", "EX-P505", "UP505", "header\\headerp505.dat", 434},
    {23, "Z850", "Casio EXILIM Zoom Z850", "EX-Z850", "UZ850", "header\\headerz850.dat", 818},
    {24, "Z600", "Casio EXILIM Zoom Z600", "EX-Z600", "UZ600", "header\\headerz600.dat", 818},
    {25, "Z1000", "Casio EXILIM Zoom Z1000", "EX-Z1000", "U1000", "header\\headerz1000.dat", 818},
    {26, "Z5", "Casio EXILIM Zoom Z5", "EX-Z5", "UEXZ5", "header\\headerz5.dat", 818},
    {27, "Z60", "Casio EXILIM Zoom Z60", "EX-Z60", "UEZ60", "header\\headerz60.dat", 818},
    {28, "Z700", "Casio EXILIM Zoom Z700", "EX-Z700", "UZ700", "header\\headerz700.dat", 818},
    {29, "S770", "Casio EXILIM Zoom S770", "EX-S770", "US770", "header\\headers770.dat", 818},
    {30, "V7", "Casio EXILIM Hi-Zoom V7", "EX-V7", "UEXV7", "header\\headerv7.dat", 818},
    {31, "Z1050", "Casio EXILIM Zoom Z1050", "EX-Z1050", "U1050", "header\\headerz1050.dat", 818},
    {32, "Z70", "Casio EXILIM Zoom Z70", "EX-Z70", "UEZ70", "header\\headerz70.dat", 818},
    {33, "Z75", "Casio EXILIM Zoom Z75", "EX-Z75", "UEZ75", "header\\headerz75.dat", 818},
    {34, "Z1200", "Casio EXILIM Zoom Z1200", "EX-Z1200", "U1200", "header\\headerz1200.dat", 818},
    {35, "V8", "Casio EXILIM Hi-Zoom V8", "EX-V8", "UEXV8", "header\\headerv8.dat", 818},
    {36, "S10", "Casio EXILIM Card S10", "EX-S10", "US1K0", "header\\headers10.dat", 818},
    {37, "Z200", "Casio EXILIM Zoom Z200", "EX-Z200", "UZ200", "header\\headerz200.dat", 818},
    {38, "Z100", "Casio EXILIM Zoom Z100", "EX-Z100", "UZ100", "header\\headerz100.dat", 818},
    {39, "F1", "Casio EXILIM Hi-Speed F1", "EX-F1", "UEXF1", "header\\headerf1.dat", 818},
    {40, "Z150", "Casio EXILIM Zoom Z150", "EX-Z150", "UZ150", "header\\headerz150.dat", 818},
    {41, "Z1080", "Casio EXILIM Zoom Z1080", "EX-Z1080", "U1080", "header\\headerz1080.dat", 818},
    {42, "Z20", "Casio EXILIM Zoom Z20", "EX-Z20", "UEZ20", "header\\headerz20.dat", 818},
    {43, "FC100", "Casio EXILIM Hi-Speed FC100", "EX-FC100", "UC100", "header\\headerfc100.dat", 965},
    {44, "H10", "Casio EXILIM Hi-Zoom H10", "EX-H10", "UEH10", "header\\headerh10.dat", 965},
    {45, "FH20", "Casio EXILIM Hi-Speed FH20", "EX-FH20", "UFH20", "header\\headerfh20.dat", 965},
    {46, "FH100", "Casio EXILIM Hi-Speed FH100", "EX-FH100", "UH100", "header\\headerfh100.dat", 965},
    {47, "Z2000", "Casio EXILIM EX-Z2000", "EX-Z2000", "U2000", "header\\headerz2000.dat", 965},
    {48, "FH25", "Casio EXILIM Hi-Speed FH25", "EX-FH25", "UFH25", "header\\headerfh25.dat", 965},
    {49, "FS10", "Casio EXILIM Hi-Speed FS10", "EX-FS10", "UFS10", "header\\headerfs10.dat", 965},
    {50, "ZR10", "Casio EXILIM Hi-Speed ZR10", "EX-ZR10", "UZR10", "header\\headerzr10.dat", 965},
    {51, "ZR100", "Casio EXILIM Hi-Speed ZR100", "EX-ZR100", "UR100", "header\\headerzr100.dat", 965},
    {52, "ZR20", "Casio EXILIM Hi-Speed ZR20", "EX-ZR20", "UZR20", "header\\headerzr20.dat", 965},
    {53, "ZR200", "Casio EXILIM Hi-Speed ZR200", "EX-ZR200", "UR200", "header\\headerzr200.dat", 965},
    {54, "ZR1000", "Casio EXILIM Hi-Speed ZR1000", "EX-ZR1000", "UZR1K", "header\\headerzr1000.dat", 965},
    {55, "Z90", "Casio EXILIM Hi-Speed Z90", "EX-Z90", "UEZ90", "header\\headerz90.dat", 965},
    {56, "ZR300", "Casio EXILIM Hi-Speed ZR300", "EX-ZR300", "UR300", "header\\headerzr300.dat", 965},
    {57, "ZR700", "Casio EXILIM Hi-Speed ZR700", "EX-ZR700", "UR700", "header\\headerzr700.dat", 965},
    {58, "ZR800", "Casio EXILIM Hi-Speed ZR800", "EX-ZR800", "UR800", "header\\headerzr800.dat", 1206},
};

struct Dispatch {
    TableModule module;
    const char* name;
};

#define LUMENO_MODULE(m) Dispatch{&m, #m}

// Indexed by code - 1.
const std::array<Dispatch, kCameraCount> kDispatch = {
    LUMENO_MODULE(SetVariablesP600),     // 1
    LUMENO_MODULE(SetVariablesZ30),      // 2
    LUMENO_MODULE(SetVariablesZ30),      // 3
    LUMENO_MODULE(SetVariablesZ50),      // 4
    LUMENO_MODULE(SetVariablesZ50),      // 5
    LUMENO_MODULE(SetVariablesP700),     // 6
    LUMENO_MODULE(SetVariablesQV),       // 7
    LUMENO_MODULE(SetVariablesQV5x),     // 8
    LUMENO_MODULE(SetVariablesQV5x),     // 9
    LUMENO_MODULE(SetVariablesQV),       // 10
    LUMENO_MODULE(SetVariablesQV),       // 11
    LUMENO_MODULE(SetVariablesZ30),      // 12
    LUMENO_MODULE(SetVariablesZ30),      // 13
    LUMENO_MODULE(SetVariablesZ50),      // 14
    LUMENO_MODULE(SetVariablesZ750),     // 15
    LUMENO_MODULE(SetVariablesS100),     // 16
    LUMENO_MODULE(SetVariablesS500),     // 17
    LUMENO_MODULE(SetVariablesS500),     // 18
    LUMENO_MODULE(SetVariablesS500),     // 19
    LUMENO_MODULE(SetVariablesS500),     // 20
    LUMENO_MODULE(SetVariablesS500),     // 21
    LUMENO_MODULE(SetVariablesP505),     // 22
    LUMENO_MODULE(SetVariablesZ850),     // 23
    LUMENO_MODULE(SetVariablesZ600),     // 24
    LUMENO_MODULE(SetVariablesZ850),     // 25
    LUMENO_MODULE(SetVariablesZ5),       // 26
    LUMENO_MODULE(SetVariablesZ60),      // 27
    LUMENO_MODULE(SetVariablesZ700S770), // 28
    LUMENO_MODULE(SetVariablesZ700S770), // 29
    LUMENO_MODULE(SetVariablesV7),       // 30
    LUMENO_MODULE(SetVariablesS1050),    // 31
    LUMENO_MODULE(SetVariablesZ60),      // 32
    LUMENO_MODULE(SetVariablesZ60),      // 33
    LUMENO_MODULE(SetVariablesV8),       // 34
    LUMENO_MODULE(SetVariablesV8),       // 35
    LUMENO_MODULE(SetVariablesS10),      // 36
    LUMENO_MODULE(SetVariablesZ200),     // 37
    LUMENO_MODULE(SetVariablesZ200),     // 38
    LUMENO_MODULE(SetVariablesF1),       // 39
    LUMENO_MODULE(SetVariablesZ200),     // 40
    LUMENO_MODULE(SetVariablesZ1080),    // 41
    LUMENO_MODULE(SetVariablesZ1080),    // 42
    LUMENO_MODULE(SetVariablesFC100),    // 43
    LUMENO_MODULE(SetVariablesH10),      // 44
    LUMENO_MODULE(SetVariablesFH20),     // 45
    LUMENO_MODULE(SetVariablesFH100),    // 46
    LUMENO_MODULE(SetVariablesZ2000),    // 47
    LUMENO_MODULE(SetVariablesFH25),     // 48
    LUMENO_MODULE(SetVariablesFC100),    // 49
    LUMENO_MODULE(SetVariablesZR10),     // 50
    LUMENO_MODULE(SetVariablesZR100),    // 51
    LUMENO_MODULE(SetVariablesZR20),     // 52
    LUMENO_MODULE(SetVariablesZR200),    // 53
    LUMENO_MODULE(SetVariablesZR200),    // 54
    LUMENO_MODULE(SetVariablesZ2000),    // 55
    LUMENO_MODULE(SetVariablesZR200),    // 56
    LUMENO_MODULE(SetVariablesZR200),    // 57
    LUMENO_MODULE(SetVariablesZR800),    // 58
};

#undef LUMENO_MODULE

}  // namespace

const CameraHeaderRow* CameraHeaderRows() { return kHeaderRows; }

void FillCameraHeaders(CameraDefTable& defs) {
    for (const CameraHeaderRow& row : kHeaderRows) {
        CameraDef& d = defs[row.code];
        const std::string stem = row.fileStem;
        d.ShortName = row.shortName;
        d.LongName = row.longName;
        d.TypeCode = row.code;
        // Code 12's template carries its extension; every other one has none.
        d.FileTemplate = row.code == 12 ? "UEXZ3xxx.JPE" : stem + "xxx";
        d.FileFilter = stem + "*.jpe|" + stem + "*.jpe";
        d.ModelName = row.modelName;
        d.HeaderFile = row.headerFile;
        d.HeaderLength = row.headerLength;
    }
}

void SetCameraVariables(CameraDefTable& defs, std::string_view languageCode, int16_t code) {
    FillCameraHeaders(defs);
    if (code < 1 || code > kCameraCount) return;
    kDispatch[code - 1].module(defs[code], languageCode);
}

const char* TableModuleName(int16_t code) {
    if (code < 1 || code > kCameraCount) return "";
    return kDispatch[code - 1].name;
}

}  // namespace lumeno
