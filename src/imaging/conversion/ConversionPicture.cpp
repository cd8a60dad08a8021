/*
 * Turns a source file into a sampled encoder that is ready to write, and judges its memory cost
 * beforehand. PreparePicture loads through LoadPictureForSize, copies into a raster, resizes when
 * a size index picks one, and then samples. PreparationCost reads only the header through the same
 * decode plan. Every failure ends in PreparedPicture's error fields instead of an exception.
 */
#include "imaging/conversion/ConversionPicture.h"

#include <QFile>
#include <QImageReader>
#include <algorithm>
#include <new>

#include "imaging/ImagingError.h"
#include "imaging/conversion/ConversionSettings.h"
#include "imaging/raster/PictureFile.h"
#include "imaging/raster/ReducedDecode.h"
#include "platform/FileHelpers.h"

namespace lumeno {

QImage LoadPictureForSize(const std::string& FileName, std::optional<QSize> target) {
    return LoadPicture(FileName, [&](QImageReader& reader) {
        if (target) SetUpReducedDecode(reader, *target, true);
    });
}

int64_t PreparationCost(const std::string& source, int16_t shrinkIndex) {
    QFile file;
    if (!OpenRegularFile(source, file)) return 0;
    QImageReader reader(&file);
    const std::optional<QSize> size = ShrinkSize(shrinkIndex);
    const DecodePlan plan = PlanDecode(reader, size, true);
    if (!plan.Full.isValid() || int64_t(plan.Full.width()) * plan.Full.height() > kMostPicturePixels) return 0;
    // The decoded picture at its own bits per pixel and the raster copy at no more than 24 are
    // counted together, since both exist at the same time.
    int64_t cost = DecodedBytes(plan.Decoded(), plan.Bits) + DecodedBytes(plan.Decoded(), std::min(plan.Bits, 24));
    if (size) cost += DecodedBytes(*size, 24);
    return cost;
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
            // The decoded picture and the raster live only in this block, so both are freed before
            // the encoder is handed over.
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
            // This drops the decoded pixels before resampling, so they are never held together
            // with the resized raster.
            picture = QImage();
            if (size) {
                image = image.Resample(size->width(), size->height());
                // A null hDC after resampling counts as out of memory (error 7).
                if (!image.hDC()) throw ImagingError(imaging_error::kOutOfMemory, "Out of memory: " + source);
            }
            jpeg->Quality(quality);
            jpeg->SetSamplingFrequencies(2, 1, 1, 1, 1, 1);
            if (jpeg->SampleHDC(image.hDC(), image.Width(), image.Height(), 0, 0) != 0)
                throw ImagingError(imaging_error::kOutOfMemory, "Out of memory: " + source);
        }
        // Jpeg is set only at the very end, so any throw leaves it empty.
        prepared.Jpeg = std::move(jpeg);
    } catch (const ImagingError& e) {
        prepared.Error = ErrorDescription(e.Number(), e.what());
        prepared.ErrorNumber = e.Number();
    } catch (const std::bad_alloc&) {
        prepared.Error = ErrorDescription(imaging_error::kOutOfMemory, "Out of memory: " + source);
        prepared.ErrorNumber = imaging_error::kOutOfMemory;
    } catch (const std::exception& e) {
        // Other exceptions keep their text, with ErrorNumber left at 0.
        prepared.Error = e.what();
    }
    // No preview is handed out for a picture that failed.
    if (!prepared.Jpeg) prepared.Preview = QImage();
    return prepared;
}

}  // namespace lumeno
