#pragma once

#include <QString>

// Localised constants of the help window. Getters take a language code
// ("" = the interface language, "bn", "it").
namespace HelpWinTexts {

// The user guide, a whole HTML page.
QString helpTxt(const QString &lang);
// Shown in place of a page that could not be written; "%1" is the reason.
QString kNoPage(const QString &lang);

} // namespace HelpWinTexts
