/*
 * Keeps the installed clock in one file-level pointer, which instance() reads and falls back to a
 * function-local SystemClock while it is null; ScopedClock saves that pointer and puts it back, so
 * nested scopes unwind in reverse order.
 */
#include "clock.h"

namespace {
const Clock *installedClock = nullptr;
}

QDateTime SystemClock::now() const
{
    return QDateTime::currentDateTime();
}

const Clock &Clock::instance()
{
    static const SystemClock systemClock;
    return installedClock ? *installedClock : systemClock;
}

void Clock::install(const Clock *clock)
{
    installedClock = clock;
}

ScopedClock::ScopedClock(const Clock &clock)
    : m_previous(installedClock)
{
    installedClock = &clock;
}

ScopedClock::~ScopedClock()
{
    installedClock = m_previous;
}
