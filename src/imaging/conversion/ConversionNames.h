// Names of the converted pictures: "PCIN" + a running number + ".jpg" in the target
// folder, the first number as typed, each further one the previous plus one.
#pragma once

#include <string>
#include <string_view>

#include "core/AlbumState.h"

namespace lumeno {

// The number after `number`: its leading number (0 when it has none) plus one, with
// leading zeros up to four digits, in full from 1000 on ("0009" -> "0010",
// "9999" -> "10000", "abcd" -> "0001"). A number too large to count on stays as it is,
// so its name is taken and skipped from then on.
std::string NextNameNumber(std::string_view number);

inline constexpr const char* kAlbumNamePrefix = "PCIN";

// targetDir + "PCIN" + number + ".jpg".
std::string AlbumTargetName(std::string_view targetDir, std::string_view number);

// A start number the window accepts: exactly four characters, none of them a "/" or
// a NUL (either would put the picture somewhere else than the target folder). Letters
// are allowed.
bool IsValidStartNumber(std::string_view number);

// True when any of the AlbumFileCount names from AlbumNameNumber on exists in the
// target folder; every name is tested.
bool TargetNamesTaken(const AlbumState& album);

// Lists the pictures directly in `folder` (names ending in .jpg, any letter case) into
// AlbumFileList and AlbumFileCount, sorted by name.
void ListAlbumFiles(AlbumState& album, const std::string& folder);

}  // namespace lumeno
