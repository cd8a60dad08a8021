#include "imaging/raster/PictureFile.h"

#include <QFile>
#include <QImageReader>
#include <algorithm>
#include <cstring>
#include <mutex>
#include <vector>

#include "imaging/ImagingError.h"
#include "imaging/raster/PictureHeader.h"
#include "imaging/raster/RasterPixels.h"
#include "platform/FileHelpers.h"

namespace lumeno {

namespace {

// The depth a loaded picture is held at; other formats go through RGB888 first.
int16_t NaturalDepth(QImage::Format format) {
    switch (format) {
    case QImage::Format_RGB32:
    case QImage::Format_ARGB32:
    case QImage::Format_RGB888: return 24;
    case QImage::Format_Grayscale8:
    case QImage::Format_Indexed8: return 8;
    case QImage::Format_Mono: return 1;
    default: return 0;
    }
}

// The picture at its own depth, with its own colour table (alpha dropped).
bool CopyNatural(const QImage& picture, cImage& image) {
    const int16_t depth = NaturalDepth(picture.format());
    if (!image.Create(picture.width(), picture.height(), depth)) return false;
    const QList<QRgb> table = picture.colorTable();
    if (depth != 24 && picture.format() != QImage::Format_Grayscale8) {
        std::vector<PaletteEntry> colours;
        for (int i = 0; i < std::min<int>(int(table.size()), image.ColourCount()); ++i)
            colours.push_back({uint8_t(qBlue(table[i])), uint8_t(qGreen(table[i])), uint8_t(qRed(table[i])), 0});
        image.SetColours(colours);
    }
    const size_t rowBytes = depth == 24 ? size_t(picture.width()) * 3 : size_t(image.BytesPerScanLine());
    for (int y = 0; y < picture.height(); ++y) {
        const uint8_t* from = picture.constScanLine(y);
        uint8_t* to = image.ScanLine(y);
        if (picture.format() == QImage::Format_RGB888) {
            for (int x = 0; x < picture.width(); ++x) {
                to[3 * x] = from[3 * x + 2];
                to[3 * x + 1] = from[3 * x + 1];
                to[3 * x + 2] = from[3 * x];
            }
        } else if (depth == 24) {  // 0xAARRGGBB words: blue, green, red, alpha in memory
            for (int x = 0; x < picture.width(); ++x) std::memcpy(to + 3 * x, from + 4 * x, 3);
        } else {
            std::memcpy(to, from, std::min<size_t>(rowBytes, size_t(picture.bytesPerLine())));
        }
    }
    return true;
}

}  // namespace

bool cImage::CopyStdPicture(const QImage& TheStdPicture, int16_t& iBitCount) {
    // A picture that cannot be copied leaves no picture behind (never a blank one).
    Destroy();
    if (TheStdPicture.isNull()) return false;
    QImage converted;
    const QImage* picture = &TheStdPicture;
    if (NaturalDepth(picture->format()) == 0) {
        converted = picture->convertToFormat(QImage::Format_RGB888);
        if (converted.isNull()) return false;
        picture = &converted;
    }
    const int16_t natural = NaturalDepth(picture->format());
    const bool ownDepth = iBitCount == 0;
    if (ownDepth) iBitCount = natural;
    cImage copy;
    if (!CopyNatural(*picture, copy)) return false;
    if (ownDepth) {
        *this = std::move(copy);
        return true;
    }
    if (!Create(picture->width(), picture->height(), iBitCount)) return false;
    BlockCopy(copy, 0, 0, *this, 0, 0, width_, height_);
    return true;
}

QImage LoadPicture(const std::string& FileName, const std::function<void(QImageReader&)>& prepare) {
    // The toolkit's own limit (128 MiB) would refuse photos of 34 megapixels; it is
    // raised to ours, which stays the guard for formats whose header gives no size.
    static std::once_flag limit;
    std::call_once(limit, [] { QImageReader::setAllocationLimit(int(kMostPicturePixels * 4 >> 20)); });
    QFile file;
    if (!OpenRegularFile(FileName, file)) {
        if (!FileExists(FileName)) throw ImagingError(imaging_error::kFileNotFound, "File not found: " + FileName);
        throw ImagingError(imaging_error::kInvalidPicture, "Invalid picture: " + FileName);
    }
    // Judged by the header alone, so a small file that claims a vast picture costs
    // nothing: our own reading for JPEG and BMP (the toolkit gives no size for a BMP
    // beyond its own bound), the toolkit's for other formats.
    const PictureHeader header = ReadPictureHeader(file);
    if (!file.seek(0)) throw ImagingError(imaging_error::kInvalidPicture, "Invalid picture: " + FileName);
    QImageReader reader(&file);
    reader.setAutoTransform(false);
    const QSize size = reader.size();
    if (header.Pixels() > uint64_t(kMostPicturePixels) ||
        (size.isValid() && int64_t(size.width()) * size.height() > kMostPicturePixels))
        throw ImagingError(imaging_error::kPictureTooLarge, "Picture too large: " + FileName);
    // A body far too small for that size would still be decoded whole, filled with grey.
    if (uint64_t(file.size()) < header.LeastBytes)
        throw ImagingError(imaging_error::kInvalidPicture, "Picture file cut short: " + FileName);
    if (prepare) prepare(reader);
    QImage picture = reader.read();
    if (picture.isNull()) throw ImagingError(imaging_error::kInvalidPicture, "Invalid picture: " + FileName);
    return picture;
}

void LoadPictureFile(const std::string& FileName, cImage& image) {
    int16_t depth = 0;
    if (!image.CopyStdPicture(LoadPicture(FileName), depth))
        throw ImagingError(imaging_error::kOutOfMemory, "Out of memory: " + FileName);
}

}  // namespace lumeno
