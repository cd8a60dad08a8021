// Reads a binary PPM (P6, maxval 255) straight into a 24-bit raster.
#pragma once

#include <string>

#include "imaging/raster/cImage.h"

namespace lumeno::bench {

// False, with a reason in `error`, when the file is no such PPM or cannot be read.
bool ReadPpm(const std::string& path, cImage& image, std::string& error);

}  // namespace lumeno::bench
