/*
 * Classifies 8-bit text and converts it to UTF-8. IsValidUtf8 walks the text one sequence at a
 * time through Utf8SequenceLength and stops at the first malformed one. Utf8FromUtf8OrCp1252
 * returns valid text as it is; otherwise it rebuilds the text byte by byte and encodes each byte's
 * code point with AppendUtf8. Utf8Prefix cuts text by code points without checking whether it is
 * valid.
 */
#include "platform/TextEncoding.h"

#include <array>
#include <cstdint>

namespace lumeno {
namespace {

// Windows-1252 0x80..0x9F; the five undefined bytes map to the C1 controls, as Windows does.
constexpr std::array<char16_t, 32> kCp1252High = {0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                                  0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
                                                  0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                                  0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

// Every caller passes a code point below U+10000 (a table entry or a byte value), so at most three
// bytes are written.
void AppendUtf8(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

// Length of the well-formed UTF-8 sequence at `i`, or 0 when it is not one.
size_t Utf8SequenceLength(std::string_view s, size_t i) {
    const auto b = [&](size_t k) { return static_cast<uint8_t>(s[k]); };
    const uint8_t lead = b(i);
    if (lead < 0x80) return 1;
    size_t len;
    // Lead bytes C0, C1, F5 and above, and stray continuation bytes 80..BF, reach the last branch
    // and give 0. Example: E0 A0 80 passes with length 3, but E0 9F 80 fails the second-byte
    // range.
    uint8_t lo = 0x80, hi = 0xBF;  // allowed range of the second byte
    if (lead >= 0xC2 && lead <= 0xDF) {
        len = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        len = 3;
        if (lead == 0xE0) lo = 0xA0;  // overlong
        if (lead == 0xED) hi = 0x9F;  // surrogates
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        len = 4;
        if (lead == 0xF0) lo = 0x90;  // overlong
        if (lead == 0xF4) hi = 0x8F;  // above U+10FFFF
    } else {
        return 0;
    }
    // A sequence cut off by the end of the text counts as malformed.
    if (i + len > s.size()) return 0;
    if (b(i + 1) < lo || b(i + 1) > hi) return 0;
    for (size_t k = 2; k < len; ++k)
        if ((b(i + k) & 0xC0) != 0x80) return 0;
    return len;
}

}  // namespace

bool IsValidUtf8(std::string_view text) {
    for (size_t i = 0; i < text.size();) {
        const size_t len = Utf8SequenceLength(text, i);
        if (len == 0) return false;
        i += len;
    }
    return true;
}

std::string Utf8FromUtf8OrCp1252(std::string_view text) {
    // Valid text is never reread as Windows-1252, so pure ASCII and proper UTF-8 pass through
    // unchanged.
    if (IsValidUtf8(text)) return std::string(text);
    std::string out;
    // Each high byte grows to two or three bytes, and the reserve allows for one and a half on
    // average.
    out.reserve(text.size() + text.size() / 2);
    for (char c : text) {
        const auto byte = static_cast<uint8_t>(c);
        if (byte < 0x80)
            out += c;
        else if (byte < 0xA0)
            AppendUtf8(out, kCp1252High[byte - 0x80]);
        else
            AppendUtf8(out, byte);
    }
    return out;
}

std::string_view Utf8Prefix(std::string_view text, size_t maxChars) {
    size_t i = 0;
    // Each step counts one lead byte and skips the continuation bytes after it. For "é" (C3 A9)
    // with maxChars 1, the prefix is both bytes.
    for (size_t n = 0; n < maxChars && i < text.size(); ++n) {
        ++i;
        while (i < text.size() && (static_cast<uint8_t>(text[i]) & 0xC0) == 0x80) ++i;
    }
    return text.substr(0, i);
}

}  // namespace lumeno
