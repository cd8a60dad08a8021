// What the scene tools rely on in every camera table, checked over every model in
// both languages.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>

#include "TableTestSupport.h"
#include "cameras/CameraModels.h"

namespace lumeno {
namespace {

using namespace table_test;

// One language's expected strings: the name of the exposure-mode row, its four choice labels in
// table order (choices 1 to 4), the name of the EV row, and the shutter label for 1/60 s.
struct Language {
    const char* code;
    const char* exposureMode;
    const char* modes[4];
    const char* evShift;
    const char* sixtieth;
};

// The two codes the invariants run over. The German strings are what the tables write for "de" and
// the English ones for "uk".
constexpr Language kLanguages[] = {
    {"de", "Belichtungsmodus", {"Programm", "Blende", "Zeit", "Manuell"}, "Belichtungskorrektur", "1/60 Sek."},
    {"uk", "Exposure Mode", {"Program", "Aperture", "Shutter Speed", "Manual"}, "EV Shift", "1/60 sec"},
};

// Builds the failure context (language, type code, model name and module), so a failing
// expectation names the table record it came from.
std::string Trace(const char* lang, const CameraModel& m) {
    return std::string(lang) + " code " + std::to_string(m.cameraType) + " " + m.modelName + " " + m.module;
}

// Calls check(lang, record) for every model's record, filled in each language.
template <typename Check>
void ForEachRecord(Check check) {
    // One table per language serves every model, so each record is checked in a table where
    // earlier models were filled too. EveryModelFillsItsOwnRecordAndNoOther covers the isolation
    // this loop skips.
    for (const Language& lang : kLanguages) {
        auto defs = FreshDefs();
        for (const CameraModel& m : kCameraModels) {
            SetCameraVariables(*defs, lang.code, m.cameraType);
            SCOPED_TRACE(Trace(lang.code, m));
            check(lang, (*defs)[m.cameraType]);
        }
    }
}

// The record's parameter part as a fresh record has it.
bool Untouched(const CameraDef& def) {
    // The blank record is built once for the whole program run. It is the reference for "nothing
    // written".
    static const auto blank = std::make_unique<CameraDef>();
    return SameParameters(def, *blank);
}

// A fresh table per model means any record other than m.cameraType that differs from blank was
// written by this one SetCameraVariables call.
TEST(TableInvariants, EveryModelFillsItsOwnRecordAndNoOther) {
    for (const Language& lang : kLanguages) {
        for (const CameraModel& m : kCameraModels) {
            SCOPED_TRACE(Trace(lang.code, m));
            auto defs = FreshDefs();
            SetCameraVariables(*defs, lang.code, m.cameraType);
            EXPECT_FALSE(IsEmpty((*defs)[m.cameraType])) << "no row shown";
            // The loop covers every index from 0 up to and including kCameraCount.
            for (int code = 0; code <= kCameraCount; ++code)
                EXPECT_TRUE(code == m.cameraType || Untouched((*defs)[code])) << "record " << code << " written";
        }
    }
}

// Only "de" and "uk" name a language, compared exactly; any other code writes
// nothing, neither into a fresh record nor over an earlier fill.
TEST(TableInvariants, OtherLanguageCodesWriteNothing) {
    // Every record is filled in "de" and then in "uk", so each one holds the English fill before
    // the other codes are tried on it.
    auto filled = FreshDefs();
    for (const CameraModel& m : kCameraModels)
        for (const char* lang : {"de", "uk"}) SetCameraVariables(*filled, lang, m.cameraType);
    // Matching is case-sensitive, so "DE" and "UK" must leave records untouched, and so must an
    // empty code.
    for (const char* lang : {"unknown", "", "DE", "UK", "en"}) {
        auto fresh = FreshDefs();
        // Refilling a copy keeps `filled` unchanged as the reference that each record is compared
        // with afterwards.
        auto refilled = std::make_unique<CameraDefTable>(*filled);
        for (const CameraModel& m : kCameraModels) {
            SCOPED_TRACE(Trace(lang, m));
            SetCameraVariables(*fresh, lang, m.cameraType);
            EXPECT_TRUE(Untouched((*fresh)[m.cameraType]));
            SetCameraVariables(*refilled, lang, m.cameraType);
            EXPECT_TRUE(SameParameters((*refilled)[m.cameraType], (*filled)[m.cameraType]));
        }
    }
}

// A row counts as shown exactly when it has a name. Unnamed rows are skipped by the checks below.
bool Visible(const CameraDef& def, int p) { return !def.ParamName[p].empty(); }

// Labels is 0-based while ChoiceLabel starts at choice 1. So shutter[15] is shutter choice 16, as
// in the EX-Z5 case {5, 16, "1/60 Sek."}, and ev[6] is EV choice 7, "+-0.0".
TEST(TableInvariants, ExposureRowsSitWhereTheSceneEditorLooksForThem) {
    ForEachRecord([](const Language& lang, const CameraDef& def) {
        EXPECT_EQ(def.ParamName[3], lang.exposureMode);
        for (int j = 1; j <= 4; ++j) EXPECT_EQ(def.ChoiceLabel[3][j], lang.modes[j - 1]) << "j " << j;
        for (int p : {4, 5}) {
            auto labels = Labels(def, p);
            // A failing ASSERT returns only from this lambda. The rest of this record's checks are
            // skipped, and ForEachRecord goes on with the next model.
            ASSERT_FALSE(labels.empty()) << "row " << p;
            EXPECT_EQ(labels.front(), "Auto") << "row " << p;
        }
        auto shutter = Labels(def, 5);
        ASSERT_GE(shutter.size(), 16u);
        EXPECT_EQ(shutter[15], lang.sixtieth);
        EXPECT_EQ(def.ParamName[6], lang.evShift);
        auto ev = Labels(def, 6);
        ASSERT_GE(ev.size(), 7u);
        EXPECT_EQ(ev[6], "+-0.0");
    });
}

TEST(TableInvariants, ValueBytesLieInsideTheHeaderAndMissTheModelId) {
    constexpr int kModelIdFirst = 30, kModelIdLast = 38;
    ForEachRecord([](const Language&, const CameraDef& def) {
        for (int p = 0; p < kParamRows; ++p) {
            if (!Visible(def, p)) continue;
            SCOPED_TRACE("row " + std::to_string(p) + " " + def.ParamName[p]);
            const int first = def.ParamOffset[p], bytes = def.ParamBytes[p];
            EXPECT_GE(bytes, 1);
            EXPECT_LE(bytes, 3);
            EXPECT_GE(first, 0);
            // The row's last byte, first+bytes-1, must lie inside the header.
            EXPECT_LE(first + bytes, def.HeaderLength);
            EXPECT_TRUE(first + bytes - 1 < kModelIdFirst || first > kModelIdLast);
            // A row has at most one linked byte, and it is stored at index 1.
            EXPECT_GE(def.LinkCount[p], 0);
            EXPECT_LE(def.LinkCount[p], 1);
            if (def.LinkCount[p] == 1) {
                const int link = def.LinkOffset[p][1];
                EXPECT_GE(link, 0);
                EXPECT_LT(link, def.HeaderLength);
                EXPECT_TRUE(link < kModelIdFirst || link > kModelIdLast);
            }
        }
    });
}

TEST(TableInvariants, EveryLabelledChoiceHasItsBytesAndNoOtherChoiceHasAny) {
    ForEachRecord([](const Language&, const CameraDef& def) {
        for (int p = 0; p < kParamRows; ++p) {
            if (!Visible(def, p)) continue;
            SCOPED_TRACE("row " + std::to_string(p) + " " + def.ParamName[p]);
            EXPECT_FALSE(LabelledChoices(def, p).empty()) << "a shown row offers no choice";
            std::set<std::string> labels;
            // Counts the labelled choices whose value bytes and link byte are all zero.
            int allZero = 0;
            // The scan includes index 0 and every index up to kMaxChoice, so unlabelled slots
            // anywhere in the array must hold zeros.
            for (int j = 0; j <= kMaxChoice; ++j) {
                const auto& b = def.ChoiceByte[p][j];
                const int link = def.LinkValue[p][j][1];
                if (def.ChoiceLabel[p][j].empty()) {
                    EXPECT_TRUE(b[1] == 0 && b[2] == 0 && b[3] == 0 && link == 0) << "unlabelled j " << j;
                    continue;
                }
                // set::insert returns false in .second for a label already seen in this row.
                EXPECT_TRUE(labels.insert(def.ChoiceLabel[p][j]).second)
                    << "label twice in one row: " << def.ChoiceLabel[p][j];
                // Bytes past the row's width must stay zero. Both ChoiceByte indices start at 1.
                for (int l = def.ParamBytes[p] + 1; l <= kMaxValueByte; ++l)
                    EXPECT_EQ(b[l], 0) << "byte beyond ParamBytes, j " << j;
                // A choice whose bytes were never written reads as all zero; a list has at
                // most one real zero choice.
                bool zero = link == 0;
                for (int l = 1; l <= def.ParamBytes[p]; ++l) zero = zero && b[l] == 0;
                allZero += zero;
                // For 3-byte rows, b[2] and b[3] must not both be zero.
                if (def.ParamBytes[p] == 3) {
                    EXPECT_TRUE(b[2] != 0 || b[3] != 0) << "shutter time without denominator, j " << j;
                }
            }
            EXPECT_LE(allZero, 1) << "more than one choice writes only zeros";
        }
    });
}

}  // namespace
}  // namespace lumeno
