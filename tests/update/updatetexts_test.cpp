/*
 * Checks that every update text exists in the Italian and Bengali tables and keeps the shape of
 * its English form. Each entry pairs a lookup key with the getter that gives the text for a
 * language code; the test calls each getter with an empty code for the English text and compares
 * it with every language's result.
 */
#include "text/localization.h"
#include "update/downloadwindowtexts.h"
#include "update/webconnectiontexts.h"

#include <gtest/gtest.h>

namespace {

struct Constant
{
    const char *key;
    QString (*getter)(const QString &);
};

// Each key must be the one the getter looks up, because the test expects the lookup and the getter
// to give the same text.
const Constant kConstants[] = {
    { "WebConnection.kLastUpdate", WebConnection::kLastUpdate },
    { "WebConnection.kLastUpdateExpl", WebConnection::kLastUpdateExpl },
    { "WebConnection.kNewUpdate", WebConnection::kNewUpdate },
    { "WebConnection.kNewUpdateExpl", WebConnection::kNewUpdateExpl },
    { "WebConnection.kUpdate", WebConnection::kUpdate },
    { "DownloadWindow.kDownloadInstaller", DownloadWindowTexts::kDownloadInstaller },
    { "DownloadWindow.kDownloading", DownloadWindowTexts::kDownloading },
    { "DownloadWindow.kDownProgress", DownloadWindowTexts::kDownProgress },
    { "DownloadWindow.kWarnInstaller", DownloadWindowTexts::kWarnInstaller },
    { "DownloadWindow.kFileDownloaded", DownloadWindowTexts::kFileDownloaded },
    { "DownloadWindow.kExplFolder", DownloadWindowTexts::kExplFolder },
    { "DownloadWindow.kShowInFolder", DownloadWindowTexts::kShowInFolder },
};

} // namespace

// Each language has every text, with the English text's trailing blank and
// number of lines, since captions are joined to them.
TEST(UpdateTexts, EveryLanguageHasEveryTextInItsShape)
{
    // A control character that no real text contains, so getting it back means the key is absent
    // for that language.
    const QString missing = QStringLiteral("\u0001");
    for (const Constant &c : kConstants) {
        const QString english = c.getter(QString());
        for (const QString lang : { "it", "bn" }) {
            const QString value = Localization::lookup(QLatin1String(c.key), missing, lang);
            ASSERT_NE(value, missing) << c.key << " " << lang.toStdString();
            EXPECT_EQ(value, c.getter(lang));
            // A value equal to the English text counts as untranslated.
            EXPECT_NE(value, english) << c.key;
            EXPECT_EQ(value.endsWith(u' '), english.endsWith(u' ')) << c.key << " " << lang.toStdString();
            EXPECT_EQ(value.count(u'\n'), english.count(u'\n')) << c.key << " " << lang.toStdString();
        }
    }
}
