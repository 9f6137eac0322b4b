/*
 * Gives the documents window its texts. The topic prompt and the missing-document message come
 * from Localization, with built-in English defaults. The three HTML documents are pages of the
 * "docs" set fetched through PageTexts, each under its own page name, in lang.
 */
#include "kelvaddocwintexts.h"

#include "text/localization.h"
#include "text/pagetexts.h"

namespace KelvadDocWinTexts {

QString kSelTopic(const QString &lang)
{
    return Localization::lookup(QStringLiteral("kelvadDocWin.kSelTopic"), QStringLiteral("Select a topic:"), lang);
}

QString canonsHtml(const QString &lang)
{
    return PageTexts::page(QStringLiteral("docs"), QStringLiteral("canons"), lang);
}

QString normsHtml(const QString &lang)
{
    return PageTexts::page(QStringLiteral("docs"), QStringLiteral("norms"), lang);
}

QString lectIntroHtml(const QString &lang)
{
    return PageTexts::page(QStringLiteral("docs"), QStringLiteral("lectintro"), lang);
}

QString kNoDocument(const QString &lang)
{
    return Localization::lookup(QStringLiteral("kelvadDocWin.kNoDocument"),
        QStringLiteral("This document is missing from the program's files."), lang);
}

} // namespace KelvadDocWinTexts
