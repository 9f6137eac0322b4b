/*
 * Supplies the texts of the installer download window. The localised getters pass their name,
 * prefixed with "DownloadWindow.", with the English default and the language code to
 * Localization::lookup. The four error texts at the end take no language and always return fixed
 * English.
 */
#include "downloadwindowtexts.h"

#include "text/localization.h"

namespace DownloadWindowTexts {

namespace {

QString ask(const char *name, const QString &englishDefault, const QString &lang)
{
    // The prefix is spelled "DownloadWindow.", unlike the lower-case prefixes of the other text
    // modules; a key is found only under that exact spelling.
    return Localization::lookup(QLatin1String("DownloadWindow.") + QLatin1String(name), englishDefault, lang);
}

} // namespace

QString kDownloadInstaller(const QString &lang)
{
    return ask("kDownloadInstaller", QStringLiteral("Download Installer"), lang);
}

QString kDownloading(const QString &lang)
{
    // The default ends in a blank, so the caller can append a name directly.
    return ask("kDownloading", QStringLiteral("Downloading "), lang);
}

QString kDownProgress(const QString &lang)
{
    return ask("kDownProgress", QStringLiteral("Download Progress:"), lang);
}

QString kWarnInstaller(const QString &lang)
{
    // The two sentences are one key, separated by a line feed inside the text.
    return ask("kWarnInstaller",
        QStringLiteral("By the way, whenever the app is open, NEVER run its installer.\n"
                       "And once the setup-installer has installed the app, you better delete the installer."),
        lang);
}

QString kFileDownloaded(const QString &lang)
{
    return ask(
        "kFileDownloaded", QStringLiteral("The installer has been downloaded and is ready to be installed."), lang);
}

QString kExplFolder(const QString &lang)
{
    return ask("kExplFolder",
        QStringLiteral("Click “Show in Folder” to see the installer in its folder.\n"
                       "Quit the app before you run the installer."),
        lang);
}

QString kShowInFolder(const QString &lang)
{
    return ask("kShowInFolder", QStringLiteral("Show in Folder"), lang);
}

QString notFoundText()
{
    // The four texts from here on bypass the lookup, so every interface language shows the same
    // English.
    return QStringLiteral("Upgrade file not found on the server.");
}

QString httpErrorText()
{
    return QStringLiteral("An HTTP error occurred while retrieving the upgrade file.");
}

QString noFileText()
{
    return QStringLiteral("Downloaded file is nil. Try a different download location.");
}

QString fileMissingText()
{
    return QStringLiteral("Downloaded file doesn't exist. Try a different download location.");
}

} // namespace DownloadWindowTexts
