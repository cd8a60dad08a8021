// The scene picture: any picture stretched to 160x120 with the program's own box
// resampler, and its encoding into temp.jpg, the picture stream of every BEST SHOT file.
#pragma once

#include <QImage>
#include <optional>
#include <string>

#include "imaging/ImagingError.h"

class QWidget;

namespace lumeno {

struct ProgramState;
class Dialogs;

inline constexpr int kScenePictureWidth = 160;
inline constexpr int kScenePictureHeight = 120;

// The picture in a file (JPEG, BMP, ...), or std::nullopt when it cannot be loaded
// (then *errorNumber, when given, is the ImagingError's number). A JPEG too large to
// decode whole comes at a fraction of its size, still at least 640x480.
std::optional<QImage> LoadScenePicture(const std::string& path, int* errorNumber = nullptr);

// `picture` stretched to exactly width x height, whatever its aspect ratio.
QImage StretchPicture(const QImage& picture, int width, int height);

// Encodes `picture` (the 160x120 scene picture) by way of temp.bmp into temp.jpg at
// quality 90, sampling 2x1, 1x1, 1x1. On failure temp.jpg is removed, the error
// number is recorded in the settings file and reported in a message; returns false.
bool EncodeBestshotPicture(const ProgramState& state, Dialogs& dialogs, QWidget* parent, const QImage& picture);

// The encoding alone: 0 on success, otherwise the error number, with temp.jpg removed.
int EncodeScenePictureFile(const ProgramState& state, const QImage& picture);

// The message of a failed picture load (error number of LoadScenePicture) in the user's
// language (none for another language).
void ShowPictureLoadError(const ProgramState& state, Dialogs& dialogs, QWidget* parent,
                          int errorNumber = imaging_error::kInvalidPicture);

// The message of a failed encoding in the user's language (none for another language).
void ShowEncodingError(const ProgramState& state, Dialogs& dialogs, QWidget* parent, int errorNumber);

// The error record of a failed encoding: "errorhandler" removed, "errorcode" = n.
void RecordEncodingError(const ProgramState& state, int errorNumber);

}  // namespace lumeno
