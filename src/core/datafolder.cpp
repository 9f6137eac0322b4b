/*
 * Picks the source tree's data folder when the cleaned program folder is the build folder or lies
 * below it, and the installed folder otherwise.
 */
#include "datafolder.h"

#include <QDir>

QString dataFolder(const QString &programDir)
{
    const QString buildDir = QDir::cleanPath(QStringLiteral(KELVAD_BUILD_DIR));
    const QString dir = QDir::cleanPath(programDir);
    if (dir == buildDir || dir.startsWith(buildDir + u'/'))
        return QStringLiteral(KELVAD_SOURCE_DATA_DIR);
    return QStringLiteral(KELVAD_INSTALL_DATA_DIR);
}
