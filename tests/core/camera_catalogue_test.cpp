/*
 * Checks the static camera catalogue. Each model must be found again by its display text, its
 * stored id and its type code, and the type codes must run exactly from 1 to kCameraCount. Each
 * series must have its expected number of models and its own logo, and must be found by both its
 * text and its keyword. Every lookup must match whole strings exactly.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "core/CameraCatalogue.h"

namespace lumeno {
namespace {

// Texts, ids and type codes each name one model, so a selection, a stored "camtype"
// and a file's model all lead back to the same row.
TEST(CameraCatalogue, EveryModelIsFoundByItsTextIdAndTypeCode) {
    std::set<int> codes;
    for (const CameraModel& m : CameraCatalogue()) {
        EXPECT_EQ(FindModelByText(m.text), &m) << m.text;
        EXPECT_EQ(FindModelById(m.cameraId), &m) << m.text;
        EXPECT_EQ(CameraModelOfType(m.cameraType), &m) << m.text;
        codes.insert(m.cameraType);
    }
    // The distinct codes number kCameraCount, with 1 as the smallest and kCameraCount as the
    // largest, so there is no gap and no repeat.
    EXPECT_EQ(codes.size(), static_cast<size_t>(kCameraCount));
    EXPECT_EQ(*codes.begin(), 1);
    EXPECT_EQ(*codes.rbegin(), kCameraCount);
    // Codes outside 1 to kCameraCount must find no model.
    for (int code : {-1, 0, kCameraCount + 1}) EXPECT_EQ(CameraModelOfType(code), nullptr) << code;
}

TEST(CameraCatalogue, SeriesHaveTheirModelCountsAndDistinctLogos) {
    const std::map<std::string, size_t> expected = {{"Pro", 3},    {"Zoom", 28}, {"Hi-Zoom", 3},
                                                    {"Speed", 14}, {"Card", 5},  {"QV", 5}};
    std::set<int> logos;
    int lastSeries = 0;
    for (size_t s = 0; s < CameraSeriesList().size(); ++s) {
        const CameraSeries& series = CameraSeriesList()[s];
        EXPECT_EQ(std::string(series.text).rfind("  Casio ", 0), 0u) << series.text;
        logos.insert(series.logo);
        size_t count = 0;
        for (const CameraModel& m : CameraCatalogue()) count += m.series == static_cast<int>(s);
        // The expected counts add up to 58 models.
        EXPECT_EQ(count, expected.at(series.keyword)) << series.keyword;
        EXPECT_EQ(FindSeriesByText(series.text), static_cast<int>(s));
        EXPECT_EQ(FindSeriesByKeyword(series.keyword), static_cast<int>(s));
    }
    EXPECT_EQ(logos, (std::set<int>{1, 2, 3, 4, 5, 6}));
    // Models stand grouped by series, in series order.
    for (const CameraModel& m : CameraCatalogue()) {
        // Series indices must never decrease along the catalogue, so each series' models stand
        // together.
        EXPECT_GE(m.series, lastSeries) << m.text;
        lastSeries = m.series;
    }
}

TEST(CameraCatalogue, LookupsAreExact) {
    // Ids match case, spaces and hyphens exactly. "Z750" and "EX P600" are known ids, but lower
    // case, a trailing space, a hyphen or a dropped space find nothing.
    for (const char* id : {"z750", "Z750 ", "EX-P600", "EXP600", "unknown", ""})
        EXPECT_EQ(FindModelById(id), nullptr) << id;
    // Model texts begin with two spaces, so the same text without them finds nothing.
    EXPECT_EQ(FindModelByText("Casio EXILIM Zoom Z750"), nullptr);
    EXPECT_EQ(FindSeriesByText("Bitte Kameraserie auswählen..."), -1);
    // The keyword of the High-Speed series is "Speed", so the fragment taken from its text is not
    // a keyword.
    EXPECT_EQ(FindSeriesByKeyword("High-Speed"), -1);
}

}  // namespace
}  // namespace lumeno
