#pragma once

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEvent>
#include <QObject>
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
inline bool waitFor(const PaintWatch &watch, int timeoutMs = 10000)
{
    const QDeadlineTimer deadline(timeoutMs);
    while (!watch.painted && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    return watch.painted;
}
