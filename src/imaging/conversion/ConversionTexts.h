// Texts of the conversion window that depend on the language: prompts, status and
// counter, warnings, hover help and its English captions.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/Language.h"
#include "imaging/conversion/ConversionRun.h"

namespace lumeno {

// Controls of the conversion window that show a help text in LblInfo under the mouse.
enum class AlbumHelpItem { frmSourceDir, frmTargetDir, txtFileName, sldJpegQual, LblResize };

// Every function gives an empty text for a language other than "de" and "uk".
std::string_view AlbumHelpText(AlbumHelpItem item, std::string_view languageCode);
std::string_view SourceFolderPrompt(std::string_view languageCode);
std::string_view TargetFolderPrompt(std::string_view languageCode);
std::string_view OverwriteWarning(std::string_view languageCode);
std::string_view FourDigitsWarning(std::string_view languageCode);
// "Status: " + count + " Dateien gefunden" / " files found".
std::string FoundFilesText(int count, std::string_view languageCode);
// Why a run skipped pictures: it could not convert them, or they have more pixels than
// a picture may have.
enum class SkipReason { Failed, TooLarge };
// The pictures a run skipped for `reason` (file names, the first few of them listed);
// empty when there are none.
std::string FailedPicturesText(std::span<const std::string> names, std::string_view languageCode,
                               SkipReason reason = SkipReason::Failed);
// The target folder refused `count` converted pictures; empty when there are none.
std::string TargetNotWritableText(const std::string& folder, int count, std::string_view languageCode);
// What went wrong in a run, for the info label after it: the target folder that could
// not be written, then the pictures that could not be read or converted, then those too large.
std::string ConversionProblemsText(const ConversionRun::Result& result, std::string_view languageCode);

// " 1 / 3": picture number and count, each with its leading blank.
std::string CounterText(int number, int count);

// The conversion window's English captions, in the order they are set.
std::span<const CaptionText> AlbumEnglishCaptions();

}  // namespace lumeno
