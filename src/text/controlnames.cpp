/*
 * Gives the accessible names of picture controls, each looked up under "controlNames." plus its
 * own name with an English default. It also builds the colour chip's name from the colour names
 * and the templates.
 */
#include "controlnames.h"

#include "detail/liturgicalcolours.h"
#include "text/localization.h"

#include <QStringList>

namespace ControlNames {

namespace {

QString ask(const char *name, const QString &englishDefault, const QString &lang)
{
    return Localization::lookup(QLatin1String("controlNames.") + QLatin1String(name), englishDefault, lang);
}

} // namespace

QString kBookPicture(const QString &lang)
{
    return ask("kBookPicture", QStringLiteral("The Bangla Bible (web page)"), lang);
}

QString kAppsPicture(const QString &lang)
{
    return ask("kAppsPicture", QStringLiteral("More apps (web page)"), lang);
}

QString kColourChip(const QString &lang)
{
    return ask("kColourChip", QStringLiteral("Liturgical colour: %1"), lang);
}

QString kColours(const QString &lang)
{
    return ask("kColours", QStringLiteral("violet*rose*black*white*red*green"), lang);
}

QString kColourPair(const QString &lang)
{
    return ask("kColourPair", QStringLiteral("%1 and %2"), lang);
}

QString colourChip(qint64 style, QRgb colour, const QString &lang)
{
    using namespace LiturgicalColours;
    const QStringList names = kColours(lang).split(u'*');
    // Two-colour chips pair violet (name 0) with rose (name 1) for style 1 or with black (name 2)
    // for style 2, for example "Liturgical colour: violet and black".
    if (style == 1 || style == 2)
        return kColourChip(lang).arg(kColourPair(lang).arg(names.value(0), names.value(style == 1 ? 1 : 2)));
    const QRgb colours[] = { violet, rose, black, white, red, ordinaryTime };
    for (int i = 0; i < 6; ++i)
        if ((colour & RGB_MASK) == colours[i])
            return kColourChip(lang).arg(names.value(i));
    // For a colour that matches none of them, the template is cut before its ":", which gives
    // "Liturgical colour" in English.
    return kColourChip(lang).section(u':', 0, 0);
}

} // namespace ControlNames
