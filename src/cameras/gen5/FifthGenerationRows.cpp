#include "cameras/gen5/FifthGenerationRows.h"

#include <string>

namespace lumeno::zr_tables {

void WriteFifthGenerationTable(CameraDef& def, std::string_view languageCode, const CameraTable& table) {
    WriteCameraTable(def, languageCode, table);

    // The language picks the two sentences; the hint itself is joined once for both.
    const char* first;
    const char* second;
    if (languageCode == "de") {
        first = "Schaltet das Autofokus Hilfslicht ein oder aus.";
        second = "Weitere Informationen dazu im Handbuch der Kamera.";
    } else if (languageCode == "uk") {
        first = "Turns autofocus light on or off.";
        second = "Find more information on this in the manual of the camera.";
    } else {
        return;
    }
    def.ParamHint[24] = std::string(first) + "\r\n" + second + "\r\n\r\n";
}

}  // namespace lumeno::zr_tables
