/*
 * Builds the preferences folder and settings file paths under the configuration folder, either the
 * system's or one set by overrideConfigRoot. Nothing is created here.
 */
#include "userfolders.h"

#include <QDir>
#include <QStandardPaths>

namespace UserFolders {

namespace {

QString overriddenRoot;

QString configRoot()
{
    // Null, not empty, means no override.
    if (!overriddenRoot.isNull())
        return overriddenRoot;
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
}

} // namespace

QString preferencesFolder()
{
    return QDir(configRoot()).filePath(QStringLiteral("Tamberlo"));
}

QString settingsFilePath()
{
    return QDir(preferencesFolder()).filePath(QStringLiteral("TB Settings"));
}

void overrideConfigRoot(const QString &root)
{
    overriddenRoot = root;
}

} // namespace UserFolders
