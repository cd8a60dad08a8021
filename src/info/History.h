// The version history shown by the help menu, newest release first.
#pragma once

#include <span>
#include <string>
#include <string_view>

namespace lumeno {

struct HistoryEntry {
    const char* version;              // "2.9.13"
    const char* date;                 // "30.10.13", or a word for a release never published
    const char* de;                   // German text, one line
    const char* uk;                   // English text, one line
    const char* dateUk = nullptr;     // when the English date differs
    const char* versionUk = nullptr;  // when the English head names another version
    const char* joiner = " - ";       // " < " for the bound of the unpublished test versions
};

// Every entry, newest first (for tests).
std::span<const HistoryEntry> HistoryEntries();

// "date - version: text", with a blank before the colon when the revision has one digit.
std::string HistoryLine(const HistoryEntry& entry, std::string_view languageCode);

// Every entry's line in `languageCode`, one empty line between two entries (CR LF
// twice); empty for a language other than "de" and "uk".
std::string HistoryText(std::string_view languageCode);

}  // namespace lumeno
