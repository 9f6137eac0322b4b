#pragma once

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEvent>
#include <QObject>
#include <QTimer>
#include <functional>

// Marks the first paint of a widget that shows what it waits for.
class PaintWatch : public QObject
{
public:
    explicit PaintWatch(std::function<bool()> ready)
        : m_ready(std::move(ready))
    { }
    bool painted = false;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // The paint itself runs after the filter, within the same round of events.
        if (event->type() == QEvent::Paint && m_ready())
            painted = true;
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<bool()> m_ready;
};

// Runs the event loop until the watched paint; false when none came in time.
// One round of events at a time, so that the wait ends with the paint's round
// and not with the idle work queued after it.
inline bool waitFor(const PaintWatch &watch, int timeoutMs = 10000)
{
    QTimer wake; // brings the loop back to check the deadline
    wake.start(50);
    const QDeadlineTimer deadline(timeoutMs);
    while (!watch.painted && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    return watch.painted;
}
