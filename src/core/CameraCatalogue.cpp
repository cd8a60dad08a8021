#include "core/CameraCatalogue.h"

#include "core/Language.h"

namespace lumeno {

namespace {

enum Series { kPro, kZoom, kHiZoom, kHighSpeed, kCard, kQv };

constexpr CameraSeries kSeries[] = {
    {"  Casio EXILIM Pro", 1, "Pro"},
    {"  Casio EXILIM Zoom", 2, "Zoom"},
    {"  Casio EXILIM Hi-Zoom", 5, "Hi-Zoom"},
    {"  Casio EXILIM High-Speed", 6, "Speed"},
    {"  Casio EXILIM Card", 3, "Card"},
    {"  Casio QV-R...", 4, "QV"},
};

constexpr CatalogueModel kModels[] = {
    {kPro, "  Casio EXILIM Pro EX-P505", "EX P505", 22},
    {kPro, "  Casio EXILIM Pro EX-P600", "EX P600", 1},
    {kPro, "  Casio EXILIM Pro EX-P700", "EX P700", 6},

    {kZoom, "  Casio EXILIM Zoom Z3", "Z3", 12},
    {kZoom, "  Casio EXILIM Zoom Z4", "Z4", 13},
    {kZoom, "  Casio EXILIM Zoom Z5", "Z5", 26},
    {kZoom, "  Casio EXILIM Zoom Z20", "Z20", 42},
    {kZoom, "  Casio EXILIM Zoom Z30", "Z30", 2},
    {kZoom, "  Casio EXILIM Zoom Z40", "Z40", 3},
    {kZoom, "  Casio EXILIM Zoom Z50", "Z50", 4},
    {kZoom, "  Casio EXILIM Zoom Z55", "Z55", 5},
    {kZoom, "  Casio EXILIM Zoom Z57", "Z57", 14},
    {kZoom, "  Casio EXILIM Zoom Z60", "Z60", 27},
    {kZoom, "  Casio EXILIM Zoom Z70", "Z70", 32},
    {kZoom, "  Casio EXILIM Zoom Z75", "Z75", 33},
    {kZoom, "  Casio EXILIM Zoom Z90", "Z90", 55},
    {kZoom, "  Casio EXILIM Zoom Z100", "Z100", 38},
    {kZoom, "  Casio EXILIM Zoom Z110", "Z110", 20},
    {kZoom, "  Casio EXILIM Zoom Z120", "Z120", 21},
    {kZoom, "  Casio EXILIM Zoom Z150", "Z150", 40},
    {kZoom, "  Casio EXILIM Zoom Z200", "Z200", 37},
    {kZoom, "  Casio EXILIM Zoom Z500", "Z500", 19},
    {kZoom, "  Casio EXILIM Zoom Z600", "Z600", 24},
    {kZoom, "  Casio EXILIM Zoom Z700", "Z700", 28},
    {kZoom, "  Casio EXILIM Zoom Z750", "Z750", 15},
    {kZoom, "  Casio EXILIM Zoom Z850", "Z850", 23},
    {kZoom, "  Casio EXILIM Zoom Z1000", "Z1000", 25},
    {kZoom, "  Casio EXILIM Zoom Z1050", "Z1050", 31},
    {kZoom, "  Casio EXILIM Zoom Z1080", "Z1080", 41},
    {kZoom, "  Casio EXILIM Zoom Z1200", "Z1200", 34},
    {kZoom, "  Casio EXILIM Zoom Z2000", "Z2000", 47},

    {kHiZoom, "  Casio EXILIM Hi-Zoom V7", "V7", 30},
    {kHiZoom, "  Casio EXILIM Hi-Zoom V8", "V8", 35},
    {kHiZoom, "  Casio EXILIM Hi-Zoom H10", "H10", 44},

    {kHighSpeed, "  Casio EXILIM EX-F1", "EX F1", 39},
    {kHighSpeed, "  Casio EXILIM EX-FC100", "EX FC100", 43},
    {kHighSpeed, "  Casio EXILIM EX-FH20", "EX FH20", 45},
    {kHighSpeed, "  Casio EXILIM EX-FH25", "EX FH25", 48},
    {kHighSpeed, "  Casio EXILIM EX-FH100", "EX FH100", 46},
    {kHighSpeed, "  Casio EXILIM EX-FS10", "EX FS10", 49},
    {kHighSpeed, "  Casio EXILIM EX-ZR10", "EX ZR10", 50},
    {kHighSpeed, "  Casio EXILIM EX-ZR20", "EX ZR20", 52},
    {kHighSpeed, "  Casio EXILIM EX-ZR100", "EX ZR100", 51},
    {kHighSpeed, "  Casio EXILIM EX-ZR200", "EX ZR200", 53},
    {kHighSpeed, "  Casio EXILIM EX-ZR300", "EX ZR300", 56},
    {kHighSpeed, "  Casio EXILIM EX-ZR700", "EX ZR700", 57},
    {kHighSpeed, "  Casio EXILIM EX-ZR800", "EX ZR800", 58},
    {kHighSpeed, "  Casio EXILIM EX-ZR1000", "EX ZR1000", 54},

    {kCard, "  Casio EXILIM Card S10", "S10", 36},
    {kCard, "  Casio EXILIM Card S100", "S100", 16},
    {kCard, "  Casio EXILIM Card S500", "S500", 17},
    {kCard, "  Casio EXILIM Card S600", "S600", 18},
    {kCard, "  Casio EXILIM Card S770", "S770", 29},

    {kQv, "  Casio QV-R41", "QV-R41", 7},
    {kQv, "  Casio QV-R51", "QV-R51", 8},
    {kQv, "  Casio QV-R52", "QV-R52", 9},
    {kQv, "  Casio QV-R61", "QV-R61", 10},
    {kQv, "  Casio QV-R62", "QV-R62", 11},
};

}  // namespace

std::span<const CameraSeries> CameraSeriesList() { return kSeries; }
std::span<const CatalogueModel> CameraCatalogue() { return kModels; }

const CatalogueModel* FindModelByText(std::string_view text) {
    for (const CatalogueModel& m : kModels)
        if (text == m.text) return &m;
    return nullptr;
}

const CatalogueModel* FindModelById(std::string_view cameraId) {
    for (const CatalogueModel& m : kModels)
        if (cameraId == m.cameraId) return &m;
    return nullptr;
}

int FindSeriesByText(std::string_view text) {
    for (int s = 0; s < static_cast<int>(std::size(kSeries)); ++s)
        if (text == kSeries[s].text) return s;
    return -1;
}

int FindSeriesByKeyword(std::string_view keyword) {
    for (int s = 0; s < static_cast<int>(std::size(kSeries)); ++s)
        if (keyword == kSeries[s].keyword) return s;
    return -1;
}

std::string_view ModelPlaceholder(std::string_view languageCode) {
    return ByLanguage(languageCode, kModelPlaceholderDe, kModelPlaceholderUk);
}

std::string_view SeriesPlaceholder(std::string_view languageCode) {
    return ByLanguage(languageCode, kSeriesPlaceholderDe, kSeriesPlaceholderUk);
}

std::string_view ChooseSeriesFirstPlaceholder(std::string_view languageCode) {
    return ByLanguage(languageCode, kChooseSeriesFirstDe, kChooseSeriesFirstUk);
}

}  // namespace lumeno
