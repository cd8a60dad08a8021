/*
 * Checks an existing BEST SHOT file as a header source and builds temp.jpe from its header part
 * plus temp.jpg's stream. ReadTransferSource reads only the leading bytes and passes them to
 * CheckTransferSource, which tests SOI, length and model id in that order. WriteMergedShot rereads
 * the source, reads temp.jpg, builds with MergeShotBytes and writes, removing temp.jpe on every
 * failure. The remaining functions return the transfer window's texts for lang "de" and "uk", and
 * empty texts for any other language.
 */
#include "scenes/MergeShots.h"

#include <algorithm>
#include <cstdio>

#include "core/ProgramState.h"
#include "imaging/jpeg/JpegMarkers.h"
#include "scenes/SceneFiles.h"

namespace lumeno {

namespace {

constexpr const char* kCrLf = "\r\n";

}  // namespace

// Order decides the verdict: a non-JPEG is NotJpeg even when also short, and a model whose
// HeaderLength is 0 always gets TooShort.
SourceCheck CheckTransferSource(std::span<const uint8_t> leading, const CameraDef& def) {
    if (!jpeg::BeginsWithSOI(leading)) return {SourceVerdict::NotJpeg, {}};
    const size_t headerLength = HeaderLengthOf(def);
    if (headerLength == 0 || leading.size() < headerLength) return {SourceVerdict::TooShort, {}};
    std::string id = ModelIdFromBytes(leading);
    // An empty id never names a model, even one whose record is empty.
    const SourceVerdict verdict =
        !id.empty() && id == def.ModelName ? SourceVerdict::Accepted : SourceVerdict::WrongModel;
    return {verdict, std::move(id)};
}

SourceCheck ReadTransferSource(const std::string& path, const CameraDef& def) {
    // At least the model id's bytes, so that a short file still shows what it carries.
    const size_t wanted = std::max<size_t>(HeaderLengthOf(def), 64);
    const auto bytes = ReadFileBytes(path, wanted);
    if (!bytes) return {SourceVerdict::Unreadable, {}};
    return CheckTransferSource(*bytes, def);
}

BestshotBuild MergeShotBytes(std::span<const uint8_t> source, std::span<const uint8_t> jpeg, const CameraDef& def) {
    // The builder's layout with no row written: every header byte stays the source's.
    RowPositions none;
    // fill(-1) is required because a default-initialised std::array of int holds indeterminate
    // values.
    none.fill(-1);
    return BuildBestshotBytes(source, jpeg, def, none);
}

BuildError WriteMergedShot(const ProgramState& state, const std::string& sourcePath, const CameraDef& def) {
    const std::string target = state.ProgramPath(kWorkJpe);
    // Every error path goes through fail, so temp.jpe is removed before any error is returned;
    // removing a missing file simply fails without effect.
    const auto fail = [&](BuildError error) {
        std::remove(target.c_str());
        return error;
    };
    // Only the header part is asked for; a source shorter than that passes here and is refused by
    // the builder as TemplateTooShort.
    const auto source = ReadFileBytes(sourcePath, HeaderLengthOf(def));
    if (!source) return fail(BuildError::TemplateMissing);
    // No length is given, so temp.jpg is read for the whole picture stream.
    const auto jpeg = ReadFileBytes(state.ProgramPath(kWorkJpg));
    if (!jpeg) return fail(BuildError::PictureMissing);
    const BestshotBuild build = MergeShotBytes(*source, *jpeg, def);
    if (build.error != BuildError::None) return fail(build.error);
    if (!WriteFileBytes(target, build.bytes)) return fail(BuildError::CannotWrite);
    return BuildError::None;
}

std::string SelectBestshotTitle(std::string_view lang) {
    if (lang == "de") return "BESTSHOT-Datei auswählen ...";
    if (lang == "uk") return "Select BESTSHOT file ...";
    return {};
}

// Lines are joined with CR LF, and id is inserted as read so the message shows which model the
// file names.
SceneMessage WrongModelMessage(std::string_view lang, const std::string& id) {
    const std::string nl = kCrLf;
    if (lang == "de")
        return {"Bitte die richtige Kamera auswählen!",
                "Die JPE Datei ist von falschem Kameratyp!" + nl + "Der Dateikopf deutet auf " + id + " hin."};
    if (lang == "uk")
        return {"Please choose the correct camera!",
                "The JPE seems to be from a different model!" + nl + "The file header indicates " + id + "."};
    return {};
}

SceneMessage MergeFailedMessage(std::string_view lang, BuildError error, const CameraDef& def,
                                const std::string& sourcePath) {
    // Only the source-related errors get their own text naming the file; picture and write errors
    // reuse the builder's shared message.
    if (error != BuildError::TemplateMissing && error != BuildError::TemplateTooShort)
        return BuildErrorMessage(lang, error, def);
    const std::string nl = kCrLf;
    const std::string file = "\"" + sourcePath + "\"";
    if (lang == "de")
        return {"BESTSHOT-Datei nicht erstellt", "Die vorhandene BESTSHOT-Datei " + file +
                                                     " kann nicht mehr gelesen werden." + nl +
                                                     "Bitte wählen Sie die Datei erneut."};
    if (lang == "uk")
        return {"BESTSHOT file not created", "The existing BESTSHOT file " + file + " can no longer be read." + nl +
                                                 "Please choose the file again."};
    return {};
}

}  // namespace lumeno
