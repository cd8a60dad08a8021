// What a picture file's own header tells before anything is decoded: the size it
// claims and how many bytes it must at least hold for that size, so that a vast or a
// cut picture is refused before the toolkit allocates for it.
#pragma once

#include <cstdint>

class QIODevice;

namespace lumeno {

struct PictureHeader {
    // The size the header claims; 0 by 0 when there is none (another format, a header
    // that cannot be read or gives no size).
    uint64_t Width = 0, Height = 0;
    // The fewest bytes the file can have for that size: for a Huffman-coded JPEG one
    // bit for each 8x8 block of every component (no code is shorter), for an
    // uncompressed BMP its rows but the last one's padding. 0 where no such bound can be
    // told (compressed BMP, arithmetic coding, other formats).
    uint64_t LeastBytes = 0;
    uint64_t Pixels() const { return Width * Height; }
};

// The header of the JPEG or BMP that `file` holds, read from its start; the file is
// left at any position. Hostile values are taken as they stand: a BMP's negative height
// (rows stored top-down) counts by its amount, and no value can overflow.
PictureHeader ReadPictureHeader(QIODevice& file);

}  // namespace lumeno
