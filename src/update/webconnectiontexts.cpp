/*
 * Supplies the update check's texts: each localised one is looked up by its name under the
 * "WebConnection." prefix with an English default, and the broken-page message is fixed English.
 */
#include "webconnectiontexts.h"

#include "core/makersite.h"
#include "text/localization.h"

namespace WebConnection {

namespace {

QString ask(const char *name, const QString &englishDefault, const QString &lang)
{
    // E.g. ask("kUpdate", ...) looks up the key "WebConnection.kUpdate" and hands lookup the
    // English default and lang.
    return Localization::lookup(QLatin1String("WebConnection.") + QLatin1String(name), englishDefault, lang);
}

} // namespace

QString kLastUpdate(const QString &lang)
{
    return ask("kLastUpdate", QStringLiteral("The app is up to date."), lang);
}

QString kLastUpdateExpl(const QString &lang)
{
    return ask("kLastUpdateExpl", QStringLiteral("Doesn't appear to be any updates available at this moment."), lang);
}

QString kNewUpdate(const QString &lang)
{
    return ask("kNewUpdate", QStringLiteral("A new version of the app is available. "), lang);
}

QString kNewUpdateExpl(const QString &lang)
{
    return ask("kNewUpdateExpl", QStringLiteral("Click ‘Update’ to download and install the new version."), lang);
}

QString kUpdate(const QString &lang)
{
    return ask("kUpdate", QStringLiteral("Update"), lang);
}

QString brokenPageText()
{
    // %1 is filled with the report address from Module1.
    return QStringLiteral("Sorry, something went wrong.\nPlease tell developer (%1) that WebConnection got error 101.")
        .arg(Module1::reportAddress);
}

} // namespace WebConnection
