// Every camera model the program knows, one row each: what the main window lists, the
// id stored as "camtype", the type code that indexes CameraDefs, the parameter table
// that fills the code's record (with its module name, for tracing), and the header
// record. The catalogue, the header records, the dispatch and kCameraCount all come
// from this one table.
//
// Adding a model: add its row within its series, at its place in the model list, with
// the next free type code; a model with a table of its own also needs that table, in a
// gen*/ file, and its declaration below.
#pragma once

#include <cstdint>
#include <iterator>

namespace lumeno {

// This is only a declaration. The header takes just the addresses of the extern tables below,
// which an incomplete type allows. WriteCameraTable in CameraTable.cpp is what reads a table's
// rows and base.
struct CameraTable;  // cameras/CameraTable.h

// The parameter tables, one per table module.
// First generation (gen1/)
extern const CameraTable kP600Table, kZ30Table, kZ50Table, kP700Table, kQVTable, kQV5xTable, kS100Table, kP505Table;
// Second generation (gen2/)
extern const CameraTable kZ750Table, kS500Table, kZ850Table, kZ600Table, kZ5Table, kZ60Table, kZ700S770Table;
// Third generation (gen3/)
extern const CameraTable kV7Table, kS1050Table, kV8Table, kS10Table, kZ200Table, kF1Table, kZ1080Table;
// Fourth generation (gen4/)
extern const CameraTable kFC100Table, kH10Table, kFH20Table, kFH100Table, kZ2000Table, kFH25Table;
// Fifth generation (gen5/)
extern const CameraTable kZR10Table, kZR100Table, kZR20Table, kZR200Table, kZR800Table;

// Series in the order of the series list.
enum CameraSeriesId : int8_t { kProSeries, kZoomSeries, kHiZoomSeries, kHighSpeedSeries, kCardSeries, kQvSeries };

// One entry of the series list. kCameraSeries holds the six series in CameraSeriesId order, so a
// model's series value is also its index there: kZoomSeries, value 1, picks the Zoom entry.
struct CameraSeries {
    // Starts with two spaces, as every model text does. It is not a prefix of every model text:
    // the High-Speed models read "  Casio EXILIM EX-F1", not "  Casio EXILIM High-Speed ...".
    const char* text;     // "  Casio EXILIM Zoom"
    // Each of the numbers 1 to 6 is used once, but not in list order. Card, fifth in the list, has
    // logo 3, and Hi-Zoom, third, has logo 5, so the logo must be read from here and not from the
    // series' position.
    int16_t logo;         // 1-based index of the series logo
    // Shorter than the series name for two series: High-Speed passes "Speed" and the QV-R series
    // passes "QV". The other four pass their name as it stands in text.
    const char* keyword;  // argument of FillCameraTypeList: "Zoom"
};

// The position of each entry must equal its CameraSeriesId value. A new series therefore needs its
// enum value and its entry added at the same place in both lists.
inline constexpr CameraSeries kCameraSeries[] = {
    {"  Casio EXILIM Pro", 1, "Pro"},
    {"  Casio EXILIM Zoom", 2, "Zoom"},
    {"  Casio EXILIM Hi-Zoom", 5, "Hi-Zoom"},
    {"  Casio EXILIM High-Speed", 6, "Speed"},
    {"  Casio EXILIM Card", 3, "Card"},
    {"  Casio QV-R...", 4, "QV"},
};

// One model per row. A row is found by its type code through CameraModelOfType, not by its
// position: code 15 is the Z750, which stands at row 24 because rows follow the series grouping. A
// row's table and module go together, so models sharing a table also share the module name.
struct CameraModel {
    // Catalogue and dispatch
    int16_t cameraType;         // type code 1..kCameraCount, index into CameraDefs
    // Must match the group the row stands in, since kCameraModels is grouped by series in
    // CameraSeriesId order.
    CameraSeriesId series;
    // Starts with two spaces, like the series texts. By the field comments, it is cameraId, not
    // this text, that is stored as "camtype".
    const char* text;           // "  Casio EXILIM Zoom Z750", as the model list shows it
    // Not spelled like modelName. Pro and High-Speed ids use "EX" and a space ("EX P505" against
    // "EX-P505"). Zoom, Hi-Zoom and Card ids drop the prefix ("Z750" against "EX-Z750"). QV ids
    // keep their hyphen ("QV-R41").
    const char* cameraId;       // "Z750", stored as "camtype"
    // Several rows may point at one table. Z3, Z4, Z30 and Z40 (codes 12, 13, 2 and 3) all use
    // kZ30Table, so each of those codes gets its CameraDefs record from the same rows, written by
    // WriteCameraTable with the table's base added to every offset.
    const CameraTable* table;   // the parameter table that fills this code's record
    // In every row this is "SetVariables" followed by the table's own name part. Rows sharing a
    // table therefore share the name: Z110, Z120, Z500, S500 and S600 all use kS500Table and
    // "SetVariablesS500".
    const char* module;         // name of the table module: "SetVariablesZ750"
    // Header record
    const char* shortName;
    // Free text that need not match the list. The Z3, Z4, Z30 and Z40 long names omit "Casio", the
    // Z90 is listed under Zoom but named "Hi-Speed", and the S770 is in the Card series but named
    // "Zoom".
    const char* longName;
    // "EX-" plus the model for EXILIM rows and the bare model for QV rows, e.g. "EX-Z750" and
    // "QV-R41". Among the Zoom rows only the Z750's short name carries that same "EX-" form; the
    // others use the bare model.
    const char* modelName;      // the id a BEST SHOT file carries at offset 30
    // The static_assert in CameraModels.cpp checks this shape at compile time: at least eight
    // characters with "xxx" at positions 5 to 7. "UEXZ3xxx.JPE" passes with stem "UEXZ3". Stems
    // are not derived from the id: the ZR1000 uses "UZR1K" and the S10 "US1K0".
    const char* fileTemplate;   // proposed file name: five-character stem + "xxx" (Z3 adds ".JPE");
                                // the file filter uses the stem
    const char* headerFile;     // relative to the program folder, backslash as given
    // The lengths used here are 434, 770, 818, 965 and 1206. Rows that share a parameter table
    // also share a length: all four kZ30Table models have 434, and all four kZR200Table models
    // have 965.
    int16_t headerLength;
};

// Grouped by series in series order, each series in the order of its model list.
inline constexpr CameraModel kCameraModels[] = {
    {22, kProSeries, "  Casio EXILIM Pro EX-P505", "EX P505", &kP505Table, "SetVariablesP505",
     "Ex P505", "Casio EXILIM Pro EX-P505", "EX-P505", "UP505xxx", "header\\headerp505.dat", 434},
    {1, kProSeries, "  Casio EXILIM Pro EX-P600", "EX P600", &kP600Table, "SetVariablesP600",
     "Ex P600", "Casio EXILIM Pro EX-P600", "EX-P600", "UP600xxx", "header\\header600.dat", 434},
    {6, kProSeries, "  Casio EXILIM Pro EX-P700", "EX P700", &kP700Table, "SetVariablesP700",
     "Ex P700", "Casio EXILIM Pro EX-P700", "EX-P700", "UP700xxx", "header\\header700.dat", 434},

    {12, kZoomSeries, "  Casio EXILIM Zoom Z3", "Z3", &kZ30Table, "SetVariablesZ30",
     "Z3", "EXILIM Zoom Z3", "EX-Z3", "UEXZ3xxx.JPE", "header\\headerz3.dat", 434},
    {13, kZoomSeries, "  Casio EXILIM Zoom Z4", "Z4", &kZ30Table, "SetVariablesZ30",
     "Z4", "EXILIM Zoom Z4", "EX-Z4", "UEXZ4xxx", "header\\headerz4.dat", 434},
    {26, kZoomSeries, "  Casio EXILIM Zoom Z5", "Z5", &kZ5Table, "SetVariablesZ5",
     "Z5", "Casio EXILIM Zoom Z5", "EX-Z5", "UEXZ5xxx", "header\\headerz5.dat", 818},
    {42, kZoomSeries, "  Casio EXILIM Zoom Z20", "Z20", &kZ1080Table, "SetVariablesZ1080",
     "Z20", "Casio EXILIM Zoom Z20", "EX-Z20", "UEZ20xxx", "header\\headerz20.dat", 818},
    {2, kZoomSeries, "  Casio EXILIM Zoom Z30", "Z30", &kZ30Table, "SetVariablesZ30",
     "Z30", "EXILIM Zoom Z30", "EX-Z30", "UEZ30xxx", "header\\headerz30.dat", 434},
    {3, kZoomSeries, "  Casio EXILIM Zoom Z40", "Z40", &kZ30Table, "SetVariablesZ30",
     "Z40", "EXILIM Zoom Z40", "EX-Z40", "UEZ40xxx", "header\\headerz40.dat", 434},
    {4, kZoomSeries, "  Casio EXILIM Zoom Z50", "Z50", &kZ50Table, "SetVariablesZ50",
     "Z50", "Casio EXILIM Zoom Z50", "EX-Z50", "UEZ50xxx", "header\\headerz50.dat", 434},
    {5, kZoomSeries, "  Casio EXILIM Zoom Z55", "Z55", &kZ50Table, "SetVariablesZ50",
     "Z55", "Casio EXILIM Zoom Z55", "EX-Z55", "UEZ55xxx", "header\\headerz55.dat", 434},
    {14, kZoomSeries, "  Casio EXILIM Zoom Z57", "Z57", &kZ50Table, "SetVariablesZ50",
     "Z57", "Casio EXILIM Zoom Z57", "EX-Z57", "UEZ57xxx", "header\\headerz57.dat", 434},
    {27, kZoomSeries, "  Casio EXILIM Zoom Z60", "Z60", &kZ60Table, "SetVariablesZ60",
     "Z60", "Casio EXILIM Zoom Z60", "EX-Z60", "UEZ60xxx", "header\\headerz60.dat", 818},
    {32, kZoomSeries, "  Casio EXILIM Zoom Z70", "Z70", &kZ60Table, "SetVariablesZ60",
     "Z70", "Casio EXILIM Zoom Z70", "EX-Z70", "UEZ70xxx", "header\\headerz70.dat", 818},
    {33, kZoomSeries, "  Casio EXILIM Zoom Z75", "Z75", &kZ60Table, "SetVariablesZ60",
     "Z75", "Casio EXILIM Zoom Z75", "EX-Z75", "UEZ75xxx", "header\\headerz75.dat", 818},
    {55, kZoomSeries, "  Casio EXILIM Zoom Z90", "Z90", &kZ2000Table, "SetVariablesZ2000",
     "Z90", "Casio EXILIM Hi-Speed Z90", "EX-Z90", "UEZ90xxx", "header\\headerz90.dat", 965},
    {38, kZoomSeries, "  Casio EXILIM Zoom Z100", "Z100", &kZ200Table, "SetVariablesZ200",
     "Z100", "Casio EXILIM Zoom Z100", "EX-Z100", "UZ100xxx", "header\\headerz100.dat", 818},
    {20, kZoomSeries, "  Casio EXILIM Zoom Z110", "Z110", &kS500Table, "SetVariablesS500",
     "Z110", "Casio EXILIM Zoom Z110", "EX-Z110", "UZ110xxx", "header\\headerz110.dat", 770},
    {21, kZoomSeries, "  Casio EXILIM Zoom Z120", "Z120", &kS500Table, "SetVariablesS500",
     "Z120", "Casio EXILIM Zoom Z120", "EX-Z120", "UZ120xxx", "header\\headerz120.dat", 770},
    {40, kZoomSeries, "  Casio EXILIM Zoom Z150", "Z150", &kZ200Table, "SetVariablesZ200",
     "Z150", "Casio EXILIM Zoom Z150", "EX-Z150", "UZ150xxx", "header\\headerz150.dat", 818},
    {37, kZoomSeries, "  Casio EXILIM Zoom Z200", "Z200", &kZ200Table, "SetVariablesZ200",
     "Z200", "Casio EXILIM Zoom Z200", "EX-Z200", "UZ200xxx", "header\\headerz200.dat", 818},
    {19, kZoomSeries, "  Casio EXILIM Zoom Z500", "Z500", &kS500Table, "SetVariablesS500",
     "Z500", "Casio EXILIM Zoom Z500", "EX-Z500", "UZ500xxx", "header\\headerz500.dat", 770},
    {24, kZoomSeries, "  Casio EXILIM Zoom Z600", "Z600", &kZ600Table, "SetVariablesZ600",
     "Z600", "Casio EXILIM Zoom Z600", "EX-Z600", "UZ600xxx", "header\\headerz600.dat", 818},
    {28, kZoomSeries, "  Casio EXILIM Zoom Z700", "Z700", &kZ700S770Table, "SetVariablesZ700S770",
     "Z700", "Casio EXILIM Zoom Z700", "EX-Z700", "UZ700xxx", "header\\headerz700.dat", 818},
    {15, kZoomSeries, "  Casio EXILIM Zoom Z750", "Z750", &kZ750Table, "SetVariablesZ750",
     "EX-Z750", "Casio EXILIM Zoom EX-Z750", "EX-Z750", "UZ750xxx", "header\\headerz750.dat", 434},
    {23, kZoomSeries, "  Casio EXILIM Zoom Z850", "Z850", &kZ850Table, "SetVariablesZ850",
     "Z850", "Casio EXILIM Zoom Z850", "EX-Z850", "UZ850xxx", "header\\headerz850.dat", 818},
    {25, kZoomSeries, "  Casio EXILIM Zoom Z1000", "Z1000", &kZ850Table, "SetVariablesZ850",
     "Z1000", "Casio EXILIM Zoom Z1000", "EX-Z1000", "U1000xxx", "header\\headerz1000.dat", 818},
    {31, kZoomSeries, "  Casio EXILIM Zoom Z1050", "Z1050", &kS1050Table, "SetVariablesS1050",
     "Z1050", "Casio EXILIM Zoom Z1050", "EX-Z1050", "U1050xxx", "header\\headerz1050.dat", 818},
    {41, kZoomSeries, "  Casio EXILIM Zoom Z1080", "Z1080", &kZ1080Table, "SetVariablesZ1080",
     "Z1080", "Casio EXILIM Zoom Z1080", "EX-Z1080", "U1080xxx", "header\\headerz1080.dat", 818},
    {34, kZoomSeries, "  Casio EXILIM Zoom Z1200", "Z1200", &kV8Table, "SetVariablesV8",
     "Z1200", "Casio EXILIM Zoom Z1200", "EX-Z1200", "U1200xxx", "header\\headerz1200.dat", 818},
    {47, kZoomSeries, "  Casio EXILIM Zoom Z2000", "Z2000", &kZ2000Table, "SetVariablesZ2000",
     "Z2000", "Casio EXILIM EX-Z2000", "EX-Z2000", "U2000xxx", "header\\headerz2000.dat", 965},

    {30, kHiZoomSeries, "  Casio EXILIM Hi-Zoom V7", "V7", &kV7Table, "SetVariablesV7",
     "V7", "Casio EXILIM Hi-Zoom V7", "EX-V7", "UEXV7xxx", "header\\headerv7.dat", 818},
    {35, kHiZoomSeries, "  Casio EXILIM Hi-Zoom V8", "V8", &kV8Table, "SetVariablesV8",
     "V8", "Casio EXILIM Hi-Zoom V8", "EX-V8", "UEXV8xxx", "header\\headerv8.dat", 818},
    {44, kHiZoomSeries, "  Casio EXILIM Hi-Zoom H10", "H10", &kH10Table, "SetVariablesH10",
     "H10", "Casio EXILIM Hi-Zoom H10", "EX-H10", "UEH10xxx", "header\\headerh10.dat", 965},

    {39, kHighSpeedSeries, "  Casio EXILIM EX-F1", "EX F1", &kF1Table, "SetVariablesF1",
     "F1", "Casio EXILIM Hi-Speed F1", "EX-F1", "UEXF1xxx", "header\\headerf1.dat", 818},
    {43, kHighSpeedSeries, "  Casio EXILIM EX-FC100", "EX FC100", &kFC100Table, "SetVariablesFC100",
     "FC100", "Casio EXILIM Hi-Speed FC100", "EX-FC100", "UC100xxx", "header\\headerfc100.dat", 965},
    {45, kHighSpeedSeries, "  Casio EXILIM EX-FH20", "EX FH20", &kFH20Table, "SetVariablesFH20",
     "FH20", "Casio EXILIM Hi-Speed FH20", "EX-FH20", "UFH20xxx", "header\\headerfh20.dat", 965},
    {48, kHighSpeedSeries, "  Casio EXILIM EX-FH25", "EX FH25", &kFH25Table, "SetVariablesFH25",
     "FH25", "Casio EXILIM Hi-Speed FH25", "EX-FH25", "UFH25xxx", "header\\headerfh25.dat", 965},
    {46, kHighSpeedSeries, "  Casio EXILIM EX-FH100", "EX FH100", &kFH100Table, "SetVariablesFH100",
     "FH100", "Casio EXILIM Hi-Speed FH100", "EX-FH100", "UH100xxx", "header\\headerfh100.dat", 965},
    {49, kHighSpeedSeries, "  Casio EXILIM EX-FS10", "EX FS10", &kFC100Table, "SetVariablesFC100",
     "FS10", "Casio EXILIM Hi-Speed FS10", "EX-FS10", "UFS10xxx", "header\\headerfs10.dat", 965},
    {50, kHighSpeedSeries, "  Casio EXILIM EX-ZR10", "EX ZR10", &kZR10Table, "SetVariablesZR10",
     "ZR10", "Casio EXILIM Hi-Speed ZR10", "EX-ZR10", "UZR10xxx", "header\\headerzr10.dat", 965},
    {52, kHighSpeedSeries, "  Casio EXILIM EX-ZR20", "EX ZR20", &kZR20Table, "SetVariablesZR20",
     "ZR20", "Casio EXILIM Hi-Speed ZR20", "EX-ZR20", "UZR20xxx", "header\\headerzr20.dat", 965},
    {51, kHighSpeedSeries, "  Casio EXILIM EX-ZR100", "EX ZR100", &kZR100Table, "SetVariablesZR100",
     "ZR100", "Casio EXILIM Hi-Speed ZR100", "EX-ZR100", "UR100xxx", "header\\headerzr100.dat", 965},
    {53, kHighSpeedSeries, "  Casio EXILIM EX-ZR200", "EX ZR200", &kZR200Table, "SetVariablesZR200",
     "ZR200", "Casio EXILIM Hi-Speed ZR200", "EX-ZR200", "UR200xxx", "header\\headerzr200.dat", 965},
    {56, kHighSpeedSeries, "  Casio EXILIM EX-ZR300", "EX ZR300", &kZR200Table, "SetVariablesZR200",
     "ZR300", "Casio EXILIM Hi-Speed ZR300", "EX-ZR300", "UR300xxx", "header\\headerzr300.dat", 965},
    {57, kHighSpeedSeries, "  Casio EXILIM EX-ZR700", "EX ZR700", &kZR200Table, "SetVariablesZR200",
     "ZR700", "Casio EXILIM Hi-Speed ZR700", "EX-ZR700", "UR700xxx", "header\\headerzr700.dat", 965},
    {58, kHighSpeedSeries, "  Casio EXILIM EX-ZR800", "EX ZR800", &kZR800Table, "SetVariablesZR800",
     "ZR800", "Casio EXILIM Hi-Speed ZR800", "EX-ZR800", "UR800xxx", "header\\headerzr800.dat", 1206},
    {54, kHighSpeedSeries, "  Casio EXILIM EX-ZR1000", "EX ZR1000", &kZR200Table, "SetVariablesZR200",
     "ZR1000", "Casio EXILIM Hi-Speed ZR1000", "EX-ZR1000", "UZR1Kxxx", "header\\headerzr1000.dat", 965},

    {36, kCardSeries, "  Casio EXILIM Card S10", "S10", &kS10Table, "SetVariablesS10",
     "S10", "Casio EXILIM Card S10", "EX-S10", "US1K0xxx", "header\\headers10.dat", 818},
    {16, kCardSeries, "  Casio EXILIM Card S100", "S100", &kS100Table, "SetVariablesS100",
     "S100", "Casio EXILIM Card S100", "EX-S100", "US100xxx", "header\\headers100.dat", 434},
    {17, kCardSeries, "  Casio EXILIM Card S500", "S500", &kS500Table, "SetVariablesS500",
     "S500", "Casio EXILIM Card S500", "EX-S500", "US500xxx", "header\\headers500.dat", 770},
    {18, kCardSeries, "  Casio EXILIM Card S600", "S600", &kS500Table, "SetVariablesS500",
     "S600", "Casio EXILIM Card S600", "EX-S600", "US600xxx", "header\\headers600.dat", 770},
    {29, kCardSeries, "  Casio EXILIM Card S770", "S770", &kZ700S770Table, "SetVariablesZ700S770",
     "S770", "Casio EXILIM Zoom S770", "EX-S770", "US770xxx", "header\\headers770.dat", 818},

    {7, kQvSeries, "  Casio QV-R41", "QV-R41", &kQVTable, "SetVariablesQV",
     "QV-R41", "Casio QV-R41", "QV-R41", "UQR41xxx", "header\\headerr41.dat", 434},
    {8, kQvSeries, "  Casio QV-R51", "QV-R51", &kQV5xTable, "SetVariablesQV5x",
     "QV-R51", "Casio QV-R51", "QV-R51", "UQR51xxx", "header\\headerr51.dat", 434},
    {9, kQvSeries, "  Casio QV-R52", "QV-R52", &kQV5xTable, "SetVariablesQV5x",
     "QV-R52", "Casio QV-R52", "QV-R52", "UQR52xxx", "header\\headerr52.dat", 434},
    {10, kQvSeries, "  Casio QV-R61", "QV-R61", &kQVTable, "SetVariablesQV",
     "QV-R61", "Casio QV-R61", "QV-R61", "UQR61xxx", "header\\headerr61.dat", 434},
    {11, kQvSeries, "  Casio QV-R62", "QV-R62", &kQVTable, "SetVariablesQV",
     "QV-R62", "Casio QV-R62", "QV-R62", "UQR62xxx", "header\\headerr62.dat", 434},
};

inline constexpr int kCameraCount = static_cast<int>(std::size(kCameraModels));

// The model with type code `code`; nullptr outside 1..kCameraCount.
const CameraModel* CameraModelOfType(int code);

}  // namespace lumeno
