/*
 * Checks the definition records kept per type code. SetCameraVariables with code 0 fills only the
 * headers of every record, and FillCameraHeaders gives header lengths by generation and file names
 * built from each model's stem. Each type code must lead to one table named by its module. Record
 * 0 belongs to no model and stays empty.
 */
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>

#include "core/SetHeader.h"

namespace lumeno {
namespace {

// Each test starts from a freshly built table, so no earlier fill carries over.
std::unique_ptr<CameraDefTable> Fresh() { return std::make_unique<CameraDefTable>(); }

TEST(CameraHeaders, EveryCodeGetsItsOwnHeaderAndRecordZeroStaysEmpty) {
    auto defs = Fresh();
    SetCameraVariables(*defs, "de", 0);
    std::set<std::string> models;
    for (int c = 1; c <= kCameraCount; ++c) {
        const CameraDef& d = (*defs)[c];
        EXPECT_EQ(d.TypeCode, c);
        EXPECT_LE(d.ModelName.size(), 9u) << c;
        // Model names must be unique; insert reports false on a repeat.
        EXPECT_TRUE(models.insert(d.ModelName).second) << d.ModelName;
        EXPECT_TRUE(d.ParamName[0].empty()) << "code 0 must fill headers only";
    }
    EXPECT_TRUE((*defs)[0].ShortName.empty());
    EXPECT_EQ((*defs)[0].HeaderLength, 0);
}

TEST(CameraHeaders, HeaderLengthsFollowTheGenerations) {
    auto defs = Fresh();
    FillCameraHeaders(*defs);
    for (int c = 1; c <= kCameraCount; ++c) {
        // Lengths rise with the codes, except code 22, which keeps the first length. For example,
        // codes 15 and 22 give 434, 20 gives 770, 42 gives 818, 57 gives 965 and 58 gives 1206.
        int expected = c <= 16 || c == 22 ? 434 : c <= 21 ? 770 : c <= 42 ? 818 : c <= 57 ? 965 : 1206;
        EXPECT_EQ((*defs)[c].HeaderLength, expected) << c;
    }
}

TEST(CameraHeaders, TemplatesAndFiltersComeFromTheFileStem) {
    auto defs = Fresh();
    FillCameraHeaders(*defs);
    EXPECT_EQ((*defs)[1].FileTemplate, "UP600xxx");
    // The filter holds the same pattern on both sides of the bar.
    EXPECT_EQ((*defs)[1].FileFilter, "UP600*.jpe|UP600*.jpe");
    EXPECT_EQ((*defs)[12].FileTemplate, "UEXZ3xxx.JPE");
    EXPECT_EQ((*defs)[36].FileTemplate, "US1K0xxx");
    EXPECT_EQ((*defs)[54].ModelName, "EX-ZR1000");
    EXPECT_EQ((*defs)[1].HeaderFile, "header\\header600.dat");
    EXPECT_EQ((*defs)[15].ShortName, "EX-Z750");
    EXPECT_EQ((*defs)[47].LongName, "Casio EXILIM EX-Z2000");
}

// Traces name a code's table by its module; one name must stand for one table.
TEST(CameraDispatch, ModuleNamesAndTablesGoTogether) {
    for (const CameraModel& a : kCameraModels) {
        EXPECT_STREQ(TableModuleName(a.cameraType), a.module);
        EXPECT_EQ(std::string(a.module).rfind("SetVariables", 0), 0u) << a.module;
        for (const CameraModel& b : kCameraModels)
            EXPECT_EQ(a.table == b.table, std::string(a.module) == b.module) << a.modelName << " " << b.modelName;
    }
    // Codes outside the catalogue must give no module name.
    for (int code : {0, kCameraCount + 1}) EXPECT_STREQ(TableModuleName(static_cast<int16_t>(code)), "") << code;
}

}  // namespace
}  // namespace lumeno
