// The conversion window's values. They belong to the program state and outlive the
// window: a window opened again still sees the folders and the list chosen before.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace lumeno {

struct AlbumState {
    // Folders end in "/" once chosen; an empty target folder means the current folder.
    std::string AlbumSourceDir;
    std::string AlbumTargetDir;
    int16_t AlbumJpegQuality = 80;
    // 0 keeps the picture's size; 1, 2, 3 make it 320x240, 640x480, 1280x960.
    int16_t AlbumShrinkIndex = 0;
    // The start number as typed: four characters when valid.
    std::string AlbumNameNumber = "0000";
    std::vector<std::string> AlbumFileList;
    int AlbumFileCount = 0;
    bool AlbumOverwriteFound = false;
    bool AlbumStopRequested = false;
};

}  // namespace lumeno
