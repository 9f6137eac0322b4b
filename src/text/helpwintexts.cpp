/*
 * Gives the help window its two texts: the whole guide page through PageTexts and the no-page
 * message through Localization, each in lang.
 */
#include "helpwintexts.h"

#include "text/localization.h"
#include "text/pagetexts.h"

namespace HelpWinTexts {

QString helpTxt(const QString &lang)
{
    return PageTexts::page(QStringLiteral("help"), QStringLiteral("help"), lang);
}

QString kNoPage(const QString &lang)
{
    return Localization::lookup(QStringLiteral("helpWin.kNoPage"),
        QStringLiteral("This page could not be shown: it could not be written to the folder of the help pages (%1)."),
        lang);
}

} // namespace HelpWinTexts
