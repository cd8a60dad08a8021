// How many bytes a picture file must at least hold for the size its header gives, so
// that a small file claiming a vast picture is refused before anything is decoded.
#pragma once

#include <cstdint>
#include <string>

namespace lumeno {

// The fewest bytes the file can have for the picture its header describes: for a
// Huffman-coded JPEG one bit for each 8x8 block of every component (no code is
// shorter), for an uncompressed BMP its rows but the last one's padding. 0 where no
// such bound can be told (other formats, compressed BMP, arithmetic coding, a header
// that cannot be read).
uint64_t LeastPictureFileBytes(const std::string& path);

}  // namespace lumeno
