// The JFIF stream: one writer per segment, called in the order the file holds them; the
// scans' coded data comes from JpegEntropy.cpp.
#include <cmath>

#include "imaging/ImagingError.h"
#include "imaging/jpeg/JpegMarkers.h"
#include "imaging/jpeg/JpegStream.h"
#include "imaging/jpeg/NewFile.h"
#include "imaging/jpeg/cJpeg.h"

namespace lumeno {

namespace {

namespace marker = jpeg::marker;

// The comment as the Windows-1252 bytes that the COM segment carries.
std::string CommentBytes(const std::string& text) {
    static constexpr char16_t kHigh[32] = {0x20AC, 0,      0x201A, 0x0192, 0x2026, 0x2020, 0x2021, 0x02C6,
                                           0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,      0,
                                           0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                           0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};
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

// Segment writers, one per segment, in the order the file holds them.

void WriteMarker(jpeg::StreamWriter& w, uint8_t code) { w.Marker(code); }

// APP0: the JFIF header, always 18 bytes with its marker.
void WriteJFIF(jpeg::StreamWriter& w) {
    static constexpr uint8_t kIdentifier[] = {'J', 'F', 'I', 'F', 0x00};
    const size_t at = w.Begin(marker::APP0);
    w.Bytes(kIdentifier, sizeof kIdentifier);
    w.Byte(1);  // version 1.01: major
    w.Byte(1);  // minor
    w.Byte(0);  // density unit none: the densities only give the aspect ratio
    w.Word(1);  // horizontal density
    w.Word(1);  // vertical density
    w.Byte(0);  // thumbnail width
    w.Byte(0);  // thumbnail height
    w.End(at);
}

void WriteCOM(jpeg::StreamWriter& w, const std::string& comment) {
    const size_t at = w.Begin(marker::COM);
    w.Bytes(reinterpret_cast<const uint8_t*>(comment.data()), comment.size());
    w.End(at);
}

// One 8-bit table in zigzag order.
void WriteDQT(jpeg::StreamWriter& w, int slot, const jpeg::QuantTable& table) {
    const size_t at = w.Begin(marker::DQT);
    w.Byte(uint8_t(slot));
    for (uint16_t q : table) {
        if (q > 255) throw ImagingError(imaging_error::kMisuse, "Illegal precission in Quantization Table");
        w.Byte(uint8_t(q));
    }
    w.End(at);
}

void WriteSOF(jpeg::StreamWriter& w, uint8_t code, int32_t P, int32_t Y, int32_t X, int32_t Nf,
              const std::vector<JpegComponent>& components) {
    const size_t at = w.Begin(code);
    w.Byte(uint8_t(P));
    w.Word(uint32_t(Y));
    w.Word(uint32_t(X));
    w.Byte(uint8_t(Nf));
    for (const JpegComponent& c : components) {
        w.Byte(uint8_t(c.Ci));
        w.Byte(uint8_t(c.Hi * 16 + c.Vi));
        w.Byte(uint8_t(c.Tqi));
    }
    w.End(at);
}

enum TableClass : uint8_t { kDC = 0, kAC = 1 };

void WriteDHT(jpeg::StreamWriter& w, int slot, TableClass tableClass, const jpeg::HuffmanTable& table) {
    const size_t at = w.Begin(marker::DHT);
    w.Byte(uint8_t(tableClass << 4 | slot));
    w.Bytes(table.Bits.data(), table.Bits.size());
    w.Bytes(table.HuffVal.data(), table.HuffVal.size());
    w.End(at);
}

// A scan's header: its components with their table slots, then the full spectral range
// and no successive approximation, as a baseline scan has.
void WriteSOS(jpeg::StreamWriter& w, const std::vector<int>& scanComponents,
              const std::vector<JpegComponent>& components) {
    const size_t at = w.Begin(marker::SOS);
    w.Byte(uint8_t(scanComponents.size()));
    for (int k : scanComponents) {
        const JpegComponent& c = components[size_t(k)];
        w.Byte(uint8_t(c.Ci));
        w.Byte(uint8_t(c.Tqi << 4 | c.Tqi));
    }
    w.Byte(0x00);  // Ss
    w.Byte(0x3F);  // Se
    w.Byte(0x00);  // Ah, Al
    w.End(at);
}

}  // namespace

std::vector<uint8_t> cJpeg::BuildStream() {
    const std::vector<Scan> scans = ScanLayout();
    const uint64_t estimate = BuildHuffmanTables(scans);
    const std::string comment = CommentBytes(comment_);
    jpeg::StreamWriter w(size_t(std::nearbyint(double(estimate) * 1.3 + 1000 + double(comment.size()))));

    WriteMarker(w, marker::SOI);
    WriteJFIF(w);
    if (!comment.empty()) WriteCOM(w, comment);
    WriteDQT(w, 0, quant_[0]);
    if (Nf_ > 1) WriteDQT(w, 1, quant_[1]);
    WriteSOF(w, marker::SOF0, P_, Y_, X_, Nf_, components_);
    WriteDHT(w, 0, kDC, dcTables_[0]);
    WriteDHT(w, 0, kAC, acTables_[0]);
    if (Nf_ > 1) {
        WriteDHT(w, 1, kDC, dcTables_[1]);
        WriteDHT(w, 1, kAC, acTables_[1]);
    }
    for (const Scan& scan : scans) {
        WriteSOS(w, scan.components, components_);
        WriteScanData(w, scan);
    }
    WriteMarker(w, marker::EOI);
    return w.Take();
}

int32_t cJpeg::SaveFile(const std::string& FileName) {
    if (FileName.empty()) return 1;
    if (NameIsTaken(FileName)) return 2;
    return WriteNewFile(FileName, BuildStream()) ? 0 : 2;
}

}  // namespace lumeno
