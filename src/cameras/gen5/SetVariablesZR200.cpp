#include "cameras/CameraModels.h"
#include "cameras/CameraTable.h"
#include "cameras/gen5/FifthGenerationRows.h"

namespace lumeno {

// EX-ZR200, ZR1000, ZR300 and ZR700.
constexpr CameraTable kZR200Table{zr_tables::ZR200FamilyRows, zr_tables::kBase};

}  // namespace lumeno
