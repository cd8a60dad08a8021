#include "cameras/TableModules.h"
#include "cameras/gen5/FifthGenerationRows.h"

namespace lumeno {

namespace {
using namespace zr_tables;

constexpr RowArray kZR100Rows = FifthGenerationRows(FocusPanLastChoices, AfAreaWithFreeChoices, IsoFrom100Choices,
                                                    PictureManipulationWithAntiShakeChoices);
constexpr CameraTable kZR100Table{kZR100Rows, kBase};
}  // namespace

void SetVariablesZR100(CameraDef& def, std::string_view languageCode) {
    WriteCameraTable(def, languageCode, kZR100Table);
}

}  // namespace lumeno
