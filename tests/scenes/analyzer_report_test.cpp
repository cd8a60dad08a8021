#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/SetHeader.h"
#include "imaging/jpeg/JpegMarkers.h"
#include "scenes/AnalyzerReport.h"

namespace lumeno {
namespace {

constexpr int kP600 = 1, kP505 = 22, kS10 = 36, kZR800 = 58;

const CameraDef& Def(const char* lang, int code) {
    static auto de = std::make_unique<CameraDefTable>();
    static auto uk = std::make_unique<CameraDefTable>();
    CameraDefTable& defs = std::string(lang) == "de" ? *de : *uk;
    if (defs[static_cast<size_t>(code)].ParamName[0].empty())
        SetCameraVariables(defs, lang, static_cast<int16_t>(code));
    return defs[static_cast<size_t>(code)];
}

std::vector<uint8_t> Zeros(const CameraDef& def) {
    return std::vector<uint8_t>(static_cast<size_t>(def.HeaderLength), 0);
}

std::string Head(const CameraDef& def, const std::string& path) {
    return "\r\nHeader geladen: " + def.HeaderFile + "\r\nHeaderlänge: " + std::to_string(def.HeaderLength) + "\r\n" +
           path + "\r\n\r\nOffset, Header, Bestshot file, Parametername\r\n";
}

// The report's lines after the head, without their CR LF.
std::vector<std::string> BodyLines(const std::string& report, const CameraDef& def, const std::string& path) {
    const std::string head = Head(def, path);
    EXPECT_EQ(report.substr(0, head.size()), head);
    std::vector<std::string> lines;
    for (size_t at = head.size(); at < report.size();) {
        const size_t end = report.find("\r\n", at);
        EXPECT_NE(end, std::string::npos) << "every line ends with CR LF";
        if (end == std::string::npos) break;
        lines.push_back(report.substr(at, end - at));
        at = end + 2;
    }
    return lines;
}

std::vector<std::string> Lines(const CameraDef& def, const std::vector<uint8_t>& templ,
                               const std::vector<uint8_t>& file) {
    return BodyLines(AnalyzerReport(templ, file, "/pics/UP600001.jpe", def), def, "/pics/UP600001.jpe");
}

TEST(AnalyzerReport, IdenticalHeadersGiveTheHeadLinesOnly) {
    const CameraDef& def = Def("de", kP600);
    std::vector<uint8_t> templ = Zeros(def);
    templ[79] = 3;
    std::vector<uint8_t> file = templ;
    file.resize(5000, 0xAB);  // the picture stream beyond the header is not compared
    EXPECT_EQ(AnalyzerReport(templ, file, "/a b/x.jpe", def), Head(def, "/a b/x.jpe"));
}

TEST(AnalyzerReport, NamesTheRowAndTheFilesValueInTheCurrentLanguage) {
    for (const auto& [lang, expected] : {std::pair{"de", "79 , 0 , 3 , Weissabgleich: Tageslicht"},
                                         std::pair{"uk", "79 , 0 , 3 , Whitebalance: Daylight"}}) {
        const CameraDef& def = Def(lang, kP600);
        std::vector<uint8_t> file = Zeros(def);
        file[79] = 3;
        EXPECT_EQ(Lines(def, Zeros(def), file), std::vector<std::string>{expected}) << lang;
    }
}

TEST(AnalyzerReport, MultiByteValuesAreNamedOnTheLineOfTheirFirstByteOnly) {
    const CameraDef& def = Def("de", kP600);
    std::vector<uint8_t> file = Zeros(def);
    file[198] = 255;
    file[199] = 253;
    EXPECT_EQ(Lines(def, Zeros(def), file),
              (std::vector<std::string>{"198 , 0 , 255 , Belichtungskorrektur Byte 1: -0.3",
                                        "199 , 0 , 253 , Belichtungskorrektur Byte 2"}));
    file[198] = 0;
    file[199] = 3;  // +0.3: the first byte equals the template, so no value is named
    EXPECT_EQ(Lines(def, Zeros(def), file), std::vector<std::string>{"199 , 0 , 3 , Belichtungskorrektur Byte 2"});

    std::vector<uint8_t> templ = Zeros(def);
    templ[213] = 1;  // shutter speed "Auto" is 0 0 1
    file = templ;
    file[211] = 1;
    file[212] = 7;
    file[213] = 208;
    EXPECT_EQ(Lines(def, templ, file),
              (std::vector<std::string>{"211 , 0 , 1 , Verschlußzeit Byte 1: 1/2000 Sek.",
                                        "212 , 0 , 7 , Verschlußzeit Byte 2", "213 , 1 , 208 , Verschlußzeit Byte 3"}));
}

TEST(AnalyzerReport, ABytePastTheLastRowOrMatchingNoChoiceKeepsItsNumbers) {
    const CameraDef& def = Def("uk", kP600);
    std::vector<uint8_t> file = Zeros(def);
    file[79] = 200;  // no white balance choice has this byte
    file[0] = 0xFF;
    file[433] = 7;  // the last header byte
    EXPECT_EQ(Lines(def, Zeros(def), file),
              (std::vector<std::string>{"0 , 0 , 255", "79 , 0 , 200 , Whitebalance", "433 , 0 , 7"}));
}

struct SharedByteCase {
    const char* lang;
    int code;
    size_t offset;
    uint8_t value;
    std::vector<std::string> expected;
};

TEST(AnalyzerReport, RowsSharingAByteTakeTheLaterLabelAndNameEveryRowsValue) {
    const SharedByteCase cases[] = {
        // AF area (row 1) and ND filter (row 23) share 415.
        {"uk", kP505, 415, 1, {"415 , 0 , 1 , ND Filter: Spot: On"}},
        {"de", kP505, 415, 3, {"415 , 0 , 3 , ND Filter: Frei"}},
        // Flash assist (row 22) and AF assist light (row 24) share 391.
        {"de", kS10, 391, 1, {"391 , 0 , 1 , AF Hilfslicht: Aus: Ein"}},
        // The flash mode's linked byte meets focus location (row 14) at 379: only the row names it.
        {"uk", kZR800, 379, 2, {"379 , 0 , 2 , Focus Location: 3 Left - 1 up"}},
        // Flash choices that differ only in their linked byte both match the value byte.
        {"de", kS10, 67, 2, {"67 , 0 , 2 , Blitzmodus: Ein: Weicher Blitz"}},
        // A linked byte with no row of its own carries no label.
        {"uk", kS10, 403, 1, {"403 , 0 , 1"}},
    };
    for (const SharedByteCase& c : cases) {
        const CameraDef& def = Def(c.lang, c.code);
        std::vector<uint8_t> file = Zeros(def);
        file[c.offset] = c.value;
        EXPECT_EQ(BodyLines(AnalyzerReport(Zeros(def), file, "f.jpe", def), def, "f.jpe"), c.expected)
            << def.ModelName << " at " << c.offset;
    }
}

TEST(AnalyzerReport, ShortEmptyAndForeignFilesCompareAsZerosBeyondTheirEnd) {
    const CameraDef& def = Def("uk", kZR800);
    std::vector<uint8_t> templ(def.HeaderLength, 0);
    templ[0] = 0xFF;
    templ[1] = lumeno::jpeg::marker::SOI;
    templ[1205] = 9;
    // Empty file: every non-zero template byte differs.
    EXPECT_EQ(Lines(def, templ, {}), (std::vector<std::string>{"0 , 255 , 0", "1 , 216 , 0", "1205 , 9 , 0"}));
    // A PNG-like file of three bytes and a template shorter than the header length.
    const std::vector<uint8_t> png = {0x89, 'P', 'N'};
    const std::vector<uint8_t> shortTemplate = {0x89};
    EXPECT_EQ(Lines(def, shortTemplate, png), (std::vector<std::string>{"1 , 0 , 80", "2 , 0 , 78"}));

    // Every one of the 1206 header bytes is compared.
    const std::vector<uint8_t> ones(def.HeaderLength, 1);
    EXPECT_EQ(Lines(def, {}, ones).size(), 1206u);
}

TEST(AnalyzerReport, NoCameraGivesAnEmptyTableAndTheHeadLines) {
    const CameraDef none;
    EXPECT_TRUE(BuildAnalyzeTable(std::vector<uint8_t>{1, 2}, std::vector<uint8_t>{3, 4}, none).empty());
    EXPECT_EQ(AnalyzerReport({}, {}, "x", none), Head(none, "x"));
    EXPECT_EQ(AnalyzerHeaderLine(none), "Aktueller Header: ");
    EXPECT_EQ(AnalyzerHeaderLine(Def("de", kP600)), "Aktueller Header: header\\header600.dat");
}

TEST(AnalyzerReport, PictureHelpFollowsTheLanguage) {
    EXPECT_EQ(AnalyzerPictureHelp("de"),
              "\r\nKlicken Sie in die Box um eine Grafik für Ihre BestShot-Datei zu laden.\r\n");
    EXPECT_EQ(AnalyzerPictureHelp("uk"), "\r\nClick in this box to load the grapic for your BestShot file.\r\n\r\n");
    EXPECT_EQ(AnalyzerPictureHelp("UK"), "");
}

}  // namespace
}  // namespace lumeno
