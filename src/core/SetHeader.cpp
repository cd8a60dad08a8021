/*
 * Copies the header part of each camera model into its CameraDef record and, for one type code,
 * has that model's parameter table written in the chosen language.
 */
#include "core/SetHeader.h"

#include <string>

#include "cameras/CameraModels.h"
#include "cameras/CameraTable.h"

namespace lumeno {

void FillCameraHeaders(CameraDefTable& defs) {
    for (int16_t code = 1; code <= kCameraCount; ++code) {
        // Dereferenced without a check, so each code from 1 to kCameraCount must have a model.
        const CameraModel& m = *CameraModelOfType(code);
        CameraDef& d = defs[code];
        // Reads exactly five characters, so each template must be at least five long; a stem
        // "ABCDE" gives the filter "ABCDE*.jpe|ABCDE*.jpe".
        const std::string stem(m.fileTemplate, 5);  // the template begins with the file stem
        d.ShortName = m.shortName;
        d.LongName = m.longName;
        d.TypeCode = m.cameraType;
        d.FileTemplate = m.fileTemplate;
        d.FileFilter = stem + "*.jpe|" + stem + "*.jpe";
        d.ModelName = m.modelName;
        d.HeaderFile = m.headerFile;
        d.HeaderLength = m.headerLength;
    }
}

void SetCameraVariables(CameraDefTable& defs, std::string_view languageCode, int16_t code) {
    FillCameraHeaders(defs);
    if (const CameraModel* m = CameraModelOfType(code)) WriteCameraTable(defs[code], languageCode, *m->table);
}

const char* TableModuleName(int16_t code) {
    const CameraModel* m = CameraModelOfType(code);
    return m ? m->module : "";
}

}  // namespace lumeno
