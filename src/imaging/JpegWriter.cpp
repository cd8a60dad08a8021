// The JFIF stream: markers and segments, then each scan coded block by block.
#include <cmath>

#include "imaging/ImagingError.h"
#include "imaging/JpegScan.h"
#include "imaging/NewFile.h"
#include "imaging/cJpeg.h"

namespace lumeno {

namespace {

// The comment as the Windows-1252 bytes that the COM segment carries.
std::string CommentBytes(const std::string& text) {
    // Entry k is the character that byte 0x80 + k stands for; zero entries are bytes with no
    // character and never match.
    static constexpr char16_t kHigh[32] = {0x20AC, 0, 0x201A, 0x0192, 0x2026, 0x2020, 0x2021, 0x02C6,
                                           0x2030, 0x0160, 0x2039, 0x0152, 0, 0x017D, 0, 0,
                                           0, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                           0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0, 0x017E, 0x0178};
    // Malformed UTF-8 and any character with no single byte both raise this error 6, before any
    // output exists.
    const ImagingError overflow(imaging_error::kOverflow, "Overflow");
    std::string bytes;
    for (size_t i = 0; i < text.size();) {
        const uint8_t lead = uint8_t(text[i]);
        // The sequence length comes from the lead byte: 110xxxxx gives 2, 1110xxxx gives 3 and
        // 11110xxx gives 4; a continuation byte or any other lead gives 0 and is refused.
        const int length = lead < 0x80 ? 1 : (lead >> 5) == 6 ? 2 : (lead >> 4) == 14 ? 3 : (lead >> 3) == 30 ? 4 : 0;
        if (length == 0 || i + size_t(length) > text.size()) throw overflow;
        // For é (C3 A9), 0xC3 & 0x1F = 0x03, then 0x03 << 6 | 0x29 = 0xE9, which is stored as byte
        // E9.
        uint32_t code = length == 1 ? lead : lead & (0x7F >> length);
        for (int k = 1; k < length; ++k) {
            const uint8_t next = uint8_t(text[i + size_t(k)]);
            if ((next & 0xC0) != 0x80) throw overflow;
            code = code << 6 | (next & 0x3F);
        }
        i += size_t(length);
        // ASCII and U+00A0..U+00FF keep their code point as the byte.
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

class StreamWriter {
public:
    explicit StreamWriter(size_t reserve) { out_.reserve(reserve); }

    void Byte(uint8_t b) { out_.push_back(b); }
    void Word(uint32_t w) {
        if (w > 0xFFFF) throw ImagingError(imaging_error::kOverflow, "Overflow");
        Byte(uint8_t(w >> 8));
        Byte(uint8_t(w));
    }
    void Marker(uint8_t m) {
        Byte(0xFF);
        Byte(m);
    }
    void Bytes(const uint8_t* p, size_t n) { out_.insert(out_.end(), p, p + n); }
    // Starts a segment; End writes its length (everything after the marker) once it is complete.
    size_t Begin(uint8_t marker) {
        Marker(marker);
        Word(0);
        return out_.size() - 2;
    }
    void End(size_t lengthAt) {
        // The length counts its own two bytes, so a 5-byte comment gives 7.
        const size_t length = out_.size() - lengthAt;
        out_[lengthAt] = uint8_t(length >> 8);
        out_[lengthAt + 1] = uint8_t(length);
    }

    // Entropy-coded data: bits most significant first, 00 stuffed after every FF byte.
    void ResetBits() {
        bits_ = 0;
        count_ = 0;
    }
    void PutBits(uint32_t value, int n) {
        // Pending bits are the low count_ bits of bits_, and count_ stays below 32 between calls.
        bits_ = bits_ << n | value;
        count_ += n;
        if (count_ >= 32) {
            count_ -= 32;
            // The cast keeps the 32 bits just above those still pending and drops the older ones
            // higher up.
            PutWord(uint32_t(bits_ >> count_));
        }
    }
    // Fills the last byte with 1 bits.
    void FlushBits() {
        // With 13 bits pending, fill is 3, giving 16 bits and two whole bytes; afterwards count_
        // is a multiple of 8, so the loop ends at exactly 0.
        const int fill = (8 - count_ % 8) % 8;
        PutBits((1u << fill) - 1, fill);
        while (count_ > 0) {
            count_ -= 8;
            PutByte(uint8_t(bits_ >> count_));
        }
    }
    void Room(size_t n) {
        if (out_.capacity() - out_.size() < n) out_.reserve(std::max(out_.capacity() * 2, out_.size() + n));
    }
    std::vector<uint8_t> Take() { return std::move(out_); }

private:
    void PutByte(uint8_t b) {
        out_.push_back(b);
        // An FF in entropy data is followed by 00 so that a decoder does not take it for a marker.
        if (b == 0xFF) out_.push_back(0);
    }
    void PutWord(uint32_t w) {
        // The test finds a zero byte in ~w, which is an FF byte in w. For 0x12FF3456 it leaves
        // 0x00800000, so that word goes out byte by byte with stuffing.
        if (((~w - 0x01010101u) & w & 0x80808080u) == 0) {  // no FF byte: no stuffing
            const uint8_t b[4] = {uint8_t(w >> 24), uint8_t(w >> 16), uint8_t(w >> 8), uint8_t(w)};
            out_.insert(out_.end(), b, b + 4);
            return;
        }
        for (int shift = 24; shift >= 0; shift -= 8) PutByte(uint8_t(w >> shift));
    }

    std::vector<uint8_t> out_;
    uint64_t bits_ = 0;
    int count_ = 0;
};

// One block: the DC difference, then the AC symbols kept by the sampling.
void EncodeBlock(StreamWriter& w, const jpeg::HuffmanTable& dc, const jpeg::HuffmanTable& ac, int16_t value,
                 int16_t& predictor, const uint8_t*& symbols) {
    // DC is coded as the difference from the same component's previous block in this scan.
    const int diff = value - predictor;
    predictor = value;
    const int s = jpeg::Category(diff);
    w.PutBits(uint32_t(dc.Code[size_t(s)]) << s | jpeg::AppendedBits(diff, s), dc.Length[size_t(s)] + s);
    for (;;) {
        // Each block's stream holds symbol bytes, each followed by its extra bits: one byte, or
        // two (low byte first) when the low four bits give a size above 8.
        const uint8_t symbol = *symbols++;
        // kBlockEnd stops without writing anything; kEob is written and then stops the block.
        if (symbol == jpeg::kBlockEnd) return;
        const int size = symbol & 15;
        uint32_t bits = 0;
        if (size > 0) {
            bits = *symbols++;
            if (size > 8) bits |= uint32_t(*symbols++) << 8;
        }
        w.PutBits(uint32_t(ac.Code[symbol]) << size | bits, ac.Length[symbol] + size);
        if (symbol == jpeg::kEob) return;
    }
}

// The most bytes one block can take, stuffing included.
constexpr size_t kMostBytesPerBlock = 512;

}  // namespace

// The Huffman tables are built first because their estimate sizes the buffer. Then come SOI, the
// fixed JFIF bytes, the comment, quantisation, frame and Huffman segments, each scan, and EOI.
std::vector<uint8_t> cJpeg::BuildStream() {
    const std::vector<Scan> scans = ScanLayout();
    const uint64_t estimate = BuildHuffmanTables(scans);
    const std::string comment = CommentBytes(comment_);
    // An estimate of 100000 reserves 131000 bytes plus the comment.
    StreamWriter w(size_t(std::nearbyint(double(estimate) * 1.3 + 1000 + double(comment.size()))));

    w.Marker(0xD8);
    static constexpr uint8_t kJfif[] = {0xFF, 0xE0, 0x00, 0x10, 0x4A, 0x46, 0x49, 0x46, 0x00,
                                        0x01, 0x01, 0x00, 0x00, 0x01, 0x00, 0x01, 0x00, 0x00};
    w.Bytes(kJfif, sizeof kJfif);
    if (!comment.empty()) {
        const size_t at = w.Begin(0xFE);
        w.Bytes(reinterpret_cast<const uint8_t*>(comment.data()), comment.size());
        w.End(at);
    }
    // A single component needs one quantisation slot, more need two; entries go out as single
    // bytes, so one above 255 raises error 1.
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
    // Height comes before width, and Word raises error 6 above 65535.
    w.Word(uint32_t(Y_));
    w.Word(uint32_t(X_));
    w.Byte(uint8_t(Nf_));
    for (const JpegComponent& c : components_) {
        w.Byte(uint8_t(c.Ci));
        // The sampling factors are packed as H * 16 + V.
        w.Byte(uint8_t(c.Hi * 16 + c.Vi));
        w.Byte(uint8_t(c.Tqi));
    }
    w.End(sof);
    for (int slot = 0; slot < (Nf_ > 1 ? 2 : 1); ++slot) {
        for (int isAc = 0; isAc < 2; ++isAc) {
            const jpeg::HuffmanTable& table = isAc ? acTables_[size_t(slot)] : dcTables_[size_t(slot)];
            const size_t at = w.Begin(0xC4);
            // The table class (0 for DC, 1 for AC) goes in the high nibble and the slot in the low
            // nibble.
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
            // The quantisation slot also picks both Huffman tables, as the block encoder below
            // does.
            w.Byte(uint8_t(c.Tqi << 4 | c.Tqi));
        }
        // A spectral range of 0..63 with no successive approximation makes this a baseline
        // sequential scan.
        w.Byte(0x00);
        w.Byte(0x3F);
        w.Byte(0x00);
        w.End(at);

        // Predictors restart at 0 and the bit buffer is emptied, since each scan's entropy data
        // stands alone.
        w.ResetBits();
        std::vector<int16_t> predictor(components_.size(), 0);
        std::vector<std::vector<const uint8_t*>> cursor(components_.size());
        // EncodeBlock advances these row cursors, so a row's stored blocks must come in the order
        // their symbols were stored.
        for (int k : scan.components)
            for (const std::vector<uint8_t>& row : components_[size_t(k)].AC) cursor[size_t(k)].push_back(row.data());
        jpeg::ForEachScanBlock(components_, scan.components, McuColumns(), McuRows(),
                               [&](int k, int32_t column, int32_t row, bool stored) {
                                   const JpegComponent& c = components_[size_t(k)];
                                   const jpeg::HuffmanTable& dc = dcTables_[size_t(c.Tqi)];
                                   const jpeg::HuffmanTable& ac = acTables_[size_t(c.Tqi)];
                                   w.Room(kMostBytesPerBlock);
                                   if (!stored) {  // DC difference 0 and EOB
                                       // The predictor stays as it is, which matches the
                                       // difference of 0.
                                       w.PutBits(dc.Code[0], dc.Length[0]);
                                       w.PutBits(ac.Code[jpeg::kEob], ac.Length[jpeg::kEob]);
                                       return;
                                   }
                                   EncodeBlock(w, dc, ac, c.DC[size_t(row) * size_t(c.BlockColumns) + size_t(column)],
                                               predictor[size_t(k)], cursor[size_t(k)][size_t(row)]);
                               });
        w.FlushBits();
    }
    w.Marker(0xD9);
    return w.Take();
}

int32_t cJpeg::SaveFile(const std::string& FileName) {
    // Returns 0 when written, 1 for an empty name, and 2 when NameIsTaken reports the name or
    // WriteNewFile fails; the name checks come before any encoding.
    if (FileName.empty()) return 1;
    if (NameIsTaken(FileName)) return 2;
    return WriteNewFile(FileName, BuildStream()) ? 0 : 2;
}

}  // namespace lumeno
