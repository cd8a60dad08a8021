// File dialog filters are given Windows style ("description|pattern|description|pattern",
// several patterns joined by ";"); Qt wants "description (pattern pattern)". Names
// are matched without regard to case, as Windows did, so "*.jpe" also lists ".JPE".
#pragma once

#include <QString>
#include <QStringList>

namespace lumeno {

// "*.jpe" -> "*.[jJ][pP][eE]": the same pattern, matching letters in either case.
QString CaseInsensitivePattern(const QString& pattern);

// One Qt name filter per description/pattern pair; empty for an empty filter.
QStringList QtNameFilters(const QString& windowsFilter);

}  // namespace lumeno
