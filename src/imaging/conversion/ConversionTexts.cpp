/*
 * Supplies the conversion window's texts in German or English: help for its controls, folder
 * prompts, warnings, the found-files status, and a report of a run's skipped or unsaved pictures.
 * Most texts are chosen through ByLanguage, and where an empty choice is tested it yields an empty
 * result. The report groups a run's outcomes by result and error number.
 */
#include "imaging/conversion/ConversionTexts.h"

#include "imaging/ImagingError.h"
#include "imaging/raster/PictureFile.h"
#include "platform/FileHelpers.h"
#include "platform/Ini.h"

namespace lumeno {

namespace {

// The array is indexed by the AlbumHelpItem value, so the entries must stay in that enum's order;
// each entry pairs a German text with an English one.
constexpr BilingualText kHelp[] = {
    // frmSourceDir
    {"\r\nWählen Sie hier das Verzeichnis mit den zu konvertierenden Bildern.\r\n",
     "\r\nChoose here the source directory with the pictures to convert.\r\n"},
    // frmTargetDir
    {"\r\nWählen Sie hier das Zielverzeichnis, in dem die konvertierten Dateien gespeichert werden sollen. Dieses "
     "Verzeichnis könnte beispielsweise in Ihrer Kameara oder auf einer Speicherkarte liegen.\r\n\r\nLumeno "
     "überprüft automatisch ob es zu Überschneidungen mit existierenden Dateien käme und gibt ggf. eine "
     "entsprechende Warnung aus.\r\n",
     "\r\nChoose here the target directory with the files to convert. This directory could e.g. be in the camera "
     "or on your SD card.\r\n\r\nLumeno will automatically check if the conversion would result in overwriting "
     "existing files and warn you in that case.\r\n"},
    // txtFileName
    {"\r\nAlle erstellten Dateien tragen einen Namen der Form PCINxxxx.JPG. Die Startzahl für xxxx können Sie hier "
     "festlegen.\r\n",
     "\r\nAll converted pictures carry a name like PCINxxxx.JPG. You can set the starting value for xxxx here.\r\n"},
    // sldJpegQual
    {"\r\nStellen Sie hier die gewünschte JPEG Qualität ein. Sinnvoll sind Werte zwischen 50 und max. 95.\r\n",
     "\r\nUse this slider to set the JPEG quality. Reasonable values are between 50 and 95 maximum.\r\n"},
    // LblResize
    {"\r\nHier können Sie die gewünschte Verkleinerung einstellen. Casio Displays haben eine Auflösung von 320x240 "
     "Bildpunkte. Bitte beachten Sie, daß das Bild in jedem Fall"
     " neu kodiert wird, um es kompatibel mit der Kamera zu machen. Daher die Originale keinesfalls löschen!\r\n"
     "Bei großen Bildern kann die Kodierung längere Zeit benötigen, wenn Sie das Originalformat beibehalten!",
     "\r\nHere you specify if you wish to resize the pictures. Casio displays have a resolution of 320x240 pixels. "
     "Please be aware that pictures will always be re-encoded"
     " in order to make them compatible with the camera - so don´t delete your originals!\r\n"
     "Known issue: Encoding can take a long time if the originals are big pictures and you decide to keep the "
     "original size!"},
};

// Control names paired with their English captions; only English is listed here.
constexpr CaptionText kEnglishCaptions[] = {
    {"frmSourceDir", "Source directory"},
    {"btnBrowseSource", "Browse"},
    {"lblFoundFiles", "Status: 0 pictures found"},
    {"frmTargetDir", "Target directory (e.g. in the camera)"},
    {"btnBrowseTarget", "Browse"},
    {"frmOptions", "Options"},
    {"LblNaming", "Naming"},
    {"LblResize", "Resize"},
    {"lblJpegQuality", "JPEG quality"},
    {"FrmActions", "Actions"},
    {"BtnConvert", "Start conversion"},
    {"CmdStop", "Cancel"},
    {"BtnMenu", "Main menu"},
    {"frmPreview", "Preview"},
};

}  // namespace

std::string_view AlbumHelpText(AlbumHelpItem item, std::string_view languageCode) {
    // The item's value must be below the five entries listed.
    return kHelp[static_cast<int>(item)].In(languageCode);
}

std::string_view SourceFolderPrompt(std::string_view languageCode) {
    return ByLanguage(languageCode,
                      "Bitte das Quellverzeichnis der Bilder wählen:", "Choose source folder of pictures to convert:");
}

std::string_view TargetFolderPrompt(std::string_view languageCode) {
    return ByLanguage(languageCode, "Bitte das Zielverzeichnis für die Bilddateien wählen:",
                      "Choose destination folder for pictures:");
}

std::string_view OverwriteWarning(std::string_view languageCode) {
    return ByLanguage(languageCode,
                      "\r\nACHTUNG:\r\nIhre aktuellen Einstellungen würden zu einem Überschreiben von Dateien führen! "
                      "Ändern Sie das Zielverzeichnis oder die Namenserweiterung ...\r\n",
                      "\r\nWARNING:\r\nYour current settings would result in files being overwritten. Please change "
                      "the target directory or the name suffix...\r\n");
}

std::string_view FourDigitsWarning(std::string_view languageCode) {
    return ByLanguage(languageCode, "\r\nACHTUNG:\r\nDie Namenserweiterung muss vierstellig sein!\r\n",
                      "\r\nWARNING:\r\nThe name suffix has to have four digits!\r\n");
}

std::string FoundFilesText(int count, std::string_view languageCode) {
    const std::string_view suffix = ByLanguage(languageCode, " Dateien gefunden", " files found");
    // An empty text from ByLanguage gives an empty status, not a bare number.
    if (suffix.empty()) return {};
    // With the English suffix, 12 gives "Status: 12 files found".
    return "Status: " + std::to_string(count) + std::string(suffix);
}

std::string FailedPicturesText(std::span<const std::string> names, std::string_view languageCode, SkipReason reason) {
    constexpr size_t kListed = 5;
    // Whole megapixels, rounded down by integer division.
    const std::string most = std::to_string(kMostPicturePixels / 1000000);
    // The limit is written into both languages' texts before one of them is chosen.
    const std::string tooLargeDe = " Bild(er) sind zu groß (mehr als " + most + " Megapixel) und wurden übersprungen:";
    const std::string tooLargeUk = " picture(s) are too large (more than " + most + " megapixels) and were skipped:";
    const std::string text(
        reason == SkipReason::TooLarge
            ? ByLanguage(languageCode, tooLargeDe, tooLargeUk)
            : ByLanguage(languageCode,
                         " Bild(er) konnten nicht gelesen oder konvertiert werden und wurden übersprungen:",
                         " picture(s) could not be read or converted and were skipped:"));
    // Nothing is reported for an empty list, or when no text was found for the language.
    if (text.empty() || names.empty()) return {};
    // The report is a line break, the count and sentence, a line break, the names, and a closing
    // line break.
    std::string out = "\r\n" + std::to_string(names.size()) + text + "\r\n";
    // At most five names are listed, separated by commas: with 7 names the count is 7 and the
    // first five are followed by ", ...".
    for (size_t i = 0; i < names.size() && i < kListed; ++i) out += (i ? ", " : "") + names[i];
    if (names.size() > kListed) out += ", ...";
    return out + "\r\n";
}

std::string TargetNotWritableText(const std::string& folder, int count, std::string_view languageCode) {
    // The result is empty when nothing went unsaved or the language is unknown; any known language
    // other than German gets English.
    if (count <= 0 || !IsKnownLanguage(languageCode)) return {};
    const std::string n = std::to_string(count);
    return languageCode == kGerman ? "\r\nIn das Zielverzeichnis konnte nicht geschrieben werden:\r\n" + folder +
                                         "\r\n" + n + " Bild(er) wurden nicht gespeichert.\r\n"
                                   : "\r\nThe target directory could not be written to:\r\n" + folder + "\r\n" + n +
                                         " picture(s) were not saved.\r\n";
}

std::string ConversionProblemsText(const ConversionRun::Result& result, std::string_view languageCode) {
    std::vector<std::string> failed, tooLarge;
    std::string folder;
    int notWritten = 0;
    for (const ConversionRun::Picture& p : result.Pictures) {
        // Failed pictures are split by number: 480 goes to the too-large list and every other
        // error to the general one; written and existing pictures add nothing.
        if (p.Result == ConversionRun::Outcome::Failed)
            (p.ErrorNumber == imaging_error::kPictureTooLarge ? tooLarge : failed).push_back(FileNameOfPath(p.Source));
        // Only pictures that were not written go on from here; the folder comes from the first of
        // them, and later ones only add to the count.
        if (p.Result != ConversionRun::Outcome::NotWritten) continue;
        // The folder as the user chose it: the target name without the picture's own name.
        if (notWritten++ == 0) folder = p.Target.substr(0, p.Target.size() - FileNameOfPath(p.Target).size());
    }
    // The report runs in this order: the unwritable folder, then unreadable pictures, then
    // too-large ones.
    return TargetNotWritableText(folder, notWritten, languageCode) + FailedPicturesText(failed, languageCode) +
           FailedPicturesText(tooLarge, languageCode, SkipReason::TooLarge);
}

// Both numbers are formatted as stored numbers and joined by " / ".
std::string CounterText(int number, int count) { return IniNumber(number) + " / " + IniNumber(count); }

// Returns a view of a static array, valid for the whole program.
std::span<const CaptionText> AlbumEnglishCaptions() { return kEnglishCaptions; }

}  // namespace lumeno
