/*
 * Builds the failure text and the mailto link used to report wrong references to the maker.
 */
#include "faultyreport.h"

#include "core/makersite.h"
#include "text/localization.h"

QString MainWinReportTexts::kMailFailed(const QString &lang)
{
    return Localization::lookup(QStringLiteral("mainWin.kMailFailed"),
        QStringLiteral("The e-mail program could not be opened. Please write to %1."), lang)
        .arg(Module1::reportAddress);
}

QUrl FaultyReport::mailUrl(const QString &listTitle, const QString &rowTitle, const QStringList &faultyRefs)
{
    // A mail body breaks its lines with CR LF.
    const QString lineEnd = QStringLiteral("\r\n");
    const QString body = listTitle + lineEnd + rowTitle + lineEnd + faultyRefs.join(lineEnd);
    // The query is percent-encoded here and set in StrictMode, so QUrl keeps it as given rather
    // than encoding it again. For example, each CR LF in the body becomes %0D%0A.
    const QByteArray query = "subject=" + QUrl::toPercentEncoding(QStringLiteral("Kelvad wrong reference"))
        + "&body=" + QUrl::toPercentEncoding(body);
    QUrl url;
    url.setScheme(QStringLiteral("mailto"));
    url.setPath(Module1::reportAddress);
    url.setQuery(QString::fromLatin1(query), QUrl::StrictMode);
    return url;
}
