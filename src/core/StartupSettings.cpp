/*
 * Start-up's bookkeeping in the settings file: the camera id is read, the start counter is raised
 * and stored, the conversion counter is only read, and the last-error keys are reset.
 */
#include "core/StartupSettings.h"

#include "core/ProgramState.h"
#include "core/Settings.h"
#include "platform/FileHelpers.h"

namespace lumeno {

void ReadStartSettings(ProgramState& state) {
    using namespace settings;
    state.CameraId = state.ReadIni(kConfig, kCamType);
    state.StartCount = RaiseCounter(state, kDebug, kDebugCount);
    state.AlbumRunCount = ReadCounter(state, kDebug, kBackupDebugCount);
    // Each start sets these three keys to "N/A", so values left by an earlier run do not survive
    // it.
    for (std::string_view key : {kStepReached, kErrorHandler, kErrorCode}) state.WriteIni(kDebug, key, kNotAvailable);
}

void RecordOperatingSystem(ProgramState& state, bool isNtFamily) {
    state.OsIsNt = isNtFamily;
    state.WriteIni(settings::kDebug, settings::kOpsys, isNtFamily ? settings::kOpsysNt : settings::kOpsysOld);
}

bool CheckInstallFiles(const ProgramState& state) {
    // The backslashes are turned into separators by ProgramPath.
    return FileExists(state.ProgramPath("header\\header600.dat")) &&
           FileExists(state.ProgramPath("header\\header700.dat"));
}

}  // namespace lumeno
