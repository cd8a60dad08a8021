// The program's own baseline JPEG encoder. One object per picture, used in this order:
// Quality and SetSamplingFrequencies, SampleHDC, SaveFile. Sampling transforms and
// quantises the picture at once; SaveFile fits Huffman tables to it and writes a JFIF
// file (SOI and an 18-byte APP0 first, which the BEST SHOT builders rely on). Misuse
// and failures raise ImagingError with the error number and its English text.
//
// The stages, one file each:
//   cJpeg.cpp           set-up: quality, sampling factors, comment
//   JpegTables.*        fixed tables (zigzag, standard quantisation) and quality scaling
//   JpegSampling.cpp    SampleHDC: each component drawn at its sampling size
//   JpegTransform.*     colour conversion, forward DCT, quantisation
//   JpegBlocks.*        the sampled blocks kept as DC values and AC symbols
//   JpegStatistics.cpp  scan layout and the Huffman tables fitted to the picture
//   JpegHuffman.*       optimal code lengths and the code of every symbol
//   JpegScan.h          the block order of a scan
//   JpegEntropy.cpp     the entropy-coded data of a scan
//   JpegStream.h        byte and bit output, stuffing
//   JpegMarkers.h       the markers, named once
//   JpegWriter.cpp      SaveFile: the file, one writer per segment
//   NewFile.*           writing the file without overwriting one
//   ParallelChunks.*    sampling and coding bands of rows side by side
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "imaging/jpeg/JpegBlocks.h"
#include "imaging/jpeg/JpegHuffman.h"
#include "imaging/jpeg/JpegTables.h"
#include "imaging/raster/cImage.h"

namespace lumeno {

namespace jpeg {
class StreamWriter;
}

struct JpegComponent {
    int32_t Ci = 0;  // identifier, 1 to 3 once sampled
    int32_t Hi = 1;
    int32_t Vi = 1;
    int32_t Tqi = 0;  // quantisation (and Huffman) table slot
    // Sampled data (JpegBlocks.h): the block grid, each block's DC coefficient in raster
    // order, the AC symbols of each block row, and how often each AC symbol occurs.
    int32_t BlockColumns = 0;
    int32_t BlockRows = 0;
    std::vector<int16_t> DC;
    std::vector<std::vector<uint8_t>> AC;
    jpeg::SymbolCounts ACCounts{};

    static JpegComponent Sampled(int32_t h, int32_t v, int32_t tq) {
        JpegComponent c;
        c.Hi = h, c.Vi = v, c.Tqi = tq;
        return c;
    }
    void DropData() { *this = Sampled(Hi, Vi, Tqi); }
};

class cJpeg {
public:
    cJpeg();

    void Quality(int32_t vData);
    int32_t Quality() const { return quality_; }
    void SetSamplingFrequencies(int32_t H1, int32_t V1, int32_t H2, int32_t V2, int32_t H3, int32_t V3);
    // Samples the lWidth x lHeight rectangle of a raster at (lSrcLeft, lSrcTop). 0 when
    // done, 1 when it cannot be held in memory; a missing raster or a rectangle outside
    // it raises ImagingError 5.
    int32_t SampleHDC(const cImage* lHDC, int32_t lWidth, int32_t lHeight, int32_t lSrcLeft, int32_t lSrcTop);
    void Comment(const std::string& Value);
    const std::string& Comment() const { return comment_; }
    // 0 written, 1 empty name, 2 a file of that name exists (nothing is touched then).
    int32_t SaveFile(const std::string& FileName);

private:
    struct Scan {
        std::vector<int> components;
    };

    std::vector<Scan> ScanLayout() const;
    uint64_t BuildHuffmanTables(const std::vector<Scan>& scans);
    std::vector<uint8_t> BuildStream();
    void WriteScanData(jpeg::StreamWriter& w, const Scan& scan) const;
    void SampleComponents(const cImage& source, int32_t left, int32_t top, size_t first, size_t last);
    int32_t McuColumns() const;
    int32_t McuRows() const;

    int32_t P_ = 8, Y_ = 0, X_ = 0, Nf_ = 0, Hmax_ = 1, Vmax_ = 1;
    int32_t quality_ = 0;
    std::string comment_;
    std::array<jpeg::QuantTable, 4> quant_{};
    std::array<jpeg::Multipliers, 4> multipliers_{};
    std::array<jpeg::HuffmanTable, 4> dcTables_, acTables_;
    std::vector<JpegComponent> components_;
};

}  // namespace lumeno
