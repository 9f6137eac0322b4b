#pragma once

#include <QString>
#include <optional>

// The rules for the HTML pages that the help and documents windows write
// into the help folder and show from there.
namespace HelpPage {

// name, with "BN_" in front in Bangla mode.
QString fileName(const QString &name, bool bangla);

// CR LF line ends, and the viewer's document-mode tag in front of the first
// "<style>" (a text without one gets no tag).
QString prepared(const QString &html);

// The guide names menus and the clock settings in the wording of the system
// it was first written for; this puts in the wording of this program's menus.
QString rewriteWording(const QString &html);

// The anchor the help opens at for a page: 0 none (empty), 1 "ascension",
// 2 "memorials", 3 "office", 4 "table"; no value for any other page.
std::optional<QString> anchorOf(int page);

// Writes text as UTF-8 to path unless a file is there already. Empty when
// the file is there afterwards, else what went wrong.
QString writeOnce(const QString &path, const QString &text);

// Puts the picture the pages show beside them, unless one is there.
void copyPicture(const QString &folder);

} // namespace HelpPage
