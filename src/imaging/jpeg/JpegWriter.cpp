// The JFIF stream: markers and segments, then each scan coded block by block.
#include <cmath>

#include "imaging/ImagingError.h"
#include "imaging/jpeg/JpegStream.h"
#include "imaging/jpeg/NewFile.h"
#include "imaging/jpeg/cJpeg.h"

namespace lumeno {

namespace {

// The comment as the Windows-1252 bytes that the COM segment carries.
std::string CommentBytes(const std::string& text) {
    static constexpr char16_t kHigh[32] = {0x20AC, 0, 0x201A, 0x0192, 0x2026, 0x2020, 0x2021, 0x02C6,
                                           0x2030, 0x0160, 0x2039, 0x0152, 0, 0x017D, 0, 0,
                                           0, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                           0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0, 0x017E, 0x0178};
    const ImagingError overflow(imaging_error::kOverflow, "Overflow");
    std::string bytes;
    for (size_t i = 0; i < text.size();) {
        const uint8_t lead = uint8_t(text[i]);
        const int length = lead < 0x80 ? 1 : (lead >> 5) == 6 ? 2 : (lead >> 4) == 14 ? 3 : (lead >> 3) == 30 ? 4 : 0;
        if (length == 0 || i + size_t(length) > text.size()) throw overflow;
        uint32_t code = length == 1 ? lead : lead & (0x7F >> length);
        for (int k = 1; k < length; ++k) {
            const uint8_t next = uint8_t(text[i + size_t(k)]);
            if ((next & 0xC0) != 0x80) throw overflow;
            code = code << 6 | (next & 0x3F);
        }
        i += size_t(length);
        if (code < 0x80 || (code >= 0xA0 && code <= 0xFF)) {
            bytes.push_back(char(code));
            continue;
        }
        int found = -1;
        for (int k = 0; k < 32; ++k)
            if (kHigh[k] != 0 && kHigh[k] == code) found = k;
        if (found < 0) throw overflow;  // no single byte holds this character
        bytes.push_back(char(0x80 + found));
    }
    return bytes;
}

}  // namespace

std::vector<uint8_t> cJpeg::BuildStream() {
    const std::vector<Scan> scans = ScanLayout();
    const uint64_t estimate = BuildHuffmanTables(scans);
    const std::string comment = CommentBytes(comment_);
    jpeg::StreamWriter w(size_t(std::nearbyint(double(estimate) * 1.3 + 1000 + double(comment.size()))));

    w.Marker(0xD8);
    static constexpr uint8_t kJfif[] = {0xFF, 0xE0, 0x00, 0x10, 0x4A, 0x46, 0x49, 0x46, 0x00,
                                        0x01, 0x01, 0x00, 0x00, 0x01, 0x00, 0x01, 0x00, 0x00};
    w.Bytes(kJfif, sizeof kJfif);
    if (!comment.empty()) {
        const size_t at = w.Begin(0xFE);
        w.Bytes(reinterpret_cast<const uint8_t*>(comment.data()), comment.size());
        w.End(at);
    }
    for (int slot = 0; slot < (Nf_ > 1 ? 2 : 1); ++slot) {
        const size_t at = w.Begin(0xDB);
        w.Byte(uint8_t(slot));
        for (uint16_t q : quant_[size_t(slot)]) {
            if (q > 255) throw ImagingError(imaging_error::kMisuse, "Illegal precission in Quantization Table");
            w.Byte(uint8_t(q));
        }
        w.End(at);
    }
    const size_t sof = w.Begin(0xC0);
    w.Byte(uint8_t(P_));
    w.Word(uint32_t(Y_));
    w.Word(uint32_t(X_));
    w.Byte(uint8_t(Nf_));
    for (const JpegComponent& c : components_) {
        w.Byte(uint8_t(c.Ci));
        w.Byte(uint8_t(c.Hi * 16 + c.Vi));
        w.Byte(uint8_t(c.Tqi));
    }
    w.End(sof);
    for (int slot = 0; slot < (Nf_ > 1 ? 2 : 1); ++slot) {
        for (int isAc = 0; isAc < 2; ++isAc) {
            const jpeg::HuffmanTable& table = isAc ? acTables_[size_t(slot)] : dcTables_[size_t(slot)];
            const size_t at = w.Begin(0xC4);
            w.Byte(uint8_t(isAc << 4 | slot));
            w.Bytes(table.Bits.data(), table.Bits.size());
            w.Bytes(table.HuffVal.data(), table.HuffVal.size());
            w.End(at);
        }
    }

    for (const Scan& scan : scans) {
        const size_t at = w.Begin(0xDA);
        w.Byte(uint8_t(scan.components.size()));
        for (int k : scan.components) {
            const JpegComponent& c = components_[size_t(k)];
            w.Byte(uint8_t(c.Ci));
            w.Byte(uint8_t(c.Tqi << 4 | c.Tqi));
        }
        w.Byte(0x00);
        w.Byte(0x3F);
        w.Byte(0x00);
        w.End(at);

        WriteScanData(w, scan);
    }
    w.Marker(0xD9);
    return w.Take();
}

int32_t cJpeg::SaveFile(const std::string& FileName) {
    if (FileName.empty()) return 1;
    if (NameIsTaken(FileName)) return 2;
    return WriteNewFile(FileName, BuildStream()) ? 0 : 2;
}

}  // namespace lumeno
