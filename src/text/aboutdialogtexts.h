#pragma once

#include <QString>

// Localised constants of the About box. Getters take a language code
// ("" = the interface language, "bn", "it").
namespace AboutDialogTexts {

// "Version " in front of the version number.
QString kvVersion(const QString &lang);

} // namespace AboutDialogTexts
