#pragma once

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEvent>
#include <QObject>
#include <QTimer>
#include <chrono>
#include <functional>

// Marks the end of the first paint of a widget that shows what it waits for.
class PaintWatch : public QObject
{
public:
    explicit PaintWatch(std::function<bool()> ready)
        : m_ready(std::move(ready))
    { }
    bool painted = false;
    // When the round of events that painted the widget ended.
    std::chrono::steady_clock::time_point paintedAt;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // The paint runs after the filter. A marker posted now comes right
        // after the paint's round, before idle work queued during the paint.
        if (event->type() == QEvent::Paint && !m_posted && m_ready()) {
            m_posted = true;
            QCoreApplication::postEvent(this, new QEvent(QEvent::User), Qt::HighEventPriority);
        }
        return QObject::eventFilter(watched, event);
    }

    bool event(QEvent *event) override
    {
        if (event->type() != QEvent::User)
            return QObject::event(event);
        paintedAt = std::chrono::steady_clock::now();
        painted = true;
        return true;
    }

private:
    std::function<bool()> m_ready;
    bool m_posted = false;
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
