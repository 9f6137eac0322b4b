#pragma once

#include <QString>
#include <QStringList>
#include <QUrl>

class MainWinReportTexts
{
public:
    // Told when the e-mail program could not be reached.
    static QString kMailFailed(const QString &lang);
};

namespace FaultyReport {

// The mail to the maker: subject "Kelvad wrong reference"; the body lists
// the list title, the row title and the faulty references, one a line.
// Every part is percent-encoded.
QUrl mailUrl(const QString &listTitle, const QString &rowTitle, const QStringList &faultyRefs);

} // namespace FaultyReport
