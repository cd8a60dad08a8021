/*
 * Holds the main window's fixed texts: help texts for five controls, the instruction texts of the
 * BESTSHOT creation and harmonizer modules, and the English captions of the window's controls and
 * menu items. The getters pick the German or English half through BilingualText::In, so a code
 * other than "de" or "uk" yields an empty text. The caption list is English only. Every returned
 * view points into a static array and stays valid while the program runs.
 */
#include "core/MainWindowTexts.h"

#include "core/Language.h"

namespace lumeno {

namespace {

// HelpText indexes this array by the HelpItem value, so the entries must stay in HelpItem's order,
// one per control named above each. Each help text begins with "\r\n", so it opens with an empty
// line.
constexpr BilingualText kHelp[] = {
    // FrmSelectCam
    {"\r\nWählen Sie in diesem Feld Ihren Kameratyp aus.", "\r\nSelect your camera model here."},
    // BtnGripModul
    {"\r\nMit diesem Modul können Sie eine neue BESTSHOT Datei erstellen oder die Parameter einer vorhandenen "
     "Datei modifizieren.\r\n\r\nAlle Parameter der BESTSHOT Datei können Sie direkt in dem Modul einstellen.\r\n",
     "\r\nThis module allows you to create a new BESTSHOT file or change the parameters of an existing "
     "file.\r\n\r\nAll parameters of the BESTSHOT file can be adjusted in the module before saving.\r\n"},
    // btnAlbum
    {"\r\nMit diesem Modul können Sie beliebige bestehende Grafiken so konvertieren, daß die Kamera sie wieder "
     "anzeigen kann.\r\n\r\nSie können Sie dabei gleich auf passende Größen verkleinern, so daß sie wenig Platz im "
     "Speicher der Kamera benötigen.\r\n",
     "\r\nThis module allows you convert graphic files, so that they can be shown by the camera.\r\n\r\nAt the "
     "same time you can resize the pictures, so they take as little memory in the camera as possible.\r\n"},
    // BtnHarmonize
    {"\r\nMit diesem Modul können Sie die Daten einer vorhandenen BESTSHOT Datei mit einer beliebigen Datei "
     "zusammenführen.\r\nDaraus wird dann eine neue BESTSHOT-Datei erstellt.\r\n\r\nSomit ist es leicht möglich "
     "die Grafik einer vorhandenen Best-Shot Datei auszutauschen.\r\n",
     "\r\nThis module allows you to merge the data of an existing BESTSHOT file with a new graphic.\r\n\r\nFrom "
     "those two components a new BESTSHOT file is generated.\r\n\r\nThus you can easily exchange graphics in an "
     "existing BESTSHOT file.\r\n\r\n"},
    // BtnQuit
    {"\r\nBeendet das Programm.", "\r\nQuits the program."},
};

// Returned by GripInstructionText. Both halves say the chosen picture is scaled to 160x120 pixels
// and end with a line break.
constexpr BilingualText kGripInstruction = {
    "Mit diesem Modul erstellen Sie eine neue BESTSHOT Datei nach Ihren Bedürfnissen.\r\n\r\nIm linken Bereich "
    "wählen Sie die Grafik, die Ihre Datei enthalten soll. Die Grafik wird automatisch auf die richtige Größe von "
    "160x120 Pixel skaliert.\r\nIm rechten Bereich wählen Sie die Kamera-Parameter, die Ihre Datei enthalten "
    "soll.\r\n\r\nMit \"BESTSHOT-Datei speichern\" erstellen Sie die Datei und können Sie auf Ihrem Computer "
    "speichern.\r\n",
    "This module allows you to create a new BESTSHOT file taylored to your needs.\r\n\r\nIn the left area you "
    "choose a graphic file which will be included in your BESTSHOT file. It will be scaled automatically to the "
    "needed size of 160x120 pixel.\r\nIn the right area you can select all camera parameters that should go into "
    "the new BESTSHOT file.\r\nCreate and save your new BESTSHOT file by clicking on the button \"Save BESTSHOT "
    "file\".\r\n"};

// Returned by HarmonizerInstructionText. Unlike the help texts, the instructions begin without a
// leading line break.
constexpr BilingualText kHarmonizerInstruction = {
    "Im linken Bereich laden Sie eine vorhandene BESTSHOT-Datei. Die Einstellungen (nicht die Grafik) dieser "
    "Datei werden in die neu zu erstellende BESTSHOT-Datei übernommen.\r\n\r\nIm rechten Bereich laden Sie eine "
    "beliebige Grafikdatei welche als Anzeigebild in die neu zu erstellende BESTSHOT-Datei übernommen wird. Die "
    "Grafik wird automatisch auf das notwendige Maß von 160x120 Pixel skaliert.\r\n\r\nSpeichern Sie Ihre neue "
    "Datei durch Klick auf den Button \"Neue BESTSHOT-Datei speichern\". Die vorhandenen Dateien bleiben "
    "unverändert (außer Sie überschreiben sie mit der neuen Datei)!\r\n",
    "In the left area you load an existing BESTSHOT file. The settings (not the graphics) of this file will be "
    "used in the newly created BESTSHOT file.\r\n\r\nIn the right area you can load an existing graphics file "
    "which will be used as the graphic for the newly created BESTSHOT file.\r\n\r\nGenerate and save your new "
    "BESTSHOT file by clicking on the button \"Save new BESTSHOT file\". Your existing BESTSHOT files will be "
    "left untouched, unless you overwrite them with the new file.\r\n"};

// Pairs a control or menu name with its English caption. Controls may share a text: BtnQuit and
// mnuFileExit both read "Quit program".
constexpr CaptionText kMainEnglish[] = {
    {"FrmSelectCam", "Select your camera type..."},
    {"LblCamSeries", "Series:"},
    {"LblCamType", "Type:"},
    {"frmModul", "Please select a module..."},
    {"BtnGripModul", "Create new BESTSHOT file"},
    {"BtnHarmonize", "Change graphic of a BESTSHOT file"},
    {"BtnQuit", "Quit program"},
    {"LblInfo", "Move mouse onto a module button for explanation ..."},
    {"mnuFile", "File"},
    {"mnuFileExit", "Quit program"},
    {"mnuEdit", "Edit"},
    {"mnuView", "View"},
    {"mnuViewChangeLang", "Change Language"},
    {"mnuHelp", "Help"},
    {"mnuHelpBS", "Help about BESTSHOT files..."},
    {"mnuUpdate", "Check for new version ..."},
    {"mnuHomepage", "Visit the homepage ..."},
    {"mnuHistory", "History..."},
    {"mnuHelpAbout", "About Lumeno"},
};

}  // namespace

// item is cast straight to an index with no range check, so it must map to 0 to 4, the five
// entries of kHelp.
std::string_view HelpText(HelpItem item, std::string_view languageCode) {
    return kHelp[static_cast<int>(item)].In(languageCode);
}

std::string_view GripInstructionText(std::string_view languageCode) { return kGripInstruction.In(languageCode); }

std::string_view HarmonizerInstructionText(std::string_view languageCode) {
    return kHarmonizerInstruction.In(languageCode);
}

// The span covers all 19 entries and stays valid because the array is static.
std::span<const CaptionText> MainWindowEnglishCaptions() { return kMainEnglish; }

}  // namespace lumeno
