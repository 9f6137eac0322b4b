#pragma once

#include <QLockFile>
#include <QString>
#include <memory>

// Keeps a second copy of the program from running: a lock file in the
// user's runtime folder, held for the whole run. A lock left behind by a
// program that died is taken over.
class SingleInstance
{
public:
    // Tries the lock once, without waiting. False: another instance holds it.
    bool tryAcquire(const QString &folder, const QString &name);
    void release();
    bool held() const { return m_lock != nullptr; }

private:
    std::unique_ptr<QLockFile> m_lock;
};
