/*
 * Assembles a Bestshot file from the model's header template and a JPEG picture, and reads a model
 * id back from such a file. BuildBestshotBytes joins the first HeaderLength template bytes to the
 * picture minus its first kJfifPrefixLength bytes. It then writes the chosen row values into the
 * header part. BuildBestshotFile reads both inputs from the program folder, runs the build and
 * stores the result, deleting the target on any failure. ReadBestshotModelId and FindModelByName
 * map a file's id to a model number.
 */
#include "scenes/BestshotFile.h"

#include <algorithm>
#include <cstdio>

#include "core/ProgramState.h"
#include "imaging/jpeg/JpegMarkers.h"
#include "scenes/RowValues.h"
#include "scenes/SceneFiles.h"

namespace lumeno {

namespace {
constexpr size_t kModelIdOffset = 30;
constexpr size_t kModelIdLength = 9;
}  // namespace

BestshotBuild BuildBestshotBytes(std::span<const uint8_t> headerTemplate, std::span<const uint8_t> jpeg,
                                 const CameraDef& def, const RowPositions& rows) {
    const size_t headerLength = HeaderLengthOf(def);
    if (headerLength == 0 || headerTemplate.size() < headerLength) return {BuildError::TemplateTooShort, {}};
    // At least one picture byte must remain after the prefix is dropped.
    if (jpeg.size() <= kJfifPrefixLength) return {BuildError::PictureMissing, {}};

    std::vector<uint8_t> file(headerTemplate.begin(), headerTemplate.begin() + static_cast<long>(headerLength));
    file.insert(file.end(), jpeg.begin() + kJfifPrefixLength, jpeg.end());
    // Only the header part takes row values; the picture stream is never touched.
    const std::span<uint8_t> header(file.data(), headerLength);
    for (int p = 0; p < kParamRows; ++p) {
        if (def.ParamName[p].empty()) continue;
        // A result of 0 means no choice sits at the row's position, so the template's bytes stay.
        if (const int j = ChoiceAtPosition(def, p, rows[p])) WriteRowValue(header, def, p, j);
    }
    return {BuildError::None, std::move(file)};
}

BuildError BuildBestshotFile(const ProgramState& state, int code, const RowPositions& rows) {
    const CameraDef& def = state.Def(code);
    const std::string target = state.ProgramPath(kWorkJpe);
    // Removing the target on every failure leaves no earlier build behind to be taken for this
    // one's result.
    const auto fail = [&](BuildError error) {
        std::remove(target.c_str());
        return error;
    };
    // Only the header's length is read, so a longer template file is accepted.
    const auto headerTemplate = ReadFileBytes(state.ProgramPath(def.HeaderFile), static_cast<size_t>(def.HeaderLength));
    if (!headerTemplate) return fail(BuildError::TemplateMissing);
    const auto jpeg = ReadFileBytes(state.ProgramPath(kWorkJpg));
    if (!jpeg) return fail(BuildError::PictureMissing);
    const BestshotBuild build = BuildBestshotBytes(*headerTemplate, *jpeg, def, rows);
    if (build.error != BuildError::None) return fail(build.error);
    if (!WriteFileBytes(target, build.bytes)) return fail(BuildError::CannotWrite);
    return BuildError::None;
}

bool IsCompleteBestshot(std::span<const uint8_t> file, const CameraDef& def) {
    const size_t headerLength = HeaderLengthOf(def);
    // The file must be longer than its header, and longer than 2 bytes in any case, and must start
    // with the SOI marker.
    return file.size() > std::max<size_t>(headerLength, 2) && jpeg::BeginsWithSOI(file);
}

std::string ModelIdFromBytes(std::span<const uint8_t> file) {
    if (file.size() < kModelIdOffset + kModelIdLength) return {};
    std::string id(reinterpret_cast<const char*>(file.data() + kModelIdOffset), kModelIdLength);
    // Example: " AB\0\0    " trims to "AB\0\0" and then drops the two NULs, giving "AB"; nine
    // spaces give "".
    const size_t first = id.find_first_not_of(' ');
    if (first == std::string::npos) return {};
    id = id.substr(first, id.find_last_not_of(' ') - first + 1);
    for (int removed = 0; removed < 2 && !id.empty() && id.back() == '\0'; ++removed) id.pop_back();
    return id;
}

std::optional<std::string> ReadBestshotModelId(const std::string& path) {
    // An unreadable file gives nullopt; a readable file that is too short or blank gives an empty
    // id.
    const auto bytes = ReadFileBytes(path, kModelIdOffset + kModelIdLength);
    if (!bytes) return std::nullopt;
    return ModelIdFromBytes(*bytes);
}

int FindModelByName(const CameraDefTable& defs, std::string_view id) {
    // Model numbers run from 1 to kCameraCount, and 0 means no match. An empty id never matches,
    // and the first equal name wins.
    if (id.empty()) return 0;
    for (int t = 1; t <= kCameraCount; ++t)
        if (defs[static_cast<size_t>(t)].ModelName == id) return t;
    return 0;
}

}  // namespace lumeno
