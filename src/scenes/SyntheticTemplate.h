// Stand-in header templates, made from the catalogue and the tables, so the program
// runs without templates taken from real camera files.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/CameraDef.h"

namespace lumeno {

// SOI, one private APP4 segment ending exactly at HeaderLength, the model id at
// bytes 30..38 (blank padded), and each visible row's default choice (the EV shift
// row at its "+-0.0" position) written as the builder writes rows. Other bytes 0.
std::vector<uint8_t> MakeSyntheticTemplate(const CameraDef& def);

// File name of the template inside header/ ("header\header600.dat" -> "header600.dat").
std::string TemplateFileName(const CameraDef& def);

}  // namespace lumeno
