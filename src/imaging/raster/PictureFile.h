// Loading picture files (JPEG, BMP and whatever else the toolkit reads) into the raster.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include <QImage>

class QImageReader;

#include "imaging/raster/cImage.h"

namespace lumeno {

// The most pixels a loaded picture may have (268 megapixels, such as 20000 x 13400): it
// then takes at most 1 GiB as the toolkit decodes it (4 bytes a pixel) and 768 MiB as
// our 24-bit raster.
inline constexpr int64_t kMostPicturePixels = int64_t(1) << 28;

// The picture in a file, as stored (no rotation by its orientation tag). Raises
// ImagingError 53 when the file is missing or is no regular file (a folder, a FIFO, a
// device: refused without waiting on it), 480 when its header gives more than
// kMostPicturePixels (before anything is decoded) and 481 when it is no picture.
// `prepare`, when given, may set up the reader (a reduced decoding size, say) before it
// reads.
QImage LoadPicture(const std::string& FileName, const std::function<void(QImageReader&)>& prepare = {});

// LoadPicture, then CopyStdPicture at the picture's own depth into `image`. Raises
// ImagingError 7 when the raster cannot be made.
void LoadPictureFile(const std::string& FileName, cImage& image);

}  // namespace lumeno
