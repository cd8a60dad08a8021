// One picture of a conversion, made ready to be written: loaded, copied at its own
// depth, resized when a size is chosen, and sampled by its own encoder (quality as
// given, luminance 2x1, both colour components 1x1). Runs on any thread.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include <QImage>
#include <QSize>

#include "imaging/jpeg/cJpeg.h"

namespace lumeno {

struct PreparedPicture {
    std::unique_ptr<cJpeg> Jpeg;  // sampled and ready for SaveFile; none when it failed
    QImage Preview;               // the picture at the preview size, when one was asked for
    std::string Error;            // why it failed
    int ErrorNumber = 0;          // its number (ImagingError), 0 when none is known
};

// "error N: text", as a run reports a picture it could not convert.
std::string ErrorDescription(int number, const std::string& text);

PreparedPicture PreparePicture(const std::string& source, int16_t shrinkIndex, int16_t quality, QSize previewSize);

// The bytes PreparePicture holds at most for `source`, judged from its header before
// anything is decoded: the decoded picture (reduced as LoadPictureForSize reduces it)
// and the raster it is copied into, which are held together, and the resized raster.
// 0 for a file whose header gives no size, one that is refused as too large, and
// anything but a regular file.
int64_t PreparationCost(const std::string& source, int16_t shrinkIndex);

// The picture in a file as stored (no rotation by its orientation tag). For a target
// size, a JPEG whose sides are a multiple of 2, 4 or 8 is decoded at the smallest such
// fraction (libjpeg's reduced DCT) that still covers the target, since the box resample
// comes next anyway; a picture too large for a full decode is reduced whatever its
// sides (SetUpReducedDecode). Raises ImagingError 53 for a missing file or no regular
// file, 480 for one of more than kMostPicturePixels, 481 for one that holds no picture.
QImage LoadPictureForSize(const std::string& FileName, std::optional<QSize> target);

}  // namespace lumeno
