// The entropy-coded data of a scan. Bands of rows are coded side by side into plain bit
// strings, each starting from the DC predictors that the rows before it leave, and then
// joined in order; the result is the same as coding the rows one after the other.
#include <vector>

#include "imaging/jpeg/JpegScan.h"
#include "imaging/jpeg/JpegStream.h"
#include "imaging/jpeg/ParallelChunks.h"
#include "imaging/jpeg/cJpeg.h"

namespace lumeno {

namespace {

// Scan rows coded by one thread at a time.
constexpr int32_t kRowsPerBand = 8;
// The most bytes one block can take: a DC code with its bits and 63 AC codes with theirs.
constexpr size_t kMostBytesPerBlock = 256;

// One block: the DC difference, then the AC symbols kept by the sampling.
void EncodeBlock(jpeg::BitString& bits, const jpeg::HuffmanTable& dc, const jpeg::HuffmanTable& ac, int16_t value,
                 int16_t& predictor, const uint8_t*& symbols) {
    const int diff = value - predictor;
    predictor = value;
    const int s = jpeg::Category(diff);
    bits.Put(uint32_t(dc.Code[size_t(s)]) << s | jpeg::AppendedBits(diff, s), dc.Length[size_t(s)] + s);
    for (;;) {
        const uint8_t symbol = *symbols++;
        if (symbol == jpeg::kBlockEnd) return;
        const int size = symbol & 15;
        uint32_t appended = 0;
        if (size > 0) {
            appended = *symbols++;
            if (size > 8) appended |= uint32_t(*symbols++) << 8;
        }
        bits.Put(uint32_t(ac.Code[symbol]) << size | appended, ac.Length[symbol] + size);
        if (symbol == jpeg::kEob) return;
    }
}

}  // namespace

void cJpeg::WriteScanData(jpeg::StreamWriter& w, const Scan& scan) const {
    const int32_t rows = jpeg::ScanRows(components_, scan.components, McuRows());
    const int32_t mcuColumns = McuColumns();
    std::vector<jpeg::BitString> bands(size_t((rows + kRowsPerBand - 1) / kRowsPerBand));
    int64_t blocks = 0;
    for (int k : scan.components) blocks += int64_t(components_[size_t(k)].DC.size());
    ParallelChunks(rows, kRowsPerBand, blocks, [&]() -> ChunkWork {
        return [&](int32_t begin, int32_t end) {
            jpeg::BitString& bits = bands[size_t(begin / kRowsPerBand)];
            std::vector<int16_t> predictor(components_.size(), 0);
            std::vector<std::vector<const uint8_t*>> cursor(components_.size());
            for (int k : scan.components) {
                const JpegComponent& c = components_[size_t(k)];
                cursor[size_t(k)].resize(c.AC.size());
                for (size_t row = 0; row < c.AC.size(); ++row) cursor[size_t(k)][row] = c.AC[row].data();
            }
            // The predictors the rows before this band leave: the last stored DC of each component.
            if (begin > 0)
                jpeg::ForEachScanBlock(components_, scan.components, mcuColumns, begin - 1, begin,
                                       [&](int k, int32_t column, int32_t row, bool stored) {
                                           const JpegComponent& c = components_[size_t(k)];
                                           if (stored)
                                               predictor[size_t(k)] =
                                                   c.DC[size_t(row) * size_t(c.BlockColumns) + size_t(column)];
                                       });
            jpeg::ForEachScanBlock(components_, scan.components, mcuColumns, begin, end,
                                   [&](int k, int32_t column, int32_t row, bool stored) {
                                       const JpegComponent& c = components_[size_t(k)];
                                       const jpeg::HuffmanTable& dc = dcTables_[size_t(c.Tqi)];
                                       const jpeg::HuffmanTable& ac = acTables_[size_t(c.Tqi)];
                                       bits.Room(kMostBytesPerBlock);
                                       if (!stored) {  // DC difference 0 and EOB
                                           bits.Put(dc.Code[0], dc.Length[0]);
                                           bits.Put(ac.Code[jpeg::kEob], ac.Length[jpeg::kEob]);
                                           return;
                                       }
                                       EncodeBlock(bits, dc, ac,
                                                   c.DC[size_t(row) * size_t(c.BlockColumns) + size_t(column)],
                                                   predictor[size_t(k)], cursor[size_t(k)][size_t(row)]);
                                   });
        };
    });
    w.ResetBits();
    for (const jpeg::BitString& band : bands) w.Append(band);
    w.FlushBits();
}

}  // namespace lumeno
