/*
 * Reads a binary P6 PPM with maxval 255 into a 24-bit cImage. HeaderNumber parses the width, the
 * height and the maxval one at a time. ReadPpm then creates the raster, reads each row of pixels
 * straight into its scan line and reorders it in place to blue, green, red with SwapRedAndBlue.
 */
#include <cctype>
#include <cstdio>
#include <cstring>
#include <memory>

#include "PpmRaster.h"

namespace lumeno::bench {

namespace {

// The next header number, skipping blanks and comments.
bool HeaderNumber(std::FILE* f, long& value) {
    int c = std::fgetc(f);
    for (;;) {
        while (c != EOF && std::isspace(c)) c = std::fgetc(f);
        if (c != '#') break;
        while (c != EOF && c != '\n') c = std::fgetc(f);
    }
    if (c == EOF || !std::isdigit(c)) return false;
    value = 0;
    while (c != EOF && std::isdigit(c)) {
        // The cap keeps the value at most 100000000 * 10 + 9, below 2^31, so the width and height
        // fit the int32_t casts in ReadPpm.
        if (value > 100000000) return false;
        value = value * 10 + (c - '0');
        c = std::fgetc(f);
    }
    return c != EOF && std::isspace(c);  // exactly one blank before the pixels
}

typedef uint8_t v16u8 __attribute__((vector_size(16)));

// Red, green, blue to blue, green, red, four pixels at a time (the 16 bytes read end
// inside the row or in the spare bytes after the raster).
__attribute__((target_clones("arch=x86-64-v3", "default"))) void SwapRedAndBlue(uint8_t* row, size_t pixels) {
    size_t x = 0;
    // The loop runs only while a fifth pixel remains after the four. For pixels = 5 it makes one
    // pass at x = 0, and the tail loop then swaps pixel 4. The shuffle swaps bytes 0 and 2 of each
    // of the four pixels and writes bytes 12 to 15 back unchanged.
    for (; x + 4 < pixels; x += 4) {
        v16u8 v;
        std::memcpy(&v, row + 3 * x, sizeof v);
        v = __builtin_shufflevector(v, v, 2, 1, 0, 5, 4, 3, 8, 7, 6, 11, 10, 9, 12, 13, 14, 15);
        std::memcpy(row + 3 * x, &v, sizeof v);
    }
    for (; x < pixels; ++x) std::swap(row[3 * x], row[3 * x + 2]);
}

}  // namespace

bool ReadPpm(const std::string& path, cImage& image, std::string& error) {
    // The unique_ptr's deleter runs fclose on every return path.
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(path.c_str(), "rb"), &std::fclose);
    if (!file) {
        error = "cannot open " + path;
        return false;
    }
    long width = 0, height = 0, maxval = 0;
    if (std::fgetc(file.get()) != 'P' || std::fgetc(file.get()) != '6' || !HeaderNumber(file.get(), width) ||
        !HeaderNumber(file.get(), height) || !HeaderNumber(file.get(), maxval) || maxval != 255) {
        error = path + " is no binary PPM with maxval 255";
        return false;
    }
    if (!image.Create(int32_t(width), int32_t(height), 24)) {
        error = "cannot hold a raster of " + std::to_string(width) + "x" + std::to_string(height);
        return false;
    }
    for (int32_t y = 0; y < image.Height(); ++y) {
        uint8_t* row = image.ScanLine(y);
        // Each read fills only 3 * width bytes of the scan line, so any padding after them is left
        // untouched.
        if (std::fread(row, 3, size_t(width), file.get()) != size_t(width)) {
            error = path + " ends early";
            return false;
        }
        SwapRedAndBlue(row, size_t(width));
    }
    return true;
}

}  // namespace lumeno::bench
