// What start-up reads and records in the settings file, and its installation check.
#pragma once

namespace lumeno {

struct ProgramState;

// Reads the stored camera id and the counters, raises the start counter (stored at
// once) and resets the last-error keys to "N/A".
void ReadStartSettings(ProgramState& state);

// Records the operating-system family as the setting "Opsys".
void RecordOperatingSystem(ProgramState& state, bool isNtFamily);

// True when both header templates start-up relies on exist in the program folder.
bool CheckInstallFiles(const ProgramState& state);

}  // namespace lumeno
