#include "app/EnglishCaptions.h"

#include "app/frmMain.h"
#include "core/Language.h"
#include "core/ProgramState.h"
#include "core/ui/AppContext.h"
#include "core/ui/WindowRegistry.h"
#include "imaging/ui/frmAlbum.h"
#include "info/ui/frmAbout.h"
#include "scenes/ui/frmGrip.h"
#include "scenes/ui/frmHarmonizer.h"
#include "scenes/ui/frmPictureEdit.h"

namespace lumeno {

void ApplyEnglishCaptions(AppContext& ctx) {
    if (ctx.state.LanguageCode != kEnglish) return;
    // Each window keeps its own English texts and exposes ApplyEnglishCaptions();
    // a window joins here with one line, in the order of the comment in the header.
    ctx.windows.Get<frmMain>().ApplyEnglishCaptions();
    ctx.windows.Get<frmGrip>().ApplyEnglishCaptions();
    ctx.windows.Get<frmHarmonizer>().ApplyEnglishCaptions();
    ctx.windows.Get<frmAlbum>().ApplyEnglishCaptions();
    ctx.windows.Get<frmAbout>().ApplyEnglishCaptions();
    ctx.windows.Get<frmPictureEdit>().ApplyEnglishCaptions();
}

}  // namespace lumeno
