// The Analyzer's report: a file compared byte by byte with the model's header
// template over the model's header length, each differing byte named by the row it
// belongs to and the choices whose value the file holds there. The report's fixed
// texts are German in both languages; names and labels are the table's.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/CameraDef.h"
#include "scenes/SceneTexts.h"

namespace lumeno {

// One header offset: both bytes (0 where a file is shorter) and the name of the
// parameter byte there ("" when no row covers it; linked bytes carry no name).
struct AnalyzeEntry {
    uint8_t TemplateByte = 0;
    uint8_t FileByte = 0;
    std::string OffsetLabel;
};

// HeaderLength entries; a later row that covers an offset names it.
std::vector<AnalyzeEntry> BuildAnalyzeTable(std::span<const uint8_t> headerTemplate, std::span<const uint8_t> file,
                                            const CameraDef& def);

// The whole report, every line ended by CR LF: the head lines, the column heading,
// then one line per differing offset in ascending order.
std::string AnalyzerReport(std::span<const uint8_t> headerTemplate, std::span<const uint8_t> file,
                           const std::string& path, const CameraDef& def);

// What the report box shows when the window opens.
std::string AnalyzerHeaderLine(const CameraDef& def);

// Help text of the picture frame; empty for a language other than "de" and "uk".
std::string AnalyzerPictureHelp(std::string_view lang);

// The header template or the chosen file cannot be read: nothing to compare.
enum class AnalyzerUnreadable { Template, File };
SceneMessage AnalyzerReadErrorMessage(std::string_view lang, AnalyzerUnreadable what, const std::string& path);

}  // namespace lumeno
