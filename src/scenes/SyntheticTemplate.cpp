/*
 * Builds a model's header template from its catalogue entry alone: a zero-filled buffer of
 * HeaderLength bytes holding SOI, one APP4 segment, the model id and each named row's default
 * choice. It also gives the bare file name the template is kept under.
 */
#include "scenes/SyntheticTemplate.h"

#include "imaging/jpeg/JpegMarkers.h"
#include "scenes/RowValues.h"

namespace lumeno {

namespace {
constexpr int kEvShiftRow = 6;
constexpr int kEvShiftZeroPosition = 6;  // "+-0.0", the 7th choice of every EV list
}  // namespace

std::vector<uint8_t> MakeSyntheticTemplate(const CameraDef& def) {
    const size_t length = def.HeaderLength;
    std::vector<uint8_t> bytes(length, 0);
    // Too short for the model id field at bytes 30..38, so the buffer stays all zero.
    if (length < 40) return bytes;
    bytes[0] = jpeg::kMarkerPrefix;
    bytes[1] = jpeg::marker::SOI;
    bytes[2] = jpeg::kMarkerPrefix;
    bytes[3] = jpeg::marker::APP(4);  // private, not JFIF, Exif, ICC or Adobe
    // The length field counts itself but not the four bytes of SOI and marker, so HeaderLength 600
    // gives 596, stored as 0x02 0x54.
    const size_t segment = length - 4;
    bytes[4] = static_cast<uint8_t>(segment >> 8);
    bytes[5] = static_cast<uint8_t>(segment & 0xFF);
    for (size_t i = 0; i < 9; ++i) bytes[30 + i] = i < def.ModelName.size() ? def.ModelName[i] : ' ';
    for (int p = 0; p < kParamRows; ++p) {
        if (def.ParamName[p].empty()) continue;
        const int j = ChoiceAtPosition(def, p, p == kEvShiftRow ? kEvShiftZeroPosition : 0);
        if (j) WriteRowValue(bytes, def, p, j);
    }
    return bytes;
}

std::string TemplateFileName(const CameraDef& def) {
    const auto cut = def.HeaderFile.find_last_of("\\/");
    return cut == std::string::npos ? def.HeaderFile : def.HeaderFile.substr(cut + 1);
}

}  // namespace lumeno
