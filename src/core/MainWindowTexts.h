// Texts of the main window that depend on the language: the hover help of the info
// box, the instruction texts it hands to the module windows, and its English captions.
#pragma once

#include <span>
#include <string_view>

#include "core/Language.h"

namespace lumeno {

// Items of the main window that show a help text in LblInfo when the mouse moves over them.
enum class HelpItem { FrmSelectCam, BtnGripModul, btnAlbum, BtnHarmonize, BtnQuit };

// The help text of `item`; empty for a language other than "de" and "uk".
std::string_view HelpText(HelpItem item, std::string_view languageCode);

// Instruction texts that the main window puts into the info label of the scene
// editor (frmGrip) and of the transfer window (frmHarmonizer) before showing them.
std::string_view GripInstructionText(std::string_view languageCode);
std::string_view HarmonizerInstructionText(std::string_view languageCode);

// The main window's English captions, in the order they are set.
std::span<const CaptionText> MainWindowEnglishCaptions();

}  // namespace lumeno
