// Scan layout and the Huffman tables fitted to the sampled picture.
#include <array>

#include "imaging/ImagingError.h"
#include "imaging/jpeg/JpegScan.h"
#include "imaging/jpeg/cJpeg.h"

namespace lumeno {

// Splits the components, in index order, into scans. With Hi × Vi of 4, 1, 1, the running totals
// 4, 5, 6 give one scan of all three. With 4, 4, 4, the third brings the total to 12, above 10, so
// the scans are {0, 1} and {2}.
std::vector<cJpeg::Scan> cJpeg::ScanLayout() const {
    // Greedy groups of up to three components with at most 10 blocks in an MCU.
    std::vector<Scan> scans;
    for (size_t k = 0; k < components_.size();) {
        Scan scan;
        int32_t blocks = 0;
        while (k < components_.size()) {
            blocks += components_[k].Hi * components_[k].Vi;
            if (blocks > 10) {
                // A component with more than 10 blocks on its own still gets a scan of its own, so
                // k always advances. Otherwise k stays put and the next scan starts with that
                // component.
                if (scan.components.empty()) scan.components.push_back(int(k++));
                break;
            }
            scan.components.push_back(int(k++));
            if (scan.components.size() == 3) break;
        }
        scans.push_back(std::move(scan));
    }
    return scans;
}

uint64_t cJpeg::BuildHuffmanTables(const std::vector<Scan>& scans) {
    // DC values must be gathered before the tables are fitted. Frequencies and tables are kept per
    // slot, given by each component's Tqi.
    for (const JpegComponent& c : components_)
        if (c.DC.empty()) throw ImagingError(imaging_error::kSubscriptOutOfRange, "Subscript out of range");
    std::array<jpeg::Frequencies, 4> dc{}, ac{};
    std::array<bool, 4> used{};
    for (const Scan& scan : scans) {
        // Each scan starts DC prediction at 0 for every component.
        std::vector<int16_t> predictor(components_.size(), 0);
        jpeg::ForEachScanBlock(components_, scan.components, McuColumns(), 0,
                               jpeg::ScanRows(components_, scan.components, McuRows()),
                               [&](int k, int32_t column, int32_t row, bool stored) {
                                   const JpegComponent& c = components_[size_t(k)];
                                   auto& counts = dc[size_t(c.Tqi)];
                                   if (!stored) {  // a dummy block: DC difference 0, then EOB
                                       ++counts[0];
                                       ++ac[size_t(c.Tqi)][jpeg::kEob];
                                       return;
                                   }
                                   const int16_t value = c.DC[size_t(row) * size_t(c.BlockColumns) + size_t(column)];
                                   // The difference from the previous stored block of the same
                                   // component picks the DC symbol.
                                   ++counts[size_t(jpeg::Category(value - predictor[size_t(k)]))];
                                   predictor[size_t(k)] = value;
                               });
        for (int k : scan.components) {
            const JpegComponent& c = components_[size_t(k)];
            used[size_t(c.Tqi)] = true;
            for (size_t s = 0; s < 256; ++s) ac[size_t(c.Tqi)][s] += c.ACCounts[s];
        }
    }
    uint64_t bits = 0;
    for (size_t slot = 0; slot < 4; ++slot) {
        if (!used[slot]) continue;
        // Copies of the counts, so the size estimate uses them as gathered, whatever table
        // building does with its argument.
        const jpeg::Frequencies dcCounts = dc[slot], acCounts = ac[slot];
        jpeg::OptimizeHuffman(dcTables_[slot], dc[slot]);
        jpeg::ExpandHuffman(dcTables_[slot], 11);
        // Each DC symbol s costs its code length plus s extra bits.
        for (size_t s = 0; s < 16; ++s) bits += dcCounts[s] * (dcTables_[slot].Length[s] + s);
        jpeg::OptimizeHuffman(acTables_[slot], ac[slot]);
        jpeg::ExpandHuffman(acTables_[slot], 255);
        // The low four bits of an AC symbol give its extra bits: symbol 0x23 costs its code length
        // plus 3, and an EOB (0x00) costs only its code length.
        for (size_t s = 0; s < 256; ++s) bits += acCounts[s] * (acTables_[slot].Length[s] + s % 16);
    }
    // The bits are rounded up to whole bytes, so 17 bits give 3; stuffed zeros are not counted.
    return (bits + 7) / 8;
}

}  // namespace lumeno
