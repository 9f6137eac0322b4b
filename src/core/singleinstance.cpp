#include "singleinstance.h"

#include <QDir>

bool SingleInstance::tryAcquire(const QString &folder, const QString &name)
{
    release();
    QDir().mkpath(folder);
    auto lock = std::make_unique<QLockFile>(QDir(folder).filePath(name + QStringLiteral(".lock")));
    // Held for the whole run, so age alone never makes it stale; only a lock
    // whose process is gone is.
    lock->setStaleLockTime(0);
    if (!lock->tryLock(0))
        return false;
    m_lock = std::move(lock);
    return true;
}

void SingleInstance::release()
{
    m_lock.reset();
}
