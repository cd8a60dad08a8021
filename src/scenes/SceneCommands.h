// The scene editor's commands that talk to the user through dialogs: offering an
// import of a BEST SHOT file's settings, saving the BEST SHOT file and writing a
// preset file. They work on the editor's rows and never touch a widget.
#pragma once

#include <optional>
#include <string>

class QWidget;

namespace lumeno {

struct ProgramState;
class Dialogs;
class GripRows;
struct CameraDef;

struct SceneContext {
    ProgramState& state;
    Dialogs& dialogs;
    QWidget* parent;  // owner of the dialogs, may be null
};

// A name ending in ".jpe" or ".JPE" (exactly these spellings) is a BEST SHOT file.
bool IsBestshotFileName(const std::string& path);

// For a BEST SHOT file: asks whether to take over its settings (for another model
// through that model's table, "Smart-Import") and sets the rows. Returns the type
// code whose table decoded the file, 0 when nothing was imported. A file that cannot be
// opened for reading asks nothing.
int OfferBestshotImport(const SceneContext& ctx, const std::string& path, GripRows& rows);

// Decodes `path` with the table of `code` into the current model's rows and lists
// the values it could not place in one message.
void ImportBestshotParameters(const SceneContext& ctx, const std::string& path, int code, GripRows& rows);

// Builds temp.jpe, asks for a target and copies it there. Returns the saved file's
// name (for the caption) only when the copy succeeded.
std::optional<std::string> SaveBestshot(const SceneContext& ctx, const GripRows& rows);

// Asks for a target (the model's template name and filter) and copies temp.jpe there;
// an empty or cut temp.jpe is refused before anything is asked, a work file as target
// is refused, and a failed copy, which leaves an existing target as it was, reported.
// Returns the saved file's name only when the copy succeeded.
std::optional<std::string> SaveWorkJpeAs(const SceneContext& ctx, const CameraDef& def);

// Asks for a target and writes the rows' current labels as a preset file.
void WritePresetCommand(const SceneContext& ctx, const GripRows& rows);

}  // namespace lumeno
