/*
 * Runs the scene editor's dialog commands: importing a BEST SHOT file's settings after identifying
 * its model, copying the built work file to a chosen target, and writing a preset file. Each
 * command reads the language, camera type and definition from the shared ProgramState and shows
 * messages only when the language is known. A cancelled dialog ends a command without a message.
 */
#include "scenes/SceneCommands.h"

#include <QString>

#include "core/ProgramState.h"
#include "platform/Dialogs.h"
#include "platform/FileHelpers.h"
#include "platform/SafeWrite.h"
#include "scenes/BestshotImport.h"
#include "scenes/GripRows.h"
#include "scenes/PresetFile.h"
#include "scenes/SceneFiles.h"
#include "scenes/SceneTexts.h"

namespace lumeno {

namespace {

// A BEST SHOT file's settings all lie in its first bytes; the largest header is 1206.
constexpr size_t kImportReadLimit = 64 * 1024;

QString Q(const std::string& s) { return QString::fromStdString(s); }

MsgResult Show(const SceneContext& ctx, const SceneMessage& m, MsgIcon icon, MsgButtons buttons = MsgButtons::Ok) {
    return ctx.dialogs.Message(ctx.parent, Q(m.text), Q(m.title), icon, buttons);
}

// Texts read from a file are 8-bit characters, not UTF-8.
std::string FileText(const std::string& bytes) {
    // Latin-1 maps each byte to one character, so an id with bytes above 127 still becomes valid
    // UTF-8 for the message.
    return QString::fromLatin1(bytes.data(), static_cast<qsizetype>(bytes.size())).toStdString();
}

const CameraDef& CurrentDef(const SceneContext& ctx) { return ctx.state.Def(ctx.state.CameraType); }

}  // namespace

bool IsBestshotFileName(const std::string& path) {
    return path.size() >= 4 && (path.ends_with(".jpe") || path.ends_with(".JPE"));
}

int OfferBestshotImport(const SceneContext& ctx, const std::string& path, GripRows& rows) {
    const std::string& lang = ctx.state.LanguageCode;
    // Without a known language no question can be asked, so nothing is imported and 0 is returned.
    if (!IsKnownLanguage(lang)) return 0;
    // A file that cannot be read has no settings to offer; its load error follows.
    const std::optional<std::string> read = ReadBestshotModelId(path);
    if (!read) return 0;
    const std::string& id = *read;
    // The raw bytes, not the Latin-1 text, are compared with ModelName; an empty id is never taken
    // as the current model and goes on to the Smart-Import question.
    if (!id.empty() && id == CurrentDef(ctx).ModelName) {
        if (Show(ctx, ImportSameModelQuestion(lang), MsgIcon::None, MsgButtons::YesNo) != MsgResult::Yes) return 0;
        // Same model: the current type's own table decodes the file and the type is returned
        // unchanged.
        ImportBestshotParameters(ctx, path, ctx.state.CameraType, rows);
        return ctx.state.CameraType;
    }
    const std::string shownId = FileText(id);
    if (Show(ctx, SmartImportQuestion(lang, shownId), MsgIcon::None, MsgButtons::YesNo) != MsgResult::Yes) return 0;
    const int code = FindModelByName(*ctx.state.CameraDefs, id);
    // A zero code means no loaded definition matches the id; the camera is left as it was.
    if (!code) {
        Show(ctx, UnknownModelMessage(lang, shownId), MsgIcon::None);
        return 0;
    }
    // The camera variables switch to the found model before its table decodes the file into the
    // rows.
    ctx.state.SetCameraVariables(static_cast<int16_t>(code));
    ImportBestshotParameters(ctx, path, code, rows);
    return code;
}

void ImportBestshotParameters(const SceneContext& ctx, const std::string& path, int code, GripRows& rows) {
    // At most 64 KB are read; an unreadable file becomes an empty vector, so the match still runs,
    // on no bytes, instead of the call stopping.
    const std::vector<uint8_t> file = ReadFileBytes(path, kImportReadLimit).value_or(std::vector<uint8_t>{});
    const ImportMatch match = MatchBestshotParameters(file, ctx.state.Def(code), CurrentDef(ctx));
    for (const ImportPick& pick : match.picks) rows.ChooseRow(pick.row, pick.position);
    if (!match.notImported.empty() && IsKnownLanguage(ctx.state.LanguageCode))
        Show(ctx, NotImportedMessage(ctx.state.LanguageCode, match.notImported), MsgIcon::None);
}

std::optional<std::string> SaveBestshot(const SceneContext& ctx, const GripRows& rows) {
    const std::string& lang = ctx.state.LanguageCode;
    const CameraDef& def = CurrentDef(ctx);
    const BuildError built = BuildBestshotFile(ctx.state, ctx.state.CameraType, rows.Positions());
    // A failed build ends the command before any dialog asks for a target.
    if (built != BuildError::None) {
        if (IsKnownLanguage(lang)) Show(ctx, BuildErrorMessage(lang, built, def), MsgIcon::Exclamation);
        return std::nullopt;
    }
    return SaveWorkJpeAs(ctx, def);
}

std::optional<std::string> SaveWorkJpeAs(const SceneContext& ctx, const CameraDef& def) {
    const std::string& lang = ctx.state.LanguageCode;
    // A work file that a full disk left empty or cut must never replace the user's file.
    const auto bytes = ReadFileBytes(ctx.state.ProgramPath(kWorkJpe));
    if (!bytes || !IsCompleteBestshot(*bytes, def)) {
        if (IsKnownLanguage(lang)) Show(ctx, IncompleteWorkFileMessage(lang), MsgIcon::Exclamation);
        return std::nullopt;
    }
    FileDialogRequest request;
    request.title = Q(SaveBestshotTitle(lang));
    request.fileName = Q(def.FileTemplate);
    request.filter = Q(def.FileFilter);
    const std::optional<QString> chosen = ctx.dialogs.SaveFile(ctx.parent, request);
    if (!chosen || chosen->isEmpty()) return std::nullopt;
    const std::string target = chosen->toStdString();
    // Refuses temp.bmp, temp.jpg or temp.jpe in the program folder as target, however the path is
    // spelled.
    if (IsWorkFile(ctx.state, target)) {
        if (IsKnownLanguage(lang)) Show(ctx, WorkFileTargetMessage(lang, target), MsgIcon::Exclamation);
        return std::nullopt;
    }
    // Zero means written; any other code is turned into a reason in the message.
    if (const int error = WriteFileReplacing(target, *bytes)) {
        if (IsKnownLanguage(lang)) Show(ctx, SaveFailedMessage(lang, target, error), MsgIcon::Exclamation);
        return std::nullopt;
    }
    return FileNameOfPath(target);
}

void WritePresetCommand(const SceneContext& ctx, const GripRows& rows) {
    const std::string& lang = ctx.state.LanguageCode;
    const CameraDef& def = CurrentDef(ctx);
    FileDialogRequest request;
    request.title = Q(WritePresetTitle(lang));
    request.fileName = Q(def.FileTemplate + ".ini");
    request.filter = kPresetFilter;
    const std::optional<QString> chosen = ctx.dialogs.SaveFile(ctx.parent, request);
    if (!chosen || chosen->isEmpty()) return;
    const std::string target = chosen->toStdString();
    // Stays 0 when WritePresetFile cannot tell why it failed.
    int error = 0;
    const PresetWrite result = WritePresetFile(target, def, rows.Positions(), &error);
    // Success ends here, and so does any failure when the language has no messages.
    if (result == PresetWrite::Written || !IsKnownLanguage(lang)) return;
    if (result == PresetWrite::NotATextFile) {
        Show(ctx, PresetNotTextMessage(lang, target), MsgIcon::Exclamation);
        return;
    }
    Show(ctx, PresetWriteFailedMessage(lang, target, error), MsgIcon::Exclamation);
}

}  // namespace lumeno
