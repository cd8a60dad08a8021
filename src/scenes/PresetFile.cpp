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

PresetWrite WritePresetFile(const std::string& path, const CameraDef& def, const RowPositions& rows, int* error) {
    const auto fail = [error](int why) {
        if (error) *error = why;
        return PresetWrite::WriteFailed;
    };
    // A folder or a node holds no text to keep; a write-protected file is still told
    // apart from a picture, whose message says more.
    const int refused = ReplaceRefusal(path);
    if (refused && refused != kWriteProtected) return fail(refused);
    if (QFileInfo::exists(QString::fromUtf8(path.c_str()))) {
        const auto head = ReadFileBytes(path, kTextProbeLength);
        if (!head) return fail(0);
        if (!LooksLikeTextFile(*head)) return PresetWrite::NotATextFile;
    }
    // Checked here since a write that changes nothing writes nothing.
    if (refused) return fail(refused);
    // All keys in one write, so a failure leaves an existing file exactly as it was.
    std::vector<IniValue> values;
    for (int p = 0; p < kParamRows; ++p) {
        if (def.ParamName[p].empty()) continue;
        const int j = ChoiceAtPosition(def, p, rows[p]);
        values.push_back({def.ParamName[p], def.ChoiceLabel[p][j]});
    }
    int written = 0;
    return WriteIniValues(def.ShortName, values, path, &written) ? PresetWrite::Written : fail(written);
}

}  // namespace lumeno
