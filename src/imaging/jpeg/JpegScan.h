// The order in which a scan codes its blocks, shared by the statistics and the writer.
#pragma once

#include <vector>

#include "imaging/jpeg/cJpeg.h"

namespace lumeno::jpeg {

// Rows of a scan: MCU rows of an interleaved scan, block rows of a single component.
inline int32_t ScanRows(const std::vector<JpegComponent>& components, const std::vector<int>& scan, int32_t mcuRows) {
    return scan.size() == 1 ? components[size_t(scan[0])].BlockRows : mcuRows;
}

// Calls visit(component, column, row, stored) for every block of scan rows [rowBegin,
// rowEnd) in coding order: a single component's stored blocks in raster order; for an
// interleaved scan the MCUs row by row, in each the components in order, Vi rows of Hi
// blocks each. A position outside the component's block grid is a dummy block (stored false).
template <typename Visit>
void ForEachScanBlock(const std::vector<JpegComponent>& components, const std::vector<int>& scan, int32_t mcuColumns,
                      int32_t rowBegin, int32_t rowEnd, Visit&& visit) {
    if (scan.size() == 1) {
        const JpegComponent& c = components[size_t(scan[0])];
        for (int32_t row = rowBegin; row < rowEnd; ++row)
            for (int32_t column = 0; column < c.BlockColumns; ++column) visit(scan[0], column, row, true);
        return;
    }
    for (int32_t my = rowBegin; my < rowEnd; ++my) {
        for (int32_t mx = 0; mx < mcuColumns; ++mx) {
            for (int k : scan) {
                const JpegComponent& c = components[size_t(k)];
                for (int32_t r = 0; r < c.Vi; ++r) {
                    const int32_t row = my * c.Vi + r;
                    for (int32_t h = 0; h < c.Hi; ++h) {
                        const int32_t column = mx * c.Hi + h;
                        visit(k, column, row, column < c.BlockColumns && row < c.BlockRows);
                    }
                }
            }
        }
    }
}

}  // namespace lumeno::jpeg
