/*
 * Keeps the program's release history as a fixed table in both languages and formats it into
 * display text. HistoryLine builds one entry from its date, joiner, version, a separator chosen by
 * ColonAfter and the text in the chosen language. It takes the English date or version from dateUk
 * or versionUk where an entry sets them. HistoryText joins every entry in table order, separated
 * by a blank line, and gives nothing for an unrecognised language. HistoryEntries exposes the raw
 * table itself.
 */
#include "info/History.h"

#include "core/Language.h"

namespace lumeno {

namespace {

// Entries run from the highest version down, the order in which HistoryText shows them. Where
// dateUk or versionUk is left unset, the English line uses the German date or version, and only
// the last entry sets its own joiner. The table is constexpr, so its strings live in static
// storage and the views and spans handed out stay valid.
constexpr HistoryEntry kHistory[] = {
    {.version = "2.9.13",
     .date = "30.10.13",
     .de = "Support für EX-ZR300, EX-ZR700, EX-ZR800 hinzugefügt. Support für Windows 8.1.",
     .uk = "Added support for EX-ZR300, EX-ZR700, EX-ZR800. Supported on Windows 8.1."},
    {.version = "2.9.12",
     .date = "17.05.13",
     .de = "Support für EX-Z90, EX-ZR200, EX-ZR1000 hinzugefügt. Fehler im Update-Check behoben.",
     .uk = "Added support for EX-Z90, EX-ZR200, EX-ZR1000. Fixed bug in automatic update-check."},
    {.version = "2.9.11",
     .date = "15.08.12",
     .de = "EX-ZR20 hinzugefügt. Korrekturen bei EX-ZR100. Startbug bei Pro-Serie behoben. Support für Windows 8.",
     .uk =
         "Added EX-ZR20. Corrections for some EX-ZR100 parameters. Fixed startup bug for Pro-Series. Supported on Windows 8."},
    {.version = "2.9.10",
     .date = "14.08.11",
     .de = "Exilim EX-ZR10 und EX-ZR100 hinzugefügt. Parameter \"ISO 64\" bei Z2000 ergänzt.",
     .uk = "Added Exilim EX-ZR10 and EX-ZR100. Added parameter \"ISO 64\" for Z2000.",
     .dateUk = "12.08.11"},
    {.version = "2.9.9",
     .date = "05.10.10",
     .de =
         "Exilim EX-FH25, EX-FS10 und EX-Z2000 hinzugefügt.Neue Bildmanipulationen zu FH100 hinzugefügt. Parameter \"Beleuchtung\" bei FH100 hinzugefügt.",
     .uk =
         "Added support for Exilim EX-FH25, EX-FS10 and EX-Z2000. Added new picture manipulations for FH100. Added parameter \"Lighting\" for FH100."},
    {.version = "2.9.8",
     .date = "31.05.10",
     .de =
         "Fehler bei FH100 und englischer Spracheinstellung behoben. Fehler in Fokusparameter bei FC100 und FH20 behoben.",
     .uk =
         "Fixed messed up parameters with FH100 and english user interface. Fixed focus parameter for FC100 and FH20."},
    {.version = "2.9.7",
     .date = "30.05.10",
     .de = "Exilim FH100 hinzugefügt. Blitzassistent bei FC100 hinzugefügt. Verbesserungen im Bildeditor.",
     .uk = "Added support for Exilim FH100. Added flash assist setting for FC100. Improvements for picture editor."},
    {.version = "2.9.6",
     .date = "26.01.10",
     .de = "Fehler bei Exilim H10 und englischer Spracheinstellung behoben.",
     .uk = "Fixed wrong file creation with Exilim H10 and english langueage setting."},
    {.version = "2.9.5",
     .date = "04.09.09",
     .de =
         "Support für Exilim Zoom Z20, H10, FH20 und FC100 hinzugefügt. Neue Kategorie Exilim High-Speed. Fehlermeldung bei der Installation unter Vista behoben. Support für Windows 7.",
     .uk =
         "Added support for Exilim Zoom Z20, H10, FH20 and FC100. New category Exilim High-Speed. Fixed error message when installing on Windows Vista. Support for Windows 7."},
    {.version = "2.9.4",
     .date = "01.08.08",
     .de =
         "Support für Exilim Pro F1 (noch keine speziellen F1 Parameter implementiert, folgen in der nächsten Version), Exilim Z200, Exilim Z150 (vorläufig), Exilim Z100 und Exilim Z1080. Einige Fehler bei V8 behoben.",
     .uk =
         "Support for Exilim Pro F1 (no special F1 parameters yet, those will follow in the next version), Exilim Z200, Exilim Z150 (untested), Exilim Z100 und Exilim Z1080. Fixed some bugs for V8."},
    {.version = "2.9.3",
     .date = "10.05.08",
     .de =
         "Support für Exilim Z1200, Z1050, Z70 und S10. Vollständiger Support für Exilim Hi-Zoom V8 (vielen Dank an "
         "einen Nutzer aus einem Online-Forum für die Hilfe bei den V8 Details). Exilim Zoom Z75 (ungetestet). Fehler "
         "bei hohen ISO-Werten einiger Modelle behoben. Mehrere Fehler bei V7 und Z1050 behoben. Verbesserungen im "
         "Benutzerinterface.",
     .uk = "Support for Exilim Z1200, Z1050, Z70 and S10. Full support for Exilim Hi-Zoom V8 (many thanks to a user of "
           "an online forum for helping with the V8 details). Exilim Zoom Z75 (untested). Fixed high ISO values of "
           "some models. Several fixes for V7 and Z1050. Improvements of the user interface."},
    {.version = "2.9.0",
     .date = "01.05.07",
     .de =
         "Support für Exilim Hi-Zoom V7 (vollständig) und Exlim Zoom Z1050 (ungetestet). Probleme mit Smart-Import bei QV-Rxx behoben.",
     .uk =
         "Support for Exilim Hi-Zoom V7 (full) and Exlim Zoom Z1050 (untested). Fixed issue with Smart-Import for QV-Rxx."},
    {.version = "2.8.5",
     .date = "20.12.06",
     .de =
         "Support für Exilim Zoom Z700 und S770. Menüpunkt mit Link zur Online-Hilfe. Probleme mit Smart-Import bei Exilim Zoom EX-Zxx behoben. Fehler bei Blitzassistent für Z1000 und anderen Modelle behoben. Kleinere Fehler im Benutzerinterface behoben.",
     .uk =
         "Support for Exilim Zoom Z700 / S770. Fixed issue with smart import of Zxx files. Fixed bug in flash assistant setting for Z1000. Smaller corrections for some user interface glitches."},
    {.version = "2.8.0",
     .date = "06.10.06",
     .de =
         "Support für Exilim Zoom Z5 / Z60. Weitere \"Hohe ISO\" Parameter hinzugefügt für EX-P700, EX-Z5. Verschlusszeit BULB für P600/P700. Farbliches hervorheben (grün) der geänderten Parameter.",
     .uk =
         "Support for Exilim Zoom Z5 / Z60. More \"High ISO\" parameters added to EX-P700, EX-Z5. BULB setting for P600/P700. Color highlighting of changes parameters (green)."},
    {.version = "2.7.0",
     .date = "14.07.06",
     .de =
         "Support für Exilim Zoom Z1000. Ziehen-und-Ablegen (Drag-and-Drop) für .JPG und .JPE Dateien im Modul für neue BESTSHOT Dateien. ISO 800, 1600 und 3200 für Z850 und Z1000. ISO 800 für Z750 hinzugefügt.",
     .uk =
         "Support for Exilim Zoom Z1000. Drag-and-drop support for files into new BESTSHOT module. Added ISO 800, 1600 and 3200 for Z850 and Z1000. Added ISO 800 for Z750."},
    {.version = "2.6.0",
     .date = "11.06.06",
     .de =
         "Bild Text-Editor für das Modul zum erstellen neuer BESTSHOT Dateien.Verbesserte Vorschauqualität. XP Style unter Windows XP und neue Ikons.",
     .uk =
         "Picture text editor for new BESTSHOT module. Fixed bug in flash setting of Z850. Uses XP style with Windows XP and nicer icons."},
    {.version = "2.5.0",
     .date = "15.05.06",
     .de =
         "Zwei Jahre Lumeno! Support für Exilim Zoom Z600. Neue Parameter für Z850 (AF Hilfslicht, Anti-Shake, Weicher- und Hochleistungsblitz, Neue Bildmanipulationen) hinzugefügt.",
     .uk =
         "Two years of Lumeno development! Added support for Exilim Zoom Z600. Added new parameters for Z850 (AF Light, Anti-Shake, Soft- and High-Power Flash, new picture manipulations e.g. auction)."},
    {.version = "2.4.0",
     .date = "28.03.06",
     .de =
         "Erster Support für Exilim Zoom Z850 - neue Parameter (z.B. Recording Light, Softflash) noch nicht implementiert. PAN Fokus zu Z750 hinzugefügt (wird nur für Filme unterstützt).",
     .uk =
         "First support for Exilim Zoom Z850 - new Parameters (like recording light, soft flash) not yet implemented. PAN focus added for Z750 (works in movie only)."},
    {.version = "2.3.0",
     .date = "19.02.06",
     .de =
         "Verbesserter Smart-Import (kann nun alle Parameter importieren). Neuer Parameter: Hybrid Fokus für P600 / P700 (unter Maske). Fehler bei Z110 behoben.",
     .uk =
         "Improved Smart-Import (can now import all supported parameters). Bugfix for Z110. New Parameter: Hybrid focus setting for P600 / P700 added to mask options."},
    {.version = "2.2.0",
     .date = "11.02.06",
     .de = "Smart Import - erkennt das BESTSHOT Dateiformat bei Import (V2 /V3) und konvertiert wenn nötig.",
     .uk =
         "Smart Import - recognizes the BESTSHOT format (V2 / V3) during import and converts to the correct format if needed."},
    {.version = "2.1.0",
     .date = "29.01.06",
     .de = "Support für Exilim Zoom Z110 und Exilim Zoom Z120 hinzugefügt.",
     .uk = "Added support for Exilim Zoom Z110 and Exilim Zoom Z120."},
    {.version = "2.0.0",
     .date = "22.01.06",
     .de = "PC->Kamera Modul aktiviert. Support für Exilim Zoom Z500 (ungetestet).",
     .uk = "Added PC -> Camera module. Support for Exilim Zoom Z500 (untested)."},
    {.version = "1.9.7",
     .date = "18.12.05",
     .de =
         "Modul zum Grafikaustausch funktioniert wieder. Bug bei Z50 + Z55 behoben. Support für Exilim Card S600 (ungetestet).",
     .uk =
         "Fixed module to change graphic of existing BESTSHOT. Fixed bug with Z50 and Z55. Support für Exilim Card S600 (untested)."},
    {.version = "1.9.5",
     .date = "01.08.05",
     .de = "Voller, getesteter Support für das neue Dateiformat der Exilim Card S500.",
     .uk = "Fully tested support for the new file format of the Exilim Card S500."},
    {.version = "1.9.0",
     .date = "02.07.05",
     .de = "Support für EXILIM Card Serie (S500 noch ungetestet).",
     .uk = "Support for Exilim Card series (S500 untested yet)."},
    {.version = "1.8.5",
     .date = "Unveröffentlicht",
     .de =
         "Support die neuen Bildmaniplations-Parameter der Exilim Zoom EX-Z750. Kleinere Änderungen am Benutzerinterface.",
     .uk = "Support for new image manipulation parameters for Exilim Zoom EX-Z750. Small user interface changes.",
     .dateUk = "Not released"},
    {.version = "1.8.1",
     .date = "16.05.05",
     .de = "Behebt das Problem mit der Z750, daß BESTSHOTs die Auflösung auf 1600x1200 festsetzen.",
     .uk = "Fixed issue that BESTSHOTs for Z750 always set the resolution to 1600x1200."},
    {.version = "1.8.0",
     .date = "15.05.05",
     .de =
         "Support für Exilim Zoom EX-Z750 und Exilim Pro EX-P505. Interne JPEG Erstellung. Kompatibel mit Win9x, Win ME, Win NT.",
     .uk =
         "Support for Exilim Zoom EX-Z750 and Exilim Pro EX-P505. Internal JPEG conversion. Compatible with Win9x, Win ME, Win NT."},
    {.version = "1.5.0",
     .date = "10.02.05",
     .de =
         "Support für Casio QV Serie hinzugefügt. Einige Fehler behoben: Import von BESTSHOT Dateien, setzen von Kontrastwerten.",
     .uk =
         "Added support for Casio QV series. Fixed several bugs: Import of BESTSHOT files, setting contrast parameters, missing ISO settings."},
    {.version = "1.3.0",
     .date = "02.01.05",
     .de = "Support für EXILIM Pro EX-P700 hinzugefügt.",
     .uk = "Added support for EXILIM Pro EX-P700."},
    {.version = "1.2.0",
     .date = "23.12.04",
     .de = "Support für EXILIM Zoom Z50 / Z55 hinzugefügt.",
     .uk = "Added support for EXILIM Zoom Z50 / Z55."},
    {.version = "1.1.0",
     .date = "05.12.04",
     .de = "Support für EXILIM Zoom Z30 / Z40 hinzugefügt.",
     .uk = "Added support for EXILIM Zoom Z30 / Z40."},
    {.version = "1.0.0",
     .date = "15.05.04",
     .de = "Erste veröffentlichte Version, Support für EXILIM Pro EX-P600.",
     .uk = "First public version, supports EXILIM Pro EX-P600."},
    {.version = "1.0.0",
     .date = "xx.xx.04",
     .de = "Unveröffentlichte Testversionen.\"",
     .uk = "Non public beta versions.",
     .versionUk = "0.1.0",
     .joiner = " < "},
};

// A one-digit revision gets a blank before the colon, so the texts line up.
std::string_view ColonAfter(std::string_view version) {
    // Counts the digits after the last dot to choose the separator.
    const size_t lastDot = version.rfind('.');
    // Example: "2.9.9" has size 5 and its last dot at 3, so 5 - 3 - 1 = 1 digit and the result is
    // " : "; "2.9.13" gives 6 - 3 - 1 = 2, so the result is a plain ": ".
    return version.size() - lastDot - 1 == 1 ? " : " : ": ";
}

}  // namespace

// The span covers the whole static table, in display order.
std::span<const HistoryEntry> HistoryEntries() { return kHistory; }

std::string HistoryLine(const HistoryEntry& entry, std::string_view languageCode) {
    // Any code other than German gets the English fields, so callers that must leave out unknown
    // languages check for them first, as HistoryText does.
    const bool german = languageCode == kGerman;
    // An English override is used only when it is set; otherwise both languages share the German
    // field, and the same holds for the version below.
    const std::string_view date = !german && entry.dateUk ? entry.dateUk : entry.date;
    const std::string_view version = !german && entry.versionUk ? entry.versionUk : entry.version;
    // Pieces are appended in a fixed order: date, joiner, version, separator, text. For the last
    // entry in English that is its date, " < ", "0.1.0", " : " and its English text.
    std::string line(date);
    line += entry.joiner;
    line += version;
    // The separator is chosen from the version actually shown, so the last entry's English
    // override decides its spacing in English.
    line += ColonAfter(version);
    line += german ? entry.de : entry.uk;
    return line;
}

std::string HistoryText(std::string_view languageCode) {
    // An unrecognised code returns an empty string instead of falling back to English.
    if (!IsKnownLanguage(languageCode)) return {};
    std::string text;
    // Each entry becomes one paragraph, and the whole text is rebuilt on every call rather than
    // kept.
    for (const HistoryEntry& entry : kHistory) {
        // The blank line goes before every entry but the first, so the text neither starts nor
        // ends with a line break.
        if (!text.empty()) text += "\r\n\r\n";
        text += HistoryLine(entry, languageCode);
    }
    return text;
}

}  // namespace lumeno
