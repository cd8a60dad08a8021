/*
 * Builds the Analyzer's comparison of a file with the header template. BuildAnalyzeTable lays both
 * byte streams side by side over the model's header length. It names each offset that a parameter
 * row's value bytes cover. AnalyzerReport keeps only the offsets whose bytes differ and turns each
 * one into a line through EntryLine. EntryLine adds the labels of the choices whose value bytes
 * the file holds from that offset on. The remaining functions give fixed texts for "de" and "uk"
 * and nothing for other languages.
 */
#include "scenes/AnalyzerReport.h"

#include <algorithm>

#include "scenes/BestshotFile.h"

namespace lumeno {

namespace {

constexpr const char* kCrLf = "\r\n";

// Value bytes a row takes: 1 to 3 in every table; anything else names nothing.
int ValueBytes(const CameraDef& def, int p) {
    // A count below 1 gives 0, and a count above kMaxValueByte is cut to kMaxValueByte.
    return def.ParamBytes[p] >= 1 ? std::min<int>(def.ParamBytes[p], kMaxValueByte) : 0;
}

// Whether the file's bytes from `offset` on are choice j's value bytes of row p.
bool FileHoldsChoice(const std::vector<AnalyzeEntry>& table, const CameraDef& def, int p, int j, size_t offset) {
    const int n = ValueBytes(def, p);
    // A row of no bytes, or one whose value runs past the table's end, holds no choice.
    if (n == 0 || offset + static_cast<size_t>(n) > table.size()) return false;
    // Choice bytes are numbered from 1. With n = 2 at offset 40, table[40] and table[41] are
    // compared with ChoiceByte[p][j][1] and ChoiceByte[p][j][2].
    for (int l = 1; l <= n; ++l)
        if (table[offset + static_cast<size_t>(l) - 1].FileByte != def.ChoiceByte[p][j][l]) return false;
    return true;
}

std::string EntryLine(const std::vector<AnalyzeEntry>& table, const CameraDef& def, size_t i) {
    const AnalyzeEntry& e = table[i];
    // The line starts with the offset, the template byte and the file byte in decimal, e.g. "12 ,
    // 0 , 5".
    std::string line = std::to_string(i) + " , " + std::to_string(e.TemplateByte) + " , " + std::to_string(e.FileByte);
    if (e.OffsetLabel.empty()) return line;
    line += " , " + e.OffsetLabel;
    // Every row whose value begins here names every choice the file holds, not just the first.
    for (int p = 0; p < kParamRows; ++p) {
        // Only a row whose first value byte is at i names choices; its later bytes carry just
        // their "Byte k" label.
        if (def.ParamName[p].empty() || def.ParamOffset[p] < 0 || static_cast<size_t>(def.ParamOffset[p]) != i)
            continue;
        for (int j = 1; j <= kMaxChoice; ++j)
            if (!def.ChoiceLabel[p][j].empty() && FileHoldsChoice(table, def, p, j, i))
                line += ": " + def.ChoiceLabel[p][j];
    }
    return line;
}

}  // namespace

std::vector<AnalyzeEntry> BuildAnalyzeTable(std::span<const uint8_t> headerTemplate, std::span<const uint8_t> file,
                                            const CameraDef& def) {
    // The table is as long as the header even when either input is shorter.
    std::vector<AnalyzeEntry> table(HeaderLengthOf(def));
    // Bytes beyond a shorter file stay 0.
    for (size_t i = 0; i < table.size() && i < headerTemplate.size(); ++i) table[i].TemplateByte = headerTemplate[i];
    for (size_t i = 0; i < table.size() && i < file.size(); ++i) table[i].FileByte = file[i];

    for (int p = 0; p < kParamRows; ++p) {
        if (def.ParamName[p].empty() || def.ParamOffset[p] < 0) continue;
        const int n = ValueBytes(def, p);
        for (int k = 1; k <= n; ++k) {
            const size_t offset = static_cast<size_t>(def.ParamOffset[p]) + static_cast<size_t>(k) - 1;
            // Offsets rise with k, so once one falls outside the table, the rest do too.
            if (offset >= table.size()) break;
            // A two-byte row named "Mode" labels its offsets "Mode Byte 1" and "Mode Byte 2"; a
            // one-byte row takes the bare name. A later row that covers the same offset overwrites
            // the label.
            table[offset].OffsetLabel = n == 1 ? def.ParamName[p] : def.ParamName[p] + " Byte " + std::to_string(k);
        }
    }
    return table;
}

std::string AnalyzerReport(std::span<const uint8_t> headerTemplate, std::span<const uint8_t> file,
                           const std::string& path, const CameraDef& def) {
    const std::vector<AnalyzeEntry> table = BuildAnalyzeTable(headerTemplate, file, def);
    std::string report;
    const auto line = [&](const std::string& text) { report += text + kCrLf; };
    line("");
    line("Header geladen: " + def.HeaderFile);
    line("Headerlänge: " + std::to_string(table.size()));
    line(path);
    line("");
    line("Offset, Header, Bestshot file, Parametername");
    for (size_t i = 0; i < table.size(); ++i)
        if (table[i].TemplateByte != table[i].FileByte) line(EntryLine(table, def, i));
    return report;
}

std::string AnalyzerHeaderLine(const CameraDef& def) { return "Aktueller Header: " + def.HeaderFile; }

std::string AnalyzerPictureHelp(std::string_view lang) {
    const std::string nl = kCrLf;
    if (lang == "de") return nl + "Klicken Sie in die Box um eine Grafik für Ihre BestShot-Datei zu laden." + nl;
    if (lang == "uk") return nl + "Click in this box to load the grapic for your BestShot file." + nl + nl;
    return {};
}

SceneMessage AnalyzerReadErrorMessage(std::string_view lang, AnalyzerUnreadable what, const std::string& path) {
    const std::string file = "\"" + path + "\"";
    const bool headerTemplate = what == AnalyzerUnreadable::Template;
    if (lang == "de")
        return {"Analyse nicht möglich", headerTemplate
                                             ? "Die Header-Vorlage " + file + " fehlt oder kann nicht gelesen werden."
                                             : "Die Datei " + file + " kann nicht gelesen werden."};
    if (lang == "uk")
        return {"Analysis not possible", headerTemplate
                                             ? "The header template " + file + " is missing or cannot be read."
                                             : "The file " + file + " cannot be read."};
    return {};
}

}  // namespace lumeno
