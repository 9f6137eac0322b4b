/*
 * Keeps one help folder per process in file-scope state. path() creates it lazily under root() and
 * caches it, and remove() deletes it. overrideRoot() removes the current folder so that the next
 * path() creates one under the new root.
 */
#include "helpfolder.h"

#include <QDir>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <memory>

namespace HelpFolder {

namespace {

QString overriddenRoot;
std::unique_ptr<QTemporaryDir> folder;

QString root()
{
    // Only a null string means no override; an empty but non-null string still counts as one.
    if (!overriddenRoot.isNull())
        return overriddenRoot;
    const QString runtime = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    return runtime.isEmpty() ? QDir::tempPath() : runtime;
}

} // namespace

QString path()
{
    if (!folder) {
        // A fresh name that nobody could have prepared, created owner-only.
        auto made
            = std::make_unique<QTemporaryDir>(QDir(root()).filePath(QStringLiteral("HelpContainerKelvad-XXXXXX")));
        // Nothing is cached on failure, so a later call tries again.
        if (!made->isValid())
            return QString();
        QFile::setPermissions(made->path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        folder = std::move(made);
    }
    return folder->path();
}

void remove()
{
    // Destroying the QTemporaryDir deletes the directory with its contents.
    folder.reset();
}

void overrideRoot(const QString &root)
{
    remove();
    overriddenRoot = root;
}

} // namespace HelpFolder
