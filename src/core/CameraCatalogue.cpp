/*
 * Looks up series and models in the compiled-in kCameraSeries and kCameraModels by linear scan
 * with exact comparison, so a text must match to the byte, leading blanks included. On duplicates
 * the first entry wins. The placeholder getters go through ByLanguage.
 */
#include "core/CameraCatalogue.h"

#include "core/Language.h"

namespace lumeno {

std::span<const CameraSeries> CameraSeriesList() { return kCameraSeries; }
std::span<const CameraModel> CameraCatalogue() { return kCameraModels; }

const CameraModel* FindModelByText(std::string_view text) {
    for (const CameraModel& m : kCameraModels)
        if (text == m.text) return &m;
    return nullptr;
}

const CameraModel* FindModelById(std::string_view cameraId) {
    for (const CameraModel& m : kCameraModels)
        if (cameraId == m.cameraId) return &m;
    return nullptr;
}

int FindSeriesByText(std::string_view text) {
    // The result is the position in kCameraSeries, the same number a CameraModel carries in its
    // series field.
    for (int s = 0; s < static_cast<int>(std::size(kCameraSeries)); ++s)
        if (text == kCameraSeries[s].text) return s;
    return -1;
}

int FindSeriesByKeyword(std::string_view keyword) {
    for (int s = 0; s < static_cast<int>(std::size(kCameraSeries)); ++s)
        if (keyword == kCameraSeries[s].keyword) return s;
    return -1;
}

std::string_view ModelPlaceholder(std::string_view languageCode) {
    // Empty for any code other than "de" and "uk", which callers use to skip the placeholder.
    return ByLanguage(languageCode, kModelPlaceholderDe, kModelPlaceholderUk);
}

std::string_view SeriesPlaceholder(std::string_view languageCode) {
    return ByLanguage(languageCode, kSeriesPlaceholderDe, kSeriesPlaceholderUk);
}

std::string_view ChooseSeriesFirstPlaceholder(std::string_view languageCode) {
    return ByLanguage(languageCode, kChooseSeriesFirstDe, kChooseSeriesFirstUk);
}

}  // namespace lumeno
