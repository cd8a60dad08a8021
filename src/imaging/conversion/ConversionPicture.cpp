#include "imaging/conversion/ConversionPicture.h"

#include <QImageReader>
#include <new>

#include "imaging/conversion/ConversionSettings.h"
#include "imaging/ImagingError.h"
#include "imaging/raster/PictureFile.h"

namespace lumeno {

std::optional<QSize> ReducedDecodeSize(QSize full, QSize target) {
    // Only exact fractions: the decoder then scales inside the DCT and nothing
    // stretches its result afterwards.
    for (int d : {8, 4, 2}) {
        if (full.width() % d != 0 || full.height() % d != 0) continue;
        const QSize reduced(full.width() / d, full.height() / d);
        if (reduced.width() >= target.width() && reduced.height() >= target.height()) return reduced;
    }
    return std::nullopt;
}

QImage LoadPictureForSize(const std::string& FileName, std::optional<QSize> target) {
    return LoadPicture(FileName, [&](QImageReader& reader) {
        if (!target || reader.format() != "jpeg") return;
        if (const std::optional<QSize> reduced = ReducedDecodeSize(reader.size(), *target))
            reader.setScaledSize(*reduced);
    });
}

std::string ErrorDescription(int number, const std::string& text) {
    return "error " + std::to_string(number) + ": " + text;
}

PreparedPicture PreparePicture(const std::string& source, int16_t shrinkIndex, int16_t quality, QSize previewSize) {
    PreparedPicture prepared;
    try {
        const std::optional<QSize> size = ShrinkSize(shrinkIndex);
        auto jpeg = std::make_unique<cJpeg>();
        {
            QImage picture = LoadPictureForSize(source, size);
            if (previewSize.isValid() && !previewSize.isEmpty()) {
                // Two steps: a cheap thinning, then a smooth stretch of what is left.
                prepared.Preview = picture.scaled(previewSize * 2, Qt::IgnoreAspectRatio, Qt::FastTransformation)
                                       .scaled(previewSize, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
            }
            cImage image;
            int16_t depth = 0;
            if (!image.CopyStdPicture(picture, depth))
                throw ImagingError(imaging_error::kOutOfMemory, "Out of memory: " + source);
            picture = QImage();
            if (size) {
                image = image.Resample(size->width(), size->height());
                if (!image.hDC()) throw ImagingError(imaging_error::kOutOfMemory, "Out of memory: " + source);
            }
            jpeg->Quality(quality);
            jpeg->SetSamplingFrequencies(2, 1, 1, 1, 1, 1);
            if (jpeg->SampleHDC(image.hDC(), image.Width(), image.Height(), 0, 0) != 0)
                throw ImagingError(imaging_error::kOutOfMemory, "Out of memory: " + source);
        }
        prepared.Jpeg = std::move(jpeg);
    } catch (const ImagingError& e) {
        prepared.Error = ErrorDescription(e.Number(), e.what());
    } catch (const std::bad_alloc&) {
        prepared.Error = ErrorDescription(imaging_error::kOutOfMemory, "Out of memory: " + source);
    } catch (const std::exception& e) {
        prepared.Error = e.what();
    }
    if (!prepared.Jpeg) prepared.Preview = QImage();
    return prepared;
}

}  // namespace lumeno
