#pragma once

#include <QDateTime>

// The one source of "now". Logic never reads the wall clock itself: it gets a
// Clock, reads it once per decision and passes the moment down.
class Clock
{
public:
    virtual ~Clock() = default;
    virtual QDateTime now() const = 0;

    // The program's clock: the system clock unless a test installed another.
    static const Clock &instance();
    // Installs a clock for the whole program (tests); nullptr restores the system clock.
    static void install(const Clock *clock);
};

class SystemClock final : public Clock
{
public:
    QDateTime now() const override;
};

class FixedClock final : public Clock
{
public:
    explicit FixedClock(const QDateTime &moment = {})
        : m_now(moment)
    { }
    QDateTime now() const override { return m_now; }
    void setNow(const QDateTime &moment) { m_now = moment; }

private:
    QDateTime m_now;
};

// Installs a clock while in scope; the previous one comes back afterwards.
class ScopedClock
{
public:
    explicit ScopedClock(const Clock &clock);
    ~ScopedClock();
    ScopedClock(const ScopedClock &) = delete;
    ScopedClock &operator=(const ScopedClock &) = delete;

private:
    const Clock *m_previous;
};
