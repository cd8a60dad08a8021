/*
 * Renders camera definitions as JSON built by hand. JsonEscape escapes quotes, backslashes and
 * control bytes. CameraDefToJson writes one record with its 25 rows and the choices that hold
 * data. DumpCameraTables fills a fresh table for every type code and joins the records into one
 * object keyed by code.
 */
#include "core/CameraDefJson.h"

#include <cstdio>
#include <memory>

#include "core/SetHeader.h"

namespace lumeno {

std::string JsonEscape(std::string_view text) {
    std::string out;
    out.reserve(text.size() + 2);
    // Reading bytes as unsigned char keeps bytes from 0x80 up, such as those of non-ASCII letters,
    // out of the c < 0x20 branch, so they are copied unchanged.
    for (unsigned char c : text) {
        switch (c) {
        case '"': out += "\\\""; break;
        case '\\': out += "\\\\"; break;
        case '\r': out += "\\r"; break;
        case '\n': out += "\\n"; break;
        case '\t': out += "\\t"; break;
        default:
            if (c < 0x20) {
                char buf[8];
                std::snprintf(buf, sizeof buf, "\\u%04x", c);
                out += buf;
            } else {
                out += static_cast<char>(c);
            }
        }
    }
    return out;
}

namespace {
std::string Q(std::string_view s) { return "\"" + JsonEscape(s) + "\""; }
std::string N(int v) { return std::to_string(v); }
}  // namespace

std::string CameraDefToJson(const CameraDef& d) {
    std::string o = "{";
    o += "\"ShortName\": " + Q(d.ShortName);
    o += ", \"LongName\": " + Q(d.LongName);
    o += ", \"TypeCode\": " + N(d.TypeCode);
    o += ", \"FileTemplate\": " + Q(d.FileTemplate);
    o += ", \"FileFilter\": " + Q(d.FileFilter);
    o += ", \"ModelName\": " + Q(d.ModelName);
    o += ", \"HeaderFile\": " + Q(d.HeaderFile);
    o += ", \"HeaderLength\": " + N(d.HeaderLength);
    o += ", \"rows\": [";
    for (int p = 0; p < kParamRows; ++p) {
        if (p) o += ", ";
        o += "{\"p\": " + N(p);
        o += ", \"ParamName\": " + Q(d.ParamName[p]);
        o += ", \"ParamOffset\": " + N(d.ParamOffset[p]);
        o += ", \"ParamBytes\": " + N(d.ParamBytes[p]);
        o += ", \"LinkCount\": " + N(d.LinkCount[p]);
        // Only link slot 1 is written; slots 0 and 2 are left out.
        o += ", \"LinkOffset\": " + N(d.LinkOffset[p][1]);
        o += ", \"ParamHint\": " + Q(d.ParamHint[p]);
        o += ", \"choices\": [";
        bool first = true;
        for (int j = 0; j <= kMaxChoice; ++j) {
            const auto& b = d.ChoiceByte[p][j];
            const int link = d.LinkValue[p][j][1];
            // A choice is dropped only when its label is empty and byte slots 1 to 3 and link slot
            // 1 are all zero. A "None" choice storing byte 0 is kept because it has a label.
            if (d.ChoiceLabel[p][j].empty() && !b[1] && !b[2] && !b[3] && !link) continue;
            if (!first) o += ", ";
            first = false;
            o += "{\"j\": " + N(j) + ", \"label\": " + Q(d.ChoiceLabel[p][j]);
            o += ", \"bytes\": [" + N(b[1]) + ", " + N(b[2]) + ", " + N(b[3]) + "]";
            o += ", \"link\": " + N(link) + "}";
        }
        o += "]}";
    }
    o += "]}";
    return o;
}

std::string DumpCameraTables(std::string_view languageCode) {
    // Each record holds 25 × 61 labels and byte arrays, so the whole table is allocated on the
    // heap.
    auto defs = std::make_unique<CameraDefTable>();
    std::string o = "{\"language\": " + Q(languageCode) + ", \"records\": {";
    // All records are filled before any is rendered. Record 0 is neither filled nor dumped.
    for (int16_t c = 1; c <= kCameraCount; ++c) {
        SetCameraVariables(*defs, languageCode, c);
    }
    for (int16_t c = 1; c <= kCameraCount; ++c) {
        if (c > 1) o += ", ";
        o += "\"" + N(c) + "\": " + CameraDefToJson((*defs)[c]);
    }
    o += "}}\n";
    return o;
}

}  // namespace lumeno
