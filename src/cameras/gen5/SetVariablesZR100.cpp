/*
 * Builds the EX-ZR100's table at kBase. Its rows differ from ZR200FamilyRows only in taking
 * IsoFrom100Choices instead of IsoFrom80Choices.
 */
#include "cameras/CameraModels.h"
#include "cameras/CameraTable.h"
#include "cameras/gen5/FifthGenerationRows.h"

namespace lumeno {

namespace {
using namespace zr_tables;

constexpr RowArray kZR100Rows = FifthGenerationRows(FocusPanLastChoices, AfAreaWithFreeChoices, IsoFrom100Choices,
                                                    PictureManipulationWithAntiShakeChoices);
}  // namespace

constexpr CameraTable kZR100Table{kZR100Rows, kBase};

}  // namespace lumeno
