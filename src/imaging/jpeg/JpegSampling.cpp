// Sampling a picture into the encoder: each component drawn at its sampling size (a
// copy at full size, our box resampler otherwise), padded by repeating its last column
// and row, converted to Y, Cb or Cr, transformed and quantised block by block.
#include <algorithm>
#include <cstring>
#include <memory>
#include <mutex>
#include <new>
#include <optional>

#include "imaging/ImagingError.h"
#include "imaging/jpeg/JpegTransform.h"
#include "imaging/jpeg/ParallelChunks.h"
#include "imaging/jpeg/cJpeg.h"
#include "imaging/raster/BoxResampler.h"

namespace lumeno {

namespace {

constexpr jpeg::ColourWeights kWeights[3] = {jpeg::kLuminance, jpeg::kBlueDifference, jpeg::kRedDifference};
// Block rows handed to a thread at a time.
constexpr int32_t kBlockRowsPerChunk = 4;
// Spare bytes after each padded row: the transform reads whole vectors.
constexpr size_t kRowSlack = 32;

int32_t RoundUp8(int64_t v) { return int32_t((v + 7) / 8 * 8); }

}  // namespace

int32_t cJpeg::SampleHDC(const cImage* lHDC, int32_t lWidth, int32_t lHeight, int32_t lSrcLeft, int32_t lSrcTop) {
    P_ = 8;
    Y_ = lHeight;
    X_ = lWidth;
    for (JpegComponent& c : components_) c.DropData();
    if (lWidth <= 0 || lHeight <= 0) return 1;
    // Reading outside the raster would make up a picture; refuse instead.
    if (!lHDC || lSrcLeft < 0 || lSrcTop < 0 || int64_t(lSrcLeft) + lWidth > lHDC->Width() ||
        int64_t(lSrcTop) + lHeight > lHDC->Height())
        throw ImagingError(imaging_error::kInvalidArgument, "Invalid procedure call or argument");
    try {
        // Components of the same sampling size are drawn once.
        for (size_t first = 0; first < components_.size();) {
            size_t last = first + 1;
            while (last < components_.size() && components_[last].Hi == components_[first].Hi &&
                   components_[last].Vi == components_[first].Vi)
                ++last;
            SampleComponents(*lHDC, lSrcLeft, lSrcTop, first, last);
            first = last;
        }
    } catch (const std::bad_alloc&) {
        for (JpegComponent& c : components_) c.DropData();
        return 1;
    }
    return 0;
}

void cJpeg::SampleComponents(const cImage& source, int32_t left, int32_t top, size_t first, size_t last) {
    const JpegComponent& model = components_[first];
    const int32_t cx = int32_t((int64_t(model.Hi) * X_ + Hmax_ - 1) / Hmax_);
    const int32_t cy = int32_t((int64_t(model.Vi) * Y_ + Vmax_ - 1) / Vmax_);
    const int32_t w8 = RoundUp8(cx), h8 = RoundUp8(cy);
    const int32_t bw = w8 / 8, bh = h8 / 8;
    const bool copy = cx == X_ && cy == Y_;
    for (size_t k = first; k < last; ++k) {
        JpegComponent& c = components_[k];
        c.Ci = int32_t(k) + 1;
        c.BlockColumns = bw;
        c.BlockRows = bh;
        c.DC.assign(size_t(bw) * size_t(bh), 0);
        c.AC.assign(size_t(bh), {});
    }
    const BgrRows rows(source, left, top, X_);
    // A 24-bit source as wide as its padding is read in place.
    const bool inPlace = copy && source.BitCount() == 24 && cx == w8;
    const size_t rowBytes = size_t(w8) * 3 + kRowSlack;
    std::mutex worksLock;

    // Each thread's buffers, kept from chunk to chunk.
    struct Work {
        std::optional<BoxResampler> resampler;
        std::vector<uint8_t> padded, scratch, symbols;
        std::vector<int16_t> coefficients;
        std::vector<uint64_t> nonzero;
        std::vector<jpeg::SymbolCounts> counts;
    };
    std::vector<std::unique_ptr<Work>> works;
    ParallelChunks(bh, kBlockRowsPerChunk, int64_t(bw) * bh * int64_t(last - first), [&]() -> ChunkWork {
        Work* work;
        {
            std::lock_guard lock(worksLock);
            work = works.emplace_back(std::make_unique<Work>()).get();
        }
        if (!copy) work->resampler.emplace(rows, Y_, cx, cy);
        work->padded.resize(inPlace ? 0 : 8 * rowBytes);
        work->coefficients.resize(size_t(bw) * 64);
        work->nonzero.resize(size_t(bw));
        work->symbols.resize(size_t(bw) * jpeg::kMostSymbolBytesPerBlock);
        work->counts.assign(last - first, jpeg::SymbolCounts{});
        return [this, work, &rows, first, last, cx, cy, w8, bw, inPlace, copy, rowBytes](int32_t begin, int32_t end) {
            for (int32_t by = begin; by < end; ++by) {
                const uint8_t* lines[8];
                for (int r = 0; r < 8; ++r) {
                    const int32_t y = by * 8 + r;
                    if (y >= cy) {  // rows below the picture repeat its last row
                        lines[r] = lines[r - 1];
                        continue;
                    }
                    if (inPlace) {
                        lines[r] = rows.Row(y, work->scratch);
                        continue;
                    }
                    uint8_t* line = work->padded.data() + size_t(r) * rowBytes;
                    if (copy)
                        std::memcpy(line, rows.Row(y, work->scratch), size_t(cx) * 3);
                    else
                        work->resampler->Row(y, line);
                    for (int32_t x = cx; x < w8; ++x) std::memcpy(line + size_t(x) * 3, line + size_t(cx - 1) * 3, 3);
                    lines[r] = line;
                }
                for (size_t k = first; k < last; ++k) {
                    JpegComponent& c = components_[k];
                    jpeg::TransformBlockRow(lines, bw, kWeights[k], multipliers_[size_t(c.Tqi)],
                                            work->coefficients.data(), work->nonzero.data());
                    uint8_t* end = work->symbols.data();
                    for (int32_t bx = 0; bx < bw; ++bx) {
                        const int16_t* block = work->coefficients.data() + size_t(bx) * 64;
                        c.DC[size_t(by) * size_t(bw) + size_t(bx)] = block[0];
                        end = jpeg::AppendACSymbols(block, work->nonzero[size_t(bx)], end, work->counts[k - first]);
                    }
                    c.AC[size_t(by)].assign(work->symbols.data(), end);
                }
            }
        };
    });
    for (const auto& work : works)
        for (size_t k = first; k < last; ++k)
            for (size_t s = 0; s < 256; ++s) components_[k].ACCounts[s] += work->counts[k - first][s];
}

}  // namespace lumeno
