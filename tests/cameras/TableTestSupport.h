// Helpers for the camera table tests: fill records through the dispatch and read
// them the way the scene tools do (labelled choices in ascending choice number).
#pragma once

#include <memory>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/SetHeader.h"

namespace lumeno::table_test {

inline std::unique_ptr<CameraDefTable> FreshDefs() { return std::make_unique<CameraDefTable>(); }

// The record of `code` after filling it in each language of `languages`, in order.
inline CameraDef Filled(int code, std::initializer_list<const char*> languages) {
    auto defs = FreshDefs();
    for (const char* lang : languages) SetCameraVariables(*defs, lang, static_cast<int16_t>(code));
    return (*defs)[code];
}

// Choice numbers of row p that carry a label, ascending: list position k is entry k.
inline std::vector<int> LabelledChoices(const CameraDef& def, int p) {
    std::vector<int> js;
    for (int j = 1; j <= kMaxChoice; ++j)
        if (!def.ChoiceLabel[p][j].empty()) js.push_back(j);
    return js;
}

inline std::vector<std::string> Labels(const CameraDef& def, int p) {
    std::vector<std::string> labels;
    for (int j : LabelledChoices(def, p)) labels.push_back(def.ChoiceLabel[p][j]);
    return labels;
}

// The value bytes choice j of row p writes (ParamBytes of them).
inline std::vector<int> Bytes(const CameraDef& def, int p, int j) {
    std::vector<int> bytes;
    for (int l = 1; l <= def.ParamBytes[p]; ++l) bytes.push_back(def.ChoiceByte[p][j][l]);
    return bytes;
}

inline bool IsEmpty(const CameraDef& def) {
    for (const std::string& name : def.ParamName)
        if (!name.empty()) return false;
    return true;
}

// Every non-empty text entry of a record, as "name p", "hint p" and "label p j".
inline std::set<std::string> TextEntries(const CameraDef& def) {
    std::set<std::string> entries;
    for (int p = 0; p < kParamRows; ++p) {
        const std::string row = std::to_string(p);
        if (!def.ParamName[p].empty()) entries.insert("name " + row);
        if (!def.ParamHint[p].empty()) entries.insert("hint " + row);
        for (int j = 0; j <= kMaxChoice; ++j)
            if (!def.ChoiceLabel[p][j].empty()) entries.insert("label " + row + " " + std::to_string(j));
    }
    return entries;
}

// True when the parameter parts of two records are equal in every field.
inline bool SameParameters(const CameraDef& a, const CameraDef& b) {
    return a.ParamName == b.ParamName && a.ParamOffset == b.ParamOffset && a.ParamBytes == b.ParamBytes &&
           a.LinkCount == b.LinkCount && a.LinkOffset == b.LinkOffset && a.LinkValue == b.LinkValue &&
           a.ParamHint == b.ParamHint && a.ChoiceLabel == b.ChoiceLabel && a.ChoiceByte == b.ChoiceByte;
}

// Rows a code shows, rows that carry a help text in German and in English, and rows
// with a linked byte.
struct LayoutCase {
    int code;
    std::vector<int> shown;
    std::vector<int> hintedDe;
    std::vector<int> hintedUk = hintedDe;
    std::vector<int> linked = {};
};

inline void ExpectLayout(const LayoutCase& c) {
    for (const char* lang : {"de", "uk"}) {
        SCOPED_TRACE(std::string(lang) + " code " + std::to_string(c.code));
        const CameraDef def = Filled(c.code, {lang});
        std::vector<int> shown, hinted, linked;
        for (int p = 0; p < kParamRows; ++p) {
            if (!def.ParamName[p].empty()) shown.push_back(p);
            if (!def.ParamHint[p].empty()) hinted.push_back(p);
            if (def.LinkCount[p] != 0) linked.push_back(p);
        }
        EXPECT_EQ(shown, c.shown);
        EXPECT_EQ(hinted, std::string(lang) == "de" ? c.hintedDe : c.hintedUk);
        EXPECT_EQ(linked, c.linked);
    }
}

// How many choices a row offers, in both languages.
struct CountCase {
    int code;
    int p;
    size_t count;
};

inline void ExpectCount(const CountCase& c) {
    for (const char* lang : {"de", "uk"})
        EXPECT_EQ(LabelledChoices(Filled(c.code, {lang}), c.p).size(), c.count)
            << lang << " code " << c.code << " row " << c.p;
}

// One choice in one language: its label and the bytes it writes.
struct ChoiceCase {
    int code;
    const char* lang;
    int p;
    int j;
    const char* label;
    std::vector<int> bytes;
};

inline void ExpectChoice(const ChoiceCase& c) {
    const CameraDef def = Filled(c.code, {c.lang});
    SCOPED_TRACE(std::string(c.lang) + " code " + std::to_string(c.code) + " row " + std::to_string(c.p) + " j " +
                 std::to_string(c.j));
    EXPECT_EQ(def.ChoiceLabel[c.p][c.j], c.label);
    EXPECT_EQ(Bytes(def, c.p, c.j), c.bytes);
}

// For a code whose two branches write the same entries: a refill in the other
// language leaves nothing of the first, and a repeat in the same one changes nothing.
inline void ExpectRefillReplacesEverything(int code) {
    SCOPED_TRACE("code " + std::to_string(code));
    const CameraDef de = Filled(code, {"de"});
    const CameraDef uk = Filled(code, {"uk"});
    EXPECT_EQ(TextEntries(de), TextEntries(uk));
    EXPECT_TRUE(SameParameters(Filled(code, {"de", "uk"}), uk));
    EXPECT_TRUE(SameParameters(Filled(code, {"uk", "de"}), de));
    EXPECT_TRUE(SameParameters(Filled(code, {"de", "de"}), de));
}

// Codes served by one module get the same parameter part, and filling one of them
// leaves the others as they were.
inline void ExpectFamilySharesOneTable(const std::vector<int>& family) {
    auto defs = FreshDefs();
    SetCameraVariables(*defs, "de", static_cast<int16_t>(family.front()));
    for (size_t k = 1; k < family.size(); ++k)
        EXPECT_TRUE(IsEmpty((*defs)[family[k]])) << "code " << family[k] << " filled by code " << family[0];
    for (int code : family)
        EXPECT_TRUE(SameParameters(Filled(code, {"de"}), (*defs)[family.front()])) << "code " << code;
}

}  // namespace lumeno::table_test
