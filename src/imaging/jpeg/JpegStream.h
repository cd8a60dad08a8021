// Byte and bit output of the encoder. Entropy-coded data is first gathered as plain bits
// (BitString, one per band of rows, so bands can be coded side by side) and then joined
// into the stream, where every FF byte gets a 00 after it.
#pragma once

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <memory>
#include <vector>

#include "imaging/ImagingError.h"

namespace lumeno::jpeg {

// Bits, most significant first, without stuffing.
class BitString {
public:
    // Makes room for n more bytes; call before a run of Put worth at most n bytes.
    void Room(size_t n) {
        if (capacity_ - size_ >= n) return;
        capacity_ = std::max(capacity_ * 2, size_ + n);
        std::unique_ptr<uint8_t[]> grown(new uint8_t[capacity_]);  // left uninitialised: it is written before read
        if (size_) std::memcpy(grown.get(), bytes_.get(), size_);
        bytes_ = std::move(grown);
    }
    // Appends the low n bits of value (n at most 32).
    void Put(uint32_t value, int n) {
        bits_ = bits_ << n | value;
        count_ += n;
        if (count_ >= 32) {
            count_ -= 32;
            const uint32_t word = __builtin_bswap32(uint32_t(bits_ >> count_));
            std::memcpy(bytes_.get() + size_, &word, 4);
            size_ += 4;
        }
    }
    const uint8_t* Bytes() const { return bytes_.get(); }
    size_t ByteCount() const { return size_; }
    // The bits after the whole bytes: count (below 32) and value.
    int TailCount() const { return count_; }
    uint32_t Tail() const { return uint32_t(bits_ & ((uint64_t(1) << count_) - 1)); }

private:
    std::unique_ptr<uint8_t[]> bytes_;
    size_t capacity_ = 0;
    size_t size_ = 0;
    uint64_t bits_ = 0;
    int count_ = 0;
};

// The file's bytes: segments as they are, entropy-coded data stuffed.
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
        const size_t length = out_.size() - lengthAt;
        out_[lengthAt] = uint8_t(length >> 8);
        out_[lengthAt + 1] = uint8_t(length);
    }

    void ResetBits() {
        bits_ = 0;
        count_ = 0;
    }
    // Appends coded bits, stuffing a 00 after every FF byte.
    void Append(const BitString& bits) {
        out_.reserve(out_.size() + bits.ByteCount() + bits.ByteCount() / 64 + 16);
        const uint8_t* p = bits.Bytes();
        size_t n = bits.ByteCount();
        for (; n >= 4; n -= 4, p += 4) {
            uint32_t word;
            std::memcpy(&word, p, 4);
            PutBits(__builtin_bswap32(word), 32);
        }
        for (; n > 0; --n, ++p) PutBits(*p, 8);
        PutBits(bits.Tail(), bits.TailCount());
    }
    // Ends the coded data on a byte boundary, the last byte filled with 1 bits.
    void FlushBits() {
        const int fill = (8 - count_ % 8) % 8;
        PutBits((1u << fill) - 1, fill);
        while (count_ > 0) {
            count_ -= 8;
            PutByte(uint8_t(bits_ >> count_));
        }
    }
    std::vector<uint8_t> Take() { return std::move(out_); }

private:
    void PutBits(uint32_t value, int n) {
        bits_ = bits_ << n | value;
        count_ += n;
        if (count_ >= 32) {
            count_ -= 32;
            PutWord(uint32_t(bits_ >> count_));
        }
    }
    void PutByte(uint8_t b) {
        out_.push_back(b);
        if (b == 0xFF) out_.push_back(0);
    }
    void PutWord(uint32_t w) {
        if (((~w - 0x01010101u) & w & 0x80808080u) == 0) {  // no FF byte: nothing to stuff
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

}  // namespace lumeno::jpeg
