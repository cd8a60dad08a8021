// Carrying an existing BEST SHOT file over onto a new picture: the new file is the
// existing file's whole header part (its settings included, byte for byte) followed
// by the new picture's JPEG stream from temp.jpg.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "core/CameraDef.h"
#include "scenes/BestshotFile.h"
#include "scenes/SceneTexts.h"

namespace lumeno {

struct ProgramState;

enum class SourceVerdict { Accepted, Unreadable, NotJpeg, TooShort, WrongModel };

struct SourceCheck {
    SourceVerdict verdict = SourceVerdict::Unreadable;
    std::string id;  // the model id the file carries (8-bit characters as read)
};

// Whether the leading bytes of a file can serve as header source for `def`: a JPEG
// (FF D8) holding at least HeaderLength bytes that carries the model's id.
SourceCheck CheckTransferSource(std::span<const uint8_t> leading, const CameraDef& def);
// The same for the file at `path`; a file that cannot be read is Unreadable.
SourceCheck ReadTransferSource(const std::string& path, const CameraDef& def);

// The source's first HeaderLength bytes, then temp.jpg's bytes from offset 20 on.
BestshotBuild MergeShotBytes(std::span<const uint8_t> source, std::span<const uint8_t> jpeg, const CameraDef& def);

// Writes temp.jpe in the program folder from the file at `sourcePath` and temp.jpg.
// TemplateMissing and TemplateTooShort here stand for the source. On any error an
// earlier temp.jpe is removed, so a stale merge cannot be saved.
BuildError WriteMergedShot(const ProgramState& state, const std::string& sourcePath, const CameraDef& def);

// Texts of the transfer window.
std::string SelectBestshotTitle(std::string_view lang);
inline constexpr const char* kTransferPictureFilter = "*.jpg;*.bmp|*.jpg;*.bmp";
SceneMessage WrongModelMessage(std::string_view lang, const std::string& id);
// Why the last merge failed; `sourcePath` names the existing file.
SceneMessage MergeFailedMessage(std::string_view lang, BuildError error, const CameraDef& def,
                                const std::string& sourcePath);

}  // namespace lumeno
