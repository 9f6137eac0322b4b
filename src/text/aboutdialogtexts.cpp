/*
 * Looks up the About box's localised "Version " label, with the English text as the fallback.
 */
#include "aboutdialogtexts.h"

#include "text/localization.h"

namespace AboutDialogTexts {

QString kvVersion(const QString &lang)
{
    return Localization::lookup(QStringLiteral("aboutDialog.kvVersion"), QStringLiteral("Version "), lang);
}

} // namespace AboutDialogTexts
