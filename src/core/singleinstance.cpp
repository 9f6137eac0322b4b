#include "singleinstance.h"

#include <QDir>
#include <QFile>
#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace {

// Whether a running process holds the kernel lock on the file. Every holder
// keeps it for as long as it runs, and the kernel drops it when the holder
// ends, however it ends; the file's text (process, host) proves nothing.
bool heldByRunningProcess(const QString &path)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    const bool held = ::flock(fd, LOCK_SH | LOCK_NB) != 0 && errno == EWOULDBLOCK;
    ::close(fd);
    return held;
}

QString lockError(const QLockFile &lock, const QString &path)
{
    switch (lock.error()) {
    case QLockFile::PermissionError:
        return QStringLiteral("The lock file %1 cannot be created: permission denied.").arg(path);
    case QLockFile::LockFailedError:
        return QStringLiteral("The lock file %1 is in the way and cannot be replaced.").arg(path);
    default:
        return QStringLiteral("The lock file %1 cannot be created.").arg(path);
    }
}

} // namespace

SingleInstance::Outcome SingleInstance::tryAcquire(const QString &folder, const QString &name)
{
    release();
    m_problem.clear();
    if (!QDir().mkpath(folder)) {
        m_problem = QStringLiteral("The folder %1 for the lock file cannot be created.").arg(folder);
        return Outcome::Failed;
    }
    const QString path = QDir(folder).filePath(name + QStringLiteral(".lock"));
    auto lock = std::make_unique<QLockFile>(path);
    // Held for the whole run, so age alone never makes it stale.
    lock->setStaleLockTime(0);
    bool locked = lock->tryLock(0);
    if (!locked && lock->error() == QLockFile::LockFailedError) {
        if (heldByRunningProcess(path))
            return Outcome::HeldByInstance;
        // Nobody holds it: a lock left behind, whatever it says.
        lock->removeStaleLockFile();
        locked = lock->tryLock(0);
        if (!locked && heldByRunningProcess(path))
            return Outcome::HeldByInstance; // another copy started just now
    }
    if (!locked) {
        m_problem = lockError(*lock, path);
        return Outcome::Failed;
    }
    m_lock = std::move(lock);
    return Outcome::Acquired;
}

void SingleInstance::release()
{
    m_lock.reset();
}
