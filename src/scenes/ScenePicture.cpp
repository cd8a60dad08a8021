#include "scenes/ScenePicture.h"

#include <QBuffer>
#include <QFile>
#include <QImageReader>
#include <cerrno>
#include <new>

#include "core/Language.h"
#include "core/ProgramState.h"
#include "core/Settings.h"
#include "imaging/ImagingError.h"
#include "imaging/jpeg/cJpeg.h"
#include "imaging/raster/PictureFile.h"
#include "imaging/raster/ReducedDecode.h"
#include "imaging/raster/cImage.h"
#include "platform/Dialogs.h"
#include "platform/FileHelpers.h"
#include "platform/SafeWrite.h"
#include "scenes/SceneFiles.h"
#include "scenes/SceneTexts.h"

namespace lumeno {

namespace {
constexpr int32_t kSceneQuality = 90;
constexpr QSize kSceneLoadSize(640, 480);
QString Q(const std::string& s) { return QString::fromStdString(s); }

// The picture as a bitmap file's bytes; empty when it cannot be encoded.
QByteArray BitmapBytes(const QImage& picture) {
    QByteArray bytes;
    if (picture.isNull()) return bytes;
    QBuffer buffer(&bytes);
    if (!buffer.open(QIODevice::WriteOnly) || !picture.save(&buffer, "BMP")) return {};
    return bytes;
}

// A write-protected work file is kept, as every write keeps it; false when the file stays.
bool RemoveUnlessWriteProtected(const std::string& path) { return !IsWriteProtected(path) && QFile::remove(Q(path)); }
}  // namespace

std::optional<QImage> LoadScenePicture(const std::string& path, int* errorNumber) {
    try {
        // The windows show the picture small and stretch it to 160x120, so a picture too
        // large to decode whole is decoded at a fraction that still covers this size.
        return LoadPicture(path, [](QImageReader& reader) { SetUpReducedDecode(reader, kSceneLoadSize, false); });
    } catch (const ImagingError& e) {
        if (errorNumber) *errorNumber = e.Number();
        return std::nullopt;
    }
}

QImage StretchPicture(const QImage& picture, int width, int height) {
    if (width <= 0 || height <= 0) return {};
    try {
        cImage source;
        int16_t depth = 24;
        if (!source.CopyStdPicture(picture, depth)) return {};
        const cImage stretched = source.Resample(width, height);
        if (!stretched.hDC()) return {};
        QImage out(width, height, QImage::Format_RGB888);
        for (int y = 0; y < height; ++y) {
            const uint8_t* bgr = stretched.ScanLine(y);
            uint8_t* rgb = out.scanLine(y);
            for (int x = 0; x < width; ++x) {
                rgb[3 * x] = bgr[3 * x + 2];
                rgb[3 * x + 1] = bgr[3 * x + 1];
                rgb[3 * x + 2] = bgr[3 * x];
            }
        }
        return out;
    } catch (const ImagingError&) {
        return {};
    } catch (const std::bad_alloc&) {
        return {};
    }
}

void RecordEncodingError(const ProgramState& state, int errorNumber) {
    state.WriteIni(settings::kDebug, settings::kErrorHandler, std::nullopt);
    state.WriteIni(settings::kDebug, settings::kErrorCode, std::to_string(errorNumber));
}

int EncodeScenePictureFile(const ProgramState& state, const QImage& picture) {
    const std::string bmp = state.ProgramPath(kWorkBmp);
    const std::string jpg = state.ProgramPath(kWorkJpg);
    int error = 0;
    try {
        const QByteArray bitmap = BitmapBytes(picture);
        if (bitmap.isEmpty()) throw ImagingError(imaging_error::kInvalidPicture, "Invalid picture: " + bmp);
        if (const int written = WriteFileReplacing(bmp, std::string_view(bitmap.constData(), size_t(bitmap.size())))) {
            // A full or failing disk and a work file that is write-protected or no ordinary file
            // are no fault of the picture; any other refusal counts as the picture error.
            if (written == ENOSPC || written == EDQUOT || written == EIO) throw FileError(written, bmp);
            if (written == kWriteProtected || written == kNotRegularFile)
                throw ImagingError(imaging_error::kPermissionDenied, "Permission denied: " + bmp);
            throw ImagingError(imaging_error::kInvalidPicture, "Invalid picture: " + bmp);
        }
        // SaveFile never overwrites, so an old temp.jpg would otherwise survive.
        if (FileExists(jpg) && !RemoveUnlessWriteProtected(jpg))
            throw ImagingError(imaging_error::kPathFileAccess, "Path/File access error: " + jpg);
        cImage image;
        LoadPictureFile(bmp, image);
        cJpeg jpeg;
        jpeg.Quality(kSceneQuality);
        jpeg.SetSamplingFrequencies(2, 1, 1, 1, 1, 1);
        if (jpeg.SampleHDC(image.hDC(), image.Width(), image.Height(), 0, 0) != 0)
            throw ImagingError(imaging_error::kOutOfMemory, "Out of memory");
        if (jpeg.SaveFile(jpg) != 0 || !FileExists(jpg))
            throw ImagingError(imaging_error::kPathFileAccess, "Path/File access error: " + jpg);
        return 0;
    } catch (const ImagingError& e) {
        error = e.Number();
    } catch (const std::bad_alloc&) {
        error = imaging_error::kOutOfMemory;
    }
    // Whatever the failure left in temp.jpg is no picture to ship (the windows offer no
    // save after a failure, so a write-protected one is left to the user).
    RemoveUnlessWriteProtected(jpg);
    return error;
}

void ShowPictureLoadError(const ProgramState& state, Dialogs& dialogs, QWidget* parent, int errorNumber) {
    const std::string& lang = state.LanguageCode;
    if (!IsKnownLanguage(lang)) return;
    const SceneMessage m = PictureLoadError(lang, errorNumber);
    dialogs.Message(parent, Q(m.text), Q(m.title), MsgIcon::Exclamation);
}

void ShowEncodingError(const ProgramState& state, Dialogs& dialogs, QWidget* parent, int errorNumber) {
    const std::string& lang = state.LanguageCode;
    if (!IsKnownLanguage(lang)) return;
    const SceneMessage m = EncodingErrorMessage(lang, errorNumber);
    dialogs.Message(parent, Q(m.text), Q(m.title),
                    errorNumber == kPictureError ? MsgIcon::Exclamation : MsgIcon::Critical);
}

bool EncodeBestshotPicture(const ProgramState& state, Dialogs& dialogs, QWidget* parent, const QImage& picture) {
    const int error = EncodeScenePictureFile(state, picture);
    if (error == 0) return true;
    RecordEncodingError(state, error);
    ShowEncodingError(state, dialogs, parent, error);
    return false;
}

}  // namespace lumeno
