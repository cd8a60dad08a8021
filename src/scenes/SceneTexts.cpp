/*
 * Builds every text the scene editor shows, in German or English: window and menu captions, help
 * for areas and rows, import questions, and load, encoding, build and write error messages. Each
 * function assembles both language versions and lets ByLanguage choose one by the language code,
 * and a message pairs a title with a text chosen for the same language. Line breaks are CR LF, and
 * file names and most model ids are set in double quotes. Write error codes and imaging error
 * numbers are turned into sentences or printed as numbers.
 */
#include "scenes/SceneTexts.h"

#include <cerrno>

#include "imaging/ImagingError.h"
#include "imaging/raster/PictureFile.h"
#include "platform/SafeWrite.h"

namespace lumeno {

namespace {

constexpr const char* kCrLf = "\r\n";

// Both versions are assembled by the caller before the choice, so every argument's text is built
// even for the language not shown; the chosen one is copied into a new string.
std::string Pick(std::string_view lang, std::string de, std::string uk) {
    return std::string(ByLanguage(lang, de, uk));
}

// Title and text are chosen separately but with the same code, so a message never mixes its two
// languages.
SceneMessage PickMessage(std::string_view lang, SceneMessage de, SceneMessage uk) {
    return {Pick(lang, de.title, uk.title), Pick(lang, de.text, uk.text)};
}

// Adds straight double quotes without escaping; a quote inside s is kept as it is.
std::string Quoted(const std::string& s) { return "\"" + s + "\""; }

}  // namespace

std::span<const CaptionText> GripEnglishCaptions() {
    // Pairs of control name and English caption in static storage, so the returned span stays
    // valid after the call; the first pair has an empty name.
    static constexpr CaptionText kCaptions[] = {
        {"", "Create new BESTSHOT file"},
        {"FrmPresets", "Presets"},
        {"FrameBestshotPic", "Graphic for BESTSHOT"},
        {"BtnLoad", "Load"},
        {"BtnEdit", "Edit"},
        {"FrmButtons", "Actions"},
        {"BtnSaveShot", "Save BESTSHOT file"},
        {"BtnMenu", "Main menu"},
        {"BtnDefault", "Default"},
        {"frmModul", "Basic parameters"},
        {"frmEnhancedParameters", "Extended parameters"},
        {"LblFocus", "- Focus -"},
        {"LblMetering", "- Metering + Color -"},
        {"lblOtherParameters", "- Other parameters -"},
        {"mnuFile", "File"},
        {"mnuImportBestshot", "Import BESTSHOT file..."},
        {"mnuExport", "Export settings..."},
        {"mnuImport", "Import settings..."},
        {"mnuMainMenu", "Main menu"},
        {"mnuHelpNewBS", "Help"},
        {"mnuHelpBSnewBS", "Help about BESTSHOT files"},
        {"mnuPreset", "Presettools"},
        {"mnuWritePreset", "Write preset"},
    };
    return kCaptions;
}

// Captions for three moments: after loading, with the model's long name; after a file is chosen,
// with long name and file name; after a save, with the file name alone.
std::string GripCaptionAtLoad(std::string_view lang, const std::string& longName) {
    return Pick(lang, "Neue BESTSHOT Datei für " + longName + " erstellen", "Create new BESTSHOT file for " + longName);
}

std::string GripCaptionForChosenFile(std::string_view lang, const std::string& longName, const std::string& fileName) {
    return Pick(lang, "Neue Bestshot Datei für " + longName + " erstellen - " + fileName,
                "Create new BESTSHOT file for " + longName + " - " + fileName);
}

std::string GripCaptionAfterSave(std::string_view lang, const std::string& fileName) {
    return Pick(lang, "Neue BESTSHOT Datei erstellen - " + fileName, "Create new BESTSHOT file - " + fileName);
}

std::string CustomSettingsItem(std::string_view lang) {
    return Pick(lang, "Benutzerdefinierte Einstellung", "Custom settings");
}

// Titles of the picture-open, BESTSHOT-save and preset-write file dialogs.
std::string OpenPictureTitle(std::string_view lang) {
    return Pick(lang, "Grafikdatei auswählen ...", "Select graphics file ...");
}
std::string SaveBestshotTitle(std::string_view lang) {
    return Pick(lang, "BESTSHOT-Datei speichern als ...", "Save BESTSHOT as ...");
}
std::string WritePresetTitle(std::string_view lang) {
    return Pick(lang, "BESTSHOT Preset erstellen", "Generate BESTSHOT preset file ...");
}

std::string GripAreaHelp(std::string_view lang, GripArea area) {
    // Every area text starts with a CR LF so it begins on a fresh line; the button and parameter
    // texts also end with blank lines.
    const std::string nl = kCrLf;
    switch (area) {
    case GripArea::Picture:
        return Pick(lang,
                    nl + "Klicken Sie in die Box um eine Grafik für Ihre BESTSHOT-Datei zu laden." + nl + nl +
                        "Alternativ können Sie hier auch eine bestehende BESTSHOT-Datei laden um deren Grafik und "
                        "Parameter zu importieren.",
                    nl + "Click in this box to load the grapic for your BESTSHOT file." + nl + nl +
                        "Alternatively you can load a existing BESTSHOT file to import it´s graphics and parameters.");
    case GripArea::Buttons:
        return Pick(lang, nl + "Wählen Sie hier die gewünschte Aktion." + nl + nl,
                    nl + "Choose the desired action in this area." + nl + nl);
    case GripArea::EnhancedParameters:
        return Pick(
            lang, nl + "In diesem Bereich legen Sie die erweiterten Parameter für Ihre BESTSHOT Datei fest." + nl + nl,
            nl + "In this area you define the advanced parameters for your BESTSHOT file." + nl + nl + nl);
    case GripArea::BasicParameters:
        return Pick(lang, nl + "In diesem Bereich legen Sie die Basisparameter für Ihre BESTSHOT Datei fest." + nl + nl,
                    nl + "In this area you define the basic parameters for your BESTSHOT file." + nl + nl + nl);
    case GripArea::Presets:
        return Pick(lang,
                    nl +
                        "In diesem Bereich können Sie fertige Voreinstellungen für bestimmte Aufnahmesituationen "
                        "auswählen, die unter Mitarbeit eines professionellen Fotografen entwickel wurden." +
                        nl +
                        "Tip: Nach der Aktivierung einer Voreinstellung können Sie mit \"Pfeil hoch\" und \"Pfeil "
                        "runter\" schnell durch die verfügbaren Voreinstellungen durchrollen.",
                    nl +
                        "In this area you can select ready made presets for various situations. Those presets have "
                        "been developed by a photo professional." +
                        nl + nl +
                        "Tip: After selecting one preset you can scroll through the list with \"arrow up\" and "
                        "\"arrow down\".");
    }
    // A value not handled above gets an empty help text.
    return {};
}

std::string GripRowHelp(std::string_view lang, int p, const std::string& paramHint) {
    const std::string nl = kCrLf;
    // Rows 0 to 13 share the basic-parameters help, rows 16 and 17 have their own texts, and any
    // other row (negative, 14, 15 or above 17) shows paramHint.
    if (p >= 0 && p <= 13) return GripAreaHelp(lang, GripArea::BasicParameters);
    if (p == 16)
        return Pick(
            lang,
            "Aktiviert spezielle Bildverarbeitungen. Weitere Informationen dazu im Handbuch der Kamera." + nl + nl + nl,
            "Activates special picture operations. Find more information on those in the manual of the "
            "camera." +
                nl + nl + nl);
    // Row 17's example lists three modes, each with the shutter behaviour it selects.
    if (p == 17)
        return Pick(lang,
                    "Beinflusst die Zeit- und Blendenautomatik." + nl + nl + "Beispiel:" + nl +
                        "Nacht = Ermöglicht lange Verschlusszeiten" + nl + "Kreativ = Wählt längere Verschlusszeiten" +
                        nl + "Action = Wählt kürzere Verschlusszeiten" + nl,
                    "Influences shutter and aperture selection in automatic mode." + nl + nl + "Example:" + nl +
                        "Night = Allows long exposure times." + nl + "Creativ = Chooses slower shutter speeds." + nl +
                        "Action = Chooses higher shutter speeds." + nl);
    // paramHint is the same for both languages, so it appears as given whatever the code.
    return Pick(lang, paramHint, paramHint);
}

SceneMessage ImportSameModelQuestion(std::string_view lang) {
    // Asked when the file's model id equals the current model, so no model name appears in it.
    return PickMessage(
        lang,
        {"Daten von dieser Datei übernehmen?", std::string("Diese Datei enthält BESTSHOT Daten für Ihre Kamera.") +
                                                   kCrLf +
                                                   "Möchte Sie diese Daten in Ihr aktuelles Projekt übernehmen?"},
        {"Import BESTSHOT data from file?", std::string("This file contains BESTSHOT data for your camera.") + kCrLf +
                                                "Would you like to import that data into your current project?"});
}

SceneMessage SmartImportQuestion(std::string_view lang, const std::string& id) {
    const std::string nl = kCrLf;
    // id arrives already converted from the file's 8-bit text; it appears bare in German and in
    // double quotes in English.
    return PickMessage(lang,
                       {"Smart-Import für BESTSHOT aktiviert!",
                        "Die JPE Datei ist von einem anderen Kameratyp als Ihre momentan eingestellte Kamera!" + nl +
                            "Die Analyse deutet auf " + id + " hin." + nl + nl +
                            "Möchten Sie die BESTSHOT-Daten dieser Datei importieren?"},
                       {"Smart-Import for BESTSHOT activated!",
                        "The JPE file is from a different camera than the one you have currently selected!" + nl +
                            "The analysis indicates " + Quoted(id) + "." + nl + nl +
                            "Do you want to import the BESTSHOT data from that file?"});
}

SceneMessage UnknownModelMessage(std::string_view lang, const std::string& id) {
    // Shown when no definition matches the id, after the user agreed to Smart-Import.
    return PickMessage(
        lang,
        {"Smart-Import nicht möglich!", "Die Kameradatei einer " + id + " kann von Lumeno nicht importiert werden."},
        {"Smart-Import cancelled!", "The JPE file from a " + id + " can´t be imported by Lumeno."});
}

SceneMessage NotImportedMessage(std::string_view lang, const std::vector<std::string>& lines) {
    const std::string nl = kCrLf;
    std::string list;
    // Each line ends with CR LF, e.g. ISO and Flash add ISO\r\nFlash\r\n after the blank line; an
    // empty list leaves the text ending at the blank line.
    for (const std::string& line : lines) list += line + nl;
    return PickMessage(
        lang,
        {"Nicht importierbare Parameter", "Die folgenden Parameter konnten nicht importiert werden," + nl +
                                              "da sie von Ihrer Kamera nicht unterstützt werden:" + nl + nl + list},
        {"Some parameters could not be imported!", "The following parametes could not be imported," + nl +
                                                       "because they are not supported by your camera:" + nl + nl +
                                                       list});
}

namespace {
// Reports the pixel limit in whole megapixels so the user knows how far to shrink the picture.
SceneMessage PictureTooLargeError(std::string_view lang) {
    const std::string nl = kCrLf;
    // Integer division truncates, so a limit of 25,500,000 pixels would read as 25 megapixels.
    const std::string most = std::to_string(kMostPicturePixels / 1000000);
    return PickMessage(
        lang,
        {"Ladefehler", "Grafik konnte nicht geladen werden!" + nl + "Die Grafik ist zu groß: mehr als " + most +
                           " Megapixel werden nicht unterstützt." + nl + "Bitte eine kleinere Grafik wählen."},
        {"Error loading file", "Could not load graphics file!" + nl + "The picture is too large: more than " + most +
                                   " megapixels are not supported." + nl + "Please choose a smaller graphics file."});
}
}  // namespace

SceneMessage PictureLoadError(std::string_view lang, int errorNumber) {
    // Only the too-large number has its own text; every other number, including the default
    // kInvalidPicture, gets the generic text that suggests a too-small picture.
    if (errorNumber == imaging_error::kPictureTooLarge) return PictureTooLargeError(lang);
    const std::string nl = kCrLf;
    return PickMessage(
        lang,
        {"Ladefehler", "Grafik konnte nicht geladen werden!" + nl +
                           "Eventuell ist die Grafik kleiner als die Mindestabmessungen." + nl +
                           "Bitte eine andere Grafik wählen."},
        {"Error loading file", "Could not load graphics file!" + nl + "Possibly the file is smaller than required." +
                                   nl + "Please choose a different graphics file."});
}

SceneMessage EncodingErrorMessage(std::string_view lang, int errorNumber) {
    // kPictureError gets the size text; any other number is reported as critical with the number
    // printed, matching the Critical icon ShowEncodingError picks for it.
    if (errorNumber == kPictureError)
        return PickMessage(
            lang,
            {"Bildfehler!",
             "Dieses Bild kann leider nicht verwendet werden - vemutlich ist es kleiner als 160x120 Pixel!"},
            {"Picture error!", "This picture can´t be used - most likely the size is smaller than 160x120 pixels!"});
    const std::string n = std::to_string(errorNumber);
    return PickMessage(lang, {"Fataler Fehler!", "Es ist ein Fehler aufgetreten! Fehlernummer: " + n + " Schritt: "},
                       {"Critical error!", "A critical error occurred - error number: " + n + " Step: "});
}

// def supplies the template's file name and required length for the texts.
SceneMessage BuildErrorMessage(std::string_view lang, BuildError error, const CameraDef& def) {
    const std::string nl = kCrLf;
    const std::string file = Quoted(def.HeaderFile);
    // All build error messages share one title and end, after a CR LF, with the sentence that the
    // file was not created.
    const auto both = [&](const std::string& deText, const std::string& ukText) {
        return PickMessage(lang,
                           {"BESTSHOT-Datei nicht erstellt", deText + nl + "Die BESTSHOT-Datei wurde nicht erstellt."},
                           {"BESTSHOT file not created", ukText + nl + "The BESTSHOT file was not created."});
    };
    switch (error) {
    // None yields an empty message; SaveBestshot never asks for it.
    case BuildError::None: return {};
    case BuildError::TemplateMissing:
        return both("Die Header-Vorlage " + file + " fehlt oder kann nicht gelesen werden.",
                    "The header template " + file + " is missing or cannot be read.");
    case BuildError::TemplateTooShort: {
        // HeaderLength is printed as the required size, e.g. 1206 gives "shorter than 1206 bytes".
        const std::string n = std::to_string(def.HeaderLength);
        return both("Die Header-Vorlage " + file + " ist kürzer als " + n + " Bytes.",
                    "The header template " + file + " is shorter than " + n + " bytes.");
    }
    case BuildError::PictureMissing:
        return both("Die Grafik der BESTSHOT-Datei (temp.jpg) fehlt. Bitte laden Sie die Grafik erneut.",
                    "The graphic of the BESTSHOT file (temp.jpg) is missing. Please load the graphic again.");
    case BuildError::CannotWrite:
        return both("Die Arbeitsdatei \"temp.jpe\" im Programmordner kann nicht geschrieben werden.",
                    "The work file \"temp.jpe\" in the program folder cannot be written.");
    }
    // An error value not in the switch gets an empty message.
    return {};
}

namespace {
// Why a write failed, as far as the user can act on it.
std::string WriteFailureReason(std::string_view lang, int error) {
    // Each reason starts with a space so it can follow the full stop of the sentence before it; a
    // code not listed here adds nothing, leaving only the general sentence.
    switch (error) {
    case ENOSPC:
    // A full quota is reported like a full disk.
    case EDQUOT: return Pick(lang, " Der Datenträger ist voll.", " The disk is full.");
    case EACCES:
    case EPERM:
    // Permission refused by the system and a read-only file system share one text.
    case EROFS: return Pick(lang, " Dort darf nicht geschrieben werden.", " Writing there is not permitted.");
    // The writer's own code for a write-protected file gets its own sentence, separate from system
    // permission errors.
    case kWriteProtected: return Pick(lang, " Die Datei ist schreibgeschützt.", " The file is write-protected.");
    case EISDIR:
    // A folder as target and the writer's own non-regular-file refusal share one text.
    case kNotRegularFile:
        return Pick(lang, " Der Name bezeichnet keine gewöhnliche Datei.", " The name is not an ordinary file.");
    default: return {};
    }
}
}  // namespace

// The closing sentence states that an existing target is unchanged, which holds because
// WriteFileReplacing leaves the old file in place when it fails.
SceneMessage SaveFailedMessage(std::string_view lang, const std::string& target, int error) {
    const std::string nl = kCrLf;
    const std::string reason = WriteFailureReason(lang, error);
    return PickMessage(
        lang,
        {"Speichern fehlgeschlagen", "Die BESTSHOT-Datei konnte nicht als " + Quoted(target) + " gespeichert werden." +
                                         reason + nl + "Eine vorhandene Datei dieses Namens ist unverändert."},
        {"Saving failed", "The BESTSHOT file could not be saved as " + Quoted(target) + "." + reason + nl +
                              "An existing file of that name is unchanged."});
}

SceneMessage IncompleteWorkFileMessage(std::string_view lang) {
    // Shown when temp.jpe cannot be read or fails the completeness check, before any save dialog,
    // so nothing at all has been written.
    const std::string nl = kCrLf;
    return PickMessage(lang,
                       {"Speichern nicht möglich",
                        "Die Arbeitsdatei \"temp.jpe\" im Programmordner ist leer oder "
                        "unvollständig (ist der Datenträger voll?)." +
                            nl + "Es wurde nichts gespeichert."},
                       {"Cannot save",
                        "The work file \"temp.jpe\" in the program folder is empty or incomplete "
                        "(is the disk full?)." +
                            nl + "Nothing was saved."});
}

SceneMessage WorkFileTargetMessage(std::string_view lang, const std::string& target) {
    // Shown for a target that resolves to temp.bmp, temp.jpg or temp.jpe in the program folder.
    const std::string nl = kCrLf;
    return PickMessage(
        lang,
        {"Speichern nicht möglich", Quoted(target) +
                                        " ist eine Arbeitsdatei von Lumeno und kann nicht als Ziel "
                                        "gewählt werden." +
                                        nl + "Bitte wählen Sie einen anderen Dateinamen."},
        {"Cannot save", Quoted(target) + " is one of Lumeno's work files and cannot be chosen as target." + nl +
                            "Please choose a different file name."});
}

SceneMessage PresetNotTextMessage(std::string_view lang, const std::string& target) {
    // Shown only for the NotATextFile result, which WritePresetFile returns when it refuses the
    // target, so the target is said to be unchanged.
    return PickMessage(
        lang,
        {"Preset nicht geschrieben", "Die Datei " + Quoted(target) + " ist keine Textdatei und wurde nicht verändert."},
        {"Preset not written", "The file " + Quoted(target) + " is not a text file and was left unchanged."});
}

SceneMessage PresetWriteFailedMessage(std::string_view lang, const std::string& target, int error) {
    const std::string nl = kCrLf;
    // Uses the same reason sentences as a failed BESTSHOT save, placed after the first sentence.
    const std::string reason = WriteFailureReason(lang, error);
    return PickMessage(
        lang,
        {"Preset nicht geschrieben", "Die Datei " + Quoted(target) + " konnte nicht geschrieben werden." + reason + nl +
                                         "Eine vorhandene Datei ist unverändert."},
        {"Preset not written",
         "The file " + Quoted(target) + " could not be written." + reason + nl + "An existing file is unchanged."});
}

}  // namespace lumeno
