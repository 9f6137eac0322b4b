#pragma once

#include <QString>

// Looks up localised constants. A constant is named "Owner.kName" and has an
// English default built into the program; the Italian and Bangla values are
// localisation data. Nothing is cached: every use asks again.
namespace Localization {

// The value of key in lang ("" = the current interface language, "bn", "it"),
// or englishDefault when the localisation data holds none.
QString lookup(const QString &key, const QString &englishDefault, const QString &lang);

// The current interface language as a code: "" (English), "it" or "bn".
// Taken from the system's locale unless overridden.
QString interfaceLanguage();
// Overrides the system's language (tests); a null string goes back to the system's.
void overrideInterfaceLanguage(const QString &code);

} // namespace Localization
