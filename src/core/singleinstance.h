#pragma once

#include <QLockFile>
#include <QString>
#include <memory>

// Keeps a second copy of the program from running: a lock file in the
// user's runtime folder, held for the whole run. Only a running copy that
// holds the lock keeps another start out; a lock file that nobody holds (left
// by a program that died, empty, garbled or written on another machine) is
// taken over.
class SingleInstance
{
public:
    enum class Outcome
    {
        Acquired,
        HeldByInstance, // another running copy holds the lock
        Failed // the lock cannot be taken; problem() says why
    };

    // Tries the lock once, without waiting.
    Outcome tryAcquire(const QString &folder, const QString &name);
    void release();
    bool held() const { return m_lock != nullptr; }
    // Why the last try failed, for the user; empty otherwise.
    QString problem() const { return m_problem; }

private:
    std::unique_ptr<QLockFile> m_lock;
    QString m_problem;
};
