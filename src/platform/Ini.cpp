// The INI layer: each call reads the whole file, and a write replaces it in one
// step through the safe writer, so a failed write leaves the file as it was.
#include "platform/Ini.h"

#include <QFile>
#include <QString>
#include <algorithm>
#include <limits>
#include <vector>

#include "platform/SafeWrite.h"
#include "platform/TextEncoding.h"

namespace lumeno {
namespace {

// Only ASCII letters A–Z are folded on the fast path. Any other byte is compared exactly there. So
// "Audio" matches "AUDIO" without building QStrings, while names with non-ASCII characters go
// through the toolkit's case-insensitive comparison.
constexpr size_t kMaxValueChars = 1023;  // what a 1024-character buffer holds besides its end mark
constexpr std::string_view kUtf8Bom = "\xEF\xBB\xBF";

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r'; }

std::string_view Trim(std::string_view s) {
    while (!s.empty() && IsBlank(s.front())) s.remove_prefix(1);
    while (!s.empty() && IsBlank(s.back())) s.remove_suffix(1);
    return s;
}

bool IsAscii(std::string_view s) {
    return std::all_of(s.begin(), s.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

bool SameName(std::string_view a, std::string_view b) {
    if (IsAscii(a) && IsAscii(b)) {
        const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c; };
        return a.size() == b.size() &&
               std::equal(a.begin(), a.end(), b.begin(), [&](char x, char y) { return lower(x) == lower(y); });
    }
    return QString::fromUtf8(a.data(), static_cast<qsizetype>(a.size()))
               .compare(QString::fromUtf8(b.data(), static_cast<qsizetype>(b.size())), Qt::CaseInsensitive) == 0;
}

// The kind is fixed once, by MakeLine, from the trimmed text. A line starting with "[" is a
// section even if it also holds "=", so "[a]=b" is a section named "a". The name is worked out
// again on each call to name().
struct Line {
    enum class Kind { Other, Section, Key };
    std::string text;  // the line as in the file, without its line end
    Kind kind = Kind::Other;
    std::string_view name() const {
        const std::string_view t = Trim(text);
        if (kind == Kind::Section) {
            const size_t close = t.find(']');
            // The section name is the trimmed text between "[" and the first "]": "[ Video ]"
            // gives "Video". With no "]", the rest of the line after "[" is taken.
            return Trim(t.substr(1, close == std::string_view::npos ? std::string_view::npos : close - 1));
        }
        return Trim(t.substr(0, t.find('=')));
    }
    // Only called for Key lines, which always contain "=". For "  Width = 640" the name is "Width"
    // and the value is "640".
    std::string_view value() const { return Trim(std::string_view(text).substr(text.find('=') + 1)); }
};

Line MakeLine(std::string text) {
    Line line{std::move(text)};
    const std::string_view t = Trim(line.text);
    if (!t.empty() && t.front() == '[')
        line.kind = Line::Kind::Section;
    else if (t.find('=') != std::string_view::npos)
        line.kind = Line::Kind::Key;
    return line;
}

struct Document {
    bool bom = false;
    std::string eol = "\r\n";
    std::vector<Line> lines;

    static Document Parse(std::string_view bytes) {
        Document doc;
        // The byte order mark is stripped before conversion and remembered, so Serialize writes it
        // back.
        if (bytes.substr(0, kUtf8Bom.size()) == kUtf8Bom) {
            doc.bom = true;
            bytes.remove_prefix(kUtf8Bom.size());
        }
        const std::string text = Utf8FromUtf8OrCp1252(bytes);
        const size_t firstLf = text.find('\n');
        // The line end follows the first LF. If that LF has a CR before it, the end stays "\r\n";
        // otherwise it is "\n". A text with no LF at all keeps "\r\n". Every line is written back
        // with this one end, so mixed ends are made uniform.
        if (firstLf != std::string::npos && (firstLf == 0 || text[firstLf - 1] != '\r')) doc.eol = "\n";
        size_t start = 0;
        // A trailing LF makes no empty last line, because start then equals the size. "a\n\nb"
        // gives the lines "a", "" and "b".
        while (start < text.size()) {
            size_t end = text.find('\n', start);
            if (end == std::string::npos) end = text.size();
            std::string_view raw(text.data() + start, end - start);
            if (!raw.empty() && raw.back() == '\r') raw.remove_suffix(1);
            doc.lines.push_back(MakeLine(std::string(raw)));
            start = end + 1;
        }
        return doc;
    }

    std::string Serialize() const {
        std::string out = bom ? std::string(kUtf8Bom) : std::string();
        // Every line, the last one too, gets the chosen end, so a file without a final line end
        // gains one on its first write.
        for (const Line& line : lines) out += line.text + eol;
        return out;
    }

    // [first, last) line range of the section's body, or nullopt when absent.
    std::optional<std::pair<size_t, size_t>> FindSection(std::string_view section) const {
        for (size_t i = 0; i < lines.size(); ++i) {
            // Only the first section with a matching name is used. Its body runs to the next
            // section header or to the end of the file, so a later section of the same name is
            // never read or written.
            if (lines[i].kind != Line::Kind::Section || !SameName(lines[i].name(), section)) continue;
            size_t end = i + 1;
            while (end < lines.size() && lines[end].kind != Line::Kind::Section) ++end;
            return std::make_pair(i + 1, end);
        }
        return std::nullopt;
    }

    std::optional<size_t> FindKey(std::pair<size_t, size_t> range, std::string_view key) const {
        for (size_t i = range.first; i < range.second; ++i)
            if (lines[i].kind == Line::Kind::Key && SameName(lines[i].name(), key)) return i;
        return std::nullopt;
    }
};

enum class Load { Missing, Failed, Ok };

Load LoadFile(const std::string& file, std::string& bytes) {
    QFile f(QString::fromStdString(file));
    // A missing file is told apart from an unreadable one. A write may create the first, but it
    // must not replace the second with a nearly empty document.
    if (!f.exists()) return Load::Missing;
    if (!f.open(QIODevice::ReadOnly)) return Load::Failed;
    const QByteArray data = f.readAll();
    // readAll gives no failure of its own, so a read cut off midway is caught here.
    if (f.error() != QFileDevice::NoError) return Load::Failed;
    bytes.assign(data.constData(), static_cast<size_t>(data.size()));
    return Load::Ok;
}

// Names that would change the file's structure if written cannot be stored.
bool IsStorableName(std::string_view name, bool isKey) {
    if (name.find_first_of("\r\n") != std::string_view::npos) return false;
    // A key holding "=" would be split at that "=" when read back, and one starting with "[" would
    // read back as a section. A "]" in a section name would end the name early. An empty key
    // passes.
    if (isKey) return name.find('=') == std::string_view::npos && (name.empty() || name.front() != '[');
    return name.find(']') == std::string_view::npos;
}

}  // namespace

std::string ReadIniFile(const std::string& file, std::string_view section, std::string_view key) {
    std::string bytes;
    // Both a missing file and an unreadable one read as kIniUnknown, the same text as a stored
    // value "unknown".
    if (LoadFile(file, bytes) != Load::Ok) return kIniUnknown;
    const Document doc = Document::Parse(bytes);
    const auto range = doc.FindSection(Trim(section));
    if (!range) return kIniUnknown;
    const auto at = doc.FindKey(*range, Trim(key));
    if (!at) return kIniUnknown;
    return std::string(Utf8Prefix(doc.lines[*at].value(), kMaxValueChars));
}

namespace {

// Sets (or, for std::nullopt, removes) one key in the document; true when it changed.
bool ApplyValue(Document& doc, std::string_view section, std::string_view key, std::optional<std::string_view> value) {
    const auto range = doc.FindSection(section);
    if (!value) {
        if (!range) return false;
        const auto first = doc.lines.begin() + static_cast<std::ptrdiff_t>(range->first);
        const auto last = doc.lines.begin() + static_cast<std::ptrdiff_t>(range->second);
        // Every matching key in the section is removed, duplicates included. The other lines keep
        // their order.
        const auto kept = std::remove_if(
            first, last, [&](const Line& l) { return l.kind == Line::Kind::Key && SameName(l.name(), key); });
        // Removing an absent key reports no change, so no write follows.
        if (kept == last) return false;
        doc.lines.erase(kept, last);
        return true;
    }

    // A line break inside a value would split it into lines of their own.
    std::string text(*value);
    std::replace_if(
        text.begin(), text.end(), [](char c) { return c == '\r' || c == '\n'; }, ' ');

    if (!range) {
        // A new section goes at the end of the file with no blank line before it.
        doc.lines.push_back(MakeLine("[" + std::string(section) + "]"));
        doc.lines.push_back(MakeLine(std::string(key) + "=" + text));
    } else if (const auto at = doc.FindKey(*range, key)) {
        Line& line = doc.lines[*at];
        // Everything up to and including "=" is kept, and the value replaces the rest. "Width =
        // 640" set to "800" becomes "Width =800".
        line.text = line.text.substr(0, line.text.find('=') + 1) + text;
    } else {
        // Append after the section's last non-blank line, before any blank lines that part it
        // from the next section.
        size_t insertAt = range->first;
        // With the header at 0, "a=1" at 1, "" at 2 and the next section at 3, the range is [1,
        // 3). insertAt ends at 2, so the new key comes before the blank line.
        for (size_t i = range->first; i < range->second; ++i)
            if (!Trim(doc.lines[i].text).empty()) insertAt = i + 1;
        doc.lines.insert(doc.lines.begin() + static_cast<std::ptrdiff_t>(insertAt),
                         MakeLine(std::string(key) + "=" + text));
    }
    // Setting a key reports a change even when the value is already the same, so the file is
    // rewritten.
    return true;
}

}  // namespace

bool WriteIniFile(std::string_view section, std::string_view key, std::optional<std::string_view> value,
                  const std::string& file) {
    const IniValue one{std::string(key), value ? std::optional<std::string>(*value) : std::nullopt};
    return WriteIniValues(section, std::span(&one, 1), file);
}

bool WriteIniValues(std::string_view section, std::span<const IniValue> values, const std::string& file, int* error) {
    section = Trim(section);
    // All names are checked before the file is read, so one bad key refuses the whole batch and
    // writes nothing.
    if (!IsStorableName(section, false)) return false;
    for (const IniValue& v : values)
        if (!IsStorableName(Trim(v.key), true)) return false;

    std::string bytes;
    const Load load = LoadFile(file, bytes);
    if (load == Load::Failed) return false;  // never replace a file we could not read
    Document doc = Document::Parse(bytes);
    bool changed = false;
    // ApplyValue comes first in the "||" so it runs for every value; written the other way round,
    // values after the first change would be skipped.
    for (const IniValue& v : values)
        changed =
            ApplyValue(doc, section, Trim(v.key), v.value ? std::optional<std::string_view>(*v.value) : std::nullopt) ||
            changed;
    // When nothing changed the file is not touched, and `error` is left as it was.
    if (!changed) return true;
    const int failed = WriteFileReplacing(file, doc.Serialize());
    // On success the writer's code is 0, so `error` receives 0.
    if (error) *error = failed;
    return failed == 0;
}

// 5 is stored as " 5" and -5 as "-5".
std::string IniNumber(long long value) { return value >= 0 ? " " + std::to_string(value) : std::to_string(value); }

long long IniToNumber(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    bool negative = false;
    if (!text.empty() && (text.front() == '-' || text.front() == '+')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    constexpr long long kMax = std::numeric_limits<long long>::max();
    long long magnitude = 0;
    for (char c : text) {
        // The first character that is not a digit ends the number: "12ab" gives 12, and "", "x" or
        // a lone "+" gives 0.
        if (c < '0' || c > '9') break;
        const int digit = c - '0';
        // The test makes sure magnitude * 10 + digit stays at or below kMax. For
        // "9223372036854775808", at the last digit the magnitude is 922337203685477580 and (kMax -
        // 8) / 10 is 922337203685477579. The magnitude is greater, so the result is clamped. A
        // minus sign clamps to the minimum instead.
        if (magnitude > (kMax - digit) / 10) {
            return negative ? std::numeric_limits<long long>::min() : kMax;
        }
        magnitude = magnitude * 10 + digit;
    }
    return negative ? -magnitude : magnitude;
}

}  // namespace lumeno
