#include "banglafonts.h"

#include "text/textutil.h"

#include <QFontDatabase>
#include <algorithm>

namespace {

// Known Bangla fonts whose names say neither "Bangla" nor "Bengali", and
// Debian's Bengali fonts. Each adds at most one font: the first installed
// one whose name holds it.
const char *const kNameFragments[] = {
    "Nortavel",
    "Baloo Da",
    "Baloo Da 2",
    "Noto Sans Bengali",
    "Noto Sans Bengali UI",
    "SolaimanLipi",
    "Lohit Bengali",
};

} // namespace

QStringList MainWinFonts::banglaFonts(const QStringList &installed)
{
    QStringList fonts;
    for (const QString &name : installed)
        if (TextUtil::contains(name, QStringLiteral("Bangla")) || TextUtil::contains(name, QStringLiteral("bengali")))
            fonts.append(name);
    for (const char *fragment : kNameFragments) {
        const auto hit = std::find_if(installed.cbegin(), installed.cend(),
            [fragment](const QString &name) { return TextUtil::contains(name, QLatin1String(fragment)); });
        if (hit != installed.cend())
            fonts.append(*hit);
    }
    fonts.sort(Qt::CaseInsensitive);
    for (qsizetype i = fonts.size() - 1; i >= 1; --i)
        if (TextUtil::equals(fonts.at(i), fonts.at(i - 1)))
            fonts.removeAt(i);
    return fonts;
}

QStringList MainWinFonts::returnHindoFonts()
{
    return banglaFonts(QFontDatabase::families());
}
