#pragma once

#include <QString>

// The notices of the main window's notice lines that have a counterpart in
// the other interface language, for a switch of language that keeps them.
namespace Module1 {

// A Mass notice's counterpart in the other language; empty when it has none.
QString returnLabel2(const QString &s);
// The same for an Office notice.
QString returnLabel2bis(const QString &s);
// The click-reset notice in the other language; any other text unchanged.
QString translateClickReset(const QString &s);

} // namespace Module1
