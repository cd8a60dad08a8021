// Helpers for the camera table tests: fill records through the dispatch and read
// them the way the scene tools do (labelled choices in ascending choice number).
#pragma once

#include <memory>
#include <set>
#include <string>
#include <vector>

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

}  // namespace lumeno::table_test
