/*
 * Turns Windows-style filter strings into Qt name filters, making each letter match either case
 * through bracket lists. Letters already inside a bracket list gain their other case without a new
 * pair of brackets, e.g. "[ab]" becomes "[aAbB]".
 */
#include "platform/FileFilter.h"

namespace lumeno {

QString CaseInsensitivePattern(const QString& pattern) {
    QString out;
    bool inList = false;
    for (const QChar c : pattern) {
        const QChar lower = c.toLower(), upper = c.toUpper();
        if (c == '[')
            inList = true;
        else if (c == ']')
            inList = false;
        // Characters without case, including "[" and "]" themselves, are copied unchanged.
        if (lower == upper)
            out += c;
        else if (inList)
            out += QString(lower) + upper;
        else
            out += QString('[') + lower + upper + ']';
    }
    return out;
}

QStringList QtNameFilters(const QString& windowsFilter) {
    const QStringList parts = windowsFilter.split('|');
    QStringList filters;
    // A trailing description without a pattern is dropped; "Images|*.jpg;*.JPE" gives "Images
    // (*.[jJ][pP][gG] *.[jJ][pP][eE])".
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        QStringList patterns;
        for (const QString& p : parts[i + 1].split(';', Qt::SkipEmptyParts))
            patterns << CaseInsensitivePattern(p.trimmed());
        filters << parts[i] + " (" + patterns.join(' ') + ")";
    }
    return filters;
}

}  // namespace lumeno
