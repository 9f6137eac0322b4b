#pragma once

#include <QString>

// Whole HTML pages kept as data files, one per language: "<name>_en.html",
// "<name>_it.html" and "<name>_bn.html" under a resource folder.
namespace PageTexts {

// The page in lang ("" = the interface language, "bn", "it"), the English
// one when lang has none, empty when there is no page at all.
QString page(const QString &folder, const QString &name, const QString &lang);

// Reads the pages of folder from path instead of the resources (tests); a
// null string goes back to the resources.
void overrideFolder(const QString &folder, const QString &path);

} // namespace PageTexts
