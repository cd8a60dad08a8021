#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "core/CameraCatalogue.h"
#include "core/SetHeader.h"

namespace lumeno {
namespace {

// The model part of a model id: "EX-Z750" -> "Z750", "QV-R41" stays.
std::string Bare(const std::string& modelName) {
    return modelName.rfind("EX-", 0) == 0 ? modelName.substr(3) : modelName;
}

TEST(CameraCatalogue, EveryTypeCodeAppearsOnceAndIsDispatched) {
    std::set<int> codes;
    std::set<std::string> modules;
    for (const CatalogueModel& m : CameraCatalogue()) {
        EXPECT_TRUE(codes.insert(m.cameraType).second) << m.text;
        EXPECT_STRNE(TableModuleName(m.cameraType), "") << m.text;
        modules.insert(TableModuleName(m.cameraType));
    }
    EXPECT_EQ(codes.size(), 58u);
    EXPECT_EQ(*codes.begin(), 1);
    EXPECT_EQ(*codes.rbegin(), 58);
    EXPECT_EQ(modules.size(), 33u);
}

// The list text, the stored id and the model id a file carries follow one pattern
// per series; checking them against the header table ties the two tables together.
TEST(CameraCatalogue, TextIdAndModelNameAgreeWithTheHeaderTable) {
    const CameraHeaderRow* headers = CameraHeaderRows();
    for (const CatalogueModel& m : CameraCatalogue()) {
        const std::string modelName = headers[m.cameraType - 1].modelName;
        const std::string bare = Bare(modelName);
        const std::string keyword = CameraSeriesList()[m.series].keyword;
        std::string text, id;
        if (keyword == "Pro") {
            text = "  Casio EXILIM Pro " + modelName;
            id = "EX " + bare;
        } else if (keyword == "Speed") {
            text = "  Casio EXILIM " + modelName;
            id = "EX " + bare;
        } else if (keyword == "QV") {
            text = "  Casio " + modelName;
            id = modelName;
        } else {
            text = "  Casio EXILIM " + keyword + " " + bare;
            id = bare;
        }
        EXPECT_EQ(m.text, text) << m.cameraType;
        EXPECT_EQ(m.cameraId, id) << m.cameraType;
        EXPECT_EQ(FindModelByText(m.text), &m);
        EXPECT_EQ(FindModelById(m.cameraId), &m);
    }
}

TEST(CameraCatalogue, SeriesHaveTheirModelCountsAndDistinctLogos) {
    const std::map<std::string, size_t> expected = {{"Pro", 3},   {"Zoom", 28}, {"Hi-Zoom", 3},
                                                    {"Speed", 14}, {"Card", 5},  {"QV", 5}};
    std::set<int> logos;
    int lastSeries = 0;
    for (size_t s = 0; s < CameraSeriesList().size(); ++s) {
        const CameraSeries& series = CameraSeriesList()[s];
        EXPECT_EQ(std::string(series.text).rfind("  Casio ", 0), 0u) << series.text;
        logos.insert(series.logo);
        size_t count = 0;
        for (const CatalogueModel& m : CameraCatalogue()) count += m.series == static_cast<int>(s);
        EXPECT_EQ(count, expected.at(series.keyword)) << series.keyword;
        EXPECT_EQ(FindSeriesByText(series.text), static_cast<int>(s));
        EXPECT_EQ(FindSeriesByKeyword(series.keyword), static_cast<int>(s));
    }
    EXPECT_EQ(logos, (std::set<int>{1, 2, 3, 4, 5, 6}));
    // Models stand grouped by series, in series order.
    for (const CatalogueModel& m : CameraCatalogue()) {
        EXPECT_GE(m.series, lastSeries) << m.text;
        lastSeries = m.series;
    }
}

TEST(CameraCatalogue, LookupsAreExact) {
    for (const char* id : {"z750", "Z750 ", "EX-P600", "EXP600", "unknown", ""}) EXPECT_EQ(FindModelById(id), nullptr) << id;
    EXPECT_EQ(FindModelByText("Casio EXILIM Zoom Z750"), nullptr);
    EXPECT_EQ(FindSeriesByText("Bitte Kameraserie auswählen..."), -1);
    EXPECT_EQ(FindSeriesByKeyword("High-Speed"), -1);
}

}  // namespace
}  // namespace lumeno
