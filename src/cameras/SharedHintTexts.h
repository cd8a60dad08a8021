// Help texts that the tables of several camera generations show alike. Each text is
// written once, with its own number of line breaks at the end; the switch texts close
// with a pointer to the camera's manual.
#pragma once

namespace lumeno::shared_lists {

// The two sentences are joined without a blank.
inline constexpr const char* FocusLocationHintDe =
    "Dieser Parameter verschiebt das Zentrum der Scharfstellung."
    "Die Fokusregion sollte gleichzeitig auf \"Frei\" gesetzt werden.\r\n\r\n";
// English counterpart of the German text above: it also joins its two sentences without a blank
// and ends with two CRLF line breaks.
inline constexpr const char* FocusLocationHintUk =
    "This parameter moves the center of focus."
    "The focus region should be set to  \"free\" at the same time.\r\n\r\n";

// Ends with three CRLF line breaks, one more than the focus location texts; within each German and
// English pair here, both texts end with the same number of breaks.
inline constexpr const char* CompositionOutlineHintDe =
    "Blendet einen Hilfsrahmen oder Hilfslinien auf dem Display der Kamera ein um das Motiv besser "
    "positionieren zu können.\r\n\r\n\r\n";
// A single sentence with the same three trailing CRLF breaks as the German text.
inline constexpr const char* CompositionOutlineHintUk =
    "Overlays a frame or lines on the display that help positioning the subject.\r\n\r\n\r\n";

// Three trailing CRLF breaks; neither this text nor its English partner names a colour, so one
// pair fits every filter choice.
inline constexpr const char* FilterHintDe =
    "Bewirkt das gleiche als wenn ein Filter der entsprechenden Farbe vor das Objektiv geschraubt "
    "würde.\r\n\r\n\r\n";
// One sentence, three trailing breaks, matching the German text's ending.
inline constexpr const char* FilterHintUk = "Same effect as putting a filter in front of the lens.\r\n\r\n\r\n";

// Like the filter texts, one sentence followed by three CRLF breaks.
inline constexpr const char* ColorEnhancementHintDe =
    "Der gewählte Farbton wird mit höherer Sättigung aufgenommen.\r\n\r\n\r\n";
inline constexpr const char* ColorEnhancementHintUk = "The chosen color will have a higher saturation.\r\n\r\n\r\n";

// Both portrait refiner texts are one sentence with three trailing CRLF breaks.
inline constexpr const char* PortraitRefinerHintDe = "Verbesserte Reproduktion von Hauttönen.\r\n\r\n\r\n";
inline constexpr const char* PortraitRefinerHintUk = "Enhances skin tone reproduction.\r\n\r\n\r\n";

// The switch-text shape: a first line, one CRLF, the manual pointer line, then two CRLF breaks.
inline constexpr const char* DynamicRangeHintDe =
    "Vergrößert den Dynamikumfang des Bildes.\r\n"
    "Weitere Informationen dazu im Handbuch der Kamera.\r\n\r\n";
// Same shape as the German text: first line, one break, manual pointer, two breaks.
inline constexpr const char* DynamicRangeHintUk =
    "Increases the dynamic range of the picture.\r\n"
    "Find more information on this in the manual of the camera.\r\n\r\n";

// Same two-line shape as the dynamic range texts; only the first line differs.
inline constexpr const char* FlashAssistHintDe =
    "Schaltet den Blitzassistenten ein- oder aus.\r\n"
    "Weitere Informationen dazu im Handbuch der Kamera.\r\n\r\n";
inline constexpr const char* FlashAssistHintUk =
    "Switches the flash-assist mode on or off.\r\n"
    "Find more information on this in the manual of the camera.\r\n\r\n";

// On the high gain rows and on the antishake rows.
inline constexpr const char* HighSensitivityAntishakeHintDe =
    "Schaltet den Modus für hohe Empfindlichkeit / Antiverwacklung ein- oder aus.\r\n"
    "Weitere Informationen dazu im Handbuch der Kamera.\r\n\r\n";
// Same two-line shape and trailing breaks as the German text above.
inline constexpr const char* HighSensitivityAntishakeHintUk =
    "Switches the high sensitivity / antishake mode on or off.\r\n"
    "Find more information on this in the manual of the camera.\r\n\r\n";

// The last switch text, built like the others: first line, manual pointer, two trailing breaks.
inline constexpr const char* AfAssistLightHintDe =
    "Schaltet das Autofokus Hilfslicht ein oder aus.\r\n"
    "Weitere Informationen dazu im Handbuch der Kamera.\r\n\r\n";
inline constexpr const char* AfAssistLightHintUk =
    "Turns autofocus light on or off.\r\n"
    "Find more information on this in the manual of the camera.\r\n\r\n";

}  // namespace lumeno::shared_lists
