#pragma once

#include "benchapp.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEvent>
#include <QObject>
#include <QTimer>
#include <chrono>
#include <functional>

// Marks the end of the first paint of a widget that shows what it waits for:
// the end of the outermost event that painted it (the window's paint with its
// flush), before any other work of the same round of events.
class PaintWatch : public QObject
{
public:
    explicit PaintWatch(std::function<bool()> ready)
        : m_ready(std::move(ready))
    {
        BenchApplication::afterEvent = [this] {
            if (m_seen && !painted) {
                paintedAt = std::chrono::steady_clock::now();
                painted = true;
            }
        };
    }
    ~PaintWatch() override { BenchApplication::afterEvent = nullptr; }

    bool painted = false;
    std::chrono::steady_clock::time_point paintedAt;
    // Paints of the watched widget seen so far.
    int paints = 0;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint) {
            ++paints;
            if (m_ready())
                m_seen = true;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<bool()> m_ready;
    bool m_seen = false;
};

// Runs the event loop until the watched paint has ended; false when none came in time.
inline bool waitFor(const PaintWatch &watch, int timeoutMs = 10000)
{
    QTimer wake; // brings the loop back to check the deadline
    wake.start(50);
    const QDeadlineTimer deadline(timeoutMs);
    while (!watch.painted && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    return watch.painted;
}
