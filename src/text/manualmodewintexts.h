#pragma once

#include <QString>

// The localised constants of the Manual Mode window. Each takes a language
// code: "" for the interface language, "bn" or "it".
class ManualModeWinTexts
{
public:
    // The prompt row of the list pickers.
    static QString kSelect(const QString &lang);
    // The hint over the Office page's year menu.
    static QString kOfficeReadings(const QString &lang);
};
