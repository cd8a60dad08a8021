/*
 * Builds the target names of converted pictures from a running number. It also checks a typed
 * start number, tests a run's names against the target folder, and lists its source pictures.
 */
#include "imaging/conversion/ConversionNames.h"

#include <limits>

#include "platform/FileHelpers.h"
#include "platform/Ini.h"

namespace lumeno {

std::string NextNameNumber(std::string_view number) {
    // The number at the start of the text, read as every stored number is read.
    const long long n = IniToNumber(number);
    // At the largest value the number stays the same, so the same name repeats rather than
    // overflowing.
    const long long v = n == std::numeric_limits<long long>::max() ? n : n + 1;
    // Numbers are padded to four digits: 7 gives 0007, 999 gives 0999, and 1000 stays 1000.
    if (v > 999) return std::to_string(v);
    if (v >= 100) return "0" + std::to_string(v);
    if (v >= 10) return "00" + std::to_string(v);
    return "000" + std::to_string(v);
}

std::string AlbumTargetName(std::string_view targetDir, std::string_view number) {
    std::string name(targetDir);
    name += kAlbumNamePrefix;
    name += number;
    name += ".jpg";
    return name;
}

bool IsValidStartNumber(std::string_view number) {
    size_t characters = 0;
    for (char c : number) {
        if (c == '/' || c == '\0') return false;
        // This counts UTF-8 characters, not bytes: every byte except a continuation byte starts
        // one, so ä123 passes.
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++characters;
    }
    return characters == 4;
}

bool TargetNamesTaken(const AlbumState& album) {
    bool taken = false;
    std::string number = album.AlbumNameNumber;
    for (int i = 0; i < album.AlbumFileCount; ++i) {
        if (NameExists(AlbumTargetName(album.AlbumTargetDir, number))) taken = true;
        number = NextNameNumber(number);
    }
    return taken;
}

void ListAlbumFiles(AlbumState& album, const std::string& folder) {
    album.AlbumFileList.clear();
    int count = 0;
    FindFiles(folder, "*.JPG", album.AlbumFileList, count);
    album.AlbumFileCount = count;
}

}  // namespace lumeno
