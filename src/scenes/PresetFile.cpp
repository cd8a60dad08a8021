#include "scenes/PresetFile.h"

#include <algorithm>
#include <vector>

#include <QFileInfo>

#include "imaging/jpeg/JpegMarkers.h"
#include "platform/Ini.h"
#include "platform/SafeWrite.h"
#include "scenes/RowValues.h"
#include "scenes/SceneFiles.h"

namespace lumeno {

bool LooksLikeTextFile(std::span<const uint8_t> firstBytes) {
    const auto startsWith = [&](uint8_t a, uint8_t b) {
        return firstBytes.size() >= 2 && firstBytes[0] == a && firstBytes[1] == b;
    };
    if (jpeg::BeginsWithSOI(firstBytes) || startsWith('B', 'M')) return false;
    const auto probe = firstBytes.first(std::min(firstBytes.size(), kTextProbeLength));
    return std::find(probe.begin(), probe.end(), uint8_t{0}) == probe.end();
}

PresetWrite WritePresetFile(const std::string& path, const CameraDef& def, const RowPositions& rows) {
    if (QFileInfo::exists(QString::fromUtf8(path.c_str()))) {
        const auto head = ReadFileBytes(path, kTextProbeLength);
        if (!head) return PresetWrite::WriteFailed;
        if (!LooksLikeTextFile(*head)) return PresetWrite::NotATextFile;
        if (IsWriteProtected(path)) return PresetWrite::WriteProtected;
    }
    // All keys in one write, so a failure leaves an existing file exactly as it was.
    std::vector<IniValue> values;
    for (int p = 0; p < kParamRows; ++p) {
        if (def.ParamName[p].empty()) continue;
        const int j = ChoiceAtPosition(def, p, rows[p]);
        values.push_back({def.ParamName[p], def.ChoiceLabel[p][j]});
    }
    return WriteIniValues(def.ShortName, values, path) ? PresetWrite::Written : PresetWrite::WriteFailed;
}

}  // namespace lumeno
