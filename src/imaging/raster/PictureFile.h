// Loading picture files (JPEG, BMP and whatever else the toolkit reads) into the raster.
#pragma once

#include <functional>
#include <string>

#include <QImage>

class QImageReader;

#include "imaging/raster/cImage.h"

namespace lumeno {

// The picture in a file, as stored (no rotation by its orientation tag). Raises
// ImagingError 53 when the file is missing and 481 when it is no picture. `prepare`, when
// given, may set up the reader (a reduced decoding size, say) before it reads.
QImage LoadPicture(const std::string& FileName, const std::function<void(QImageReader&)>& prepare = {});

// LoadPicture, then CopyStdPicture at the picture's own depth into `image`. Raises
// ImagingError 7 when the raster cannot be made.
void LoadPictureFile(const std::string& FileName, cImage& image);

}  // namespace lumeno
