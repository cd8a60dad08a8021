#include "cameras/CameraModels.h"
#include "cameras/CameraTable.h"
#include "cameras/gen5/FifthGenerationRows.h"

namespace lumeno {

// The ZR200 family's rows, further into the longer header. The flash mode's linked byte
// stays at 379, which here is also the Focus Location byte.
constexpr CameraTable kZR800Table{zr_tables::ZR200FamilyRows, zr_tables::kZR800Base};

}  // namespace lumeno
