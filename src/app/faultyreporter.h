#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <optional>

class QWidget;

// Offers to mail the references of a row that the Bible text lacks. The
// dialog opens after the selection handler has returned, once for each
// selection of such a row, and never while another is open.
class FaultyReporter : public QObject
{
    Q_OBJECT

public:
    explicit FaultyReporter(QWidget *window);

    // Called at the end of a row's Bible-text stages; nothing for no references.
    void report(const QString &listTitle, const QString &rowTitle, const QStringList &faultyRefs);

    // The window is closing: what waits is dropped and nothing opens any more.
    void stop();

    static QString emailCaption() { return QStringLiteral("email"); }

private:
    struct Report
    {
        QString listTitle;
        QString rowTitle;
        QStringList faultyRefs;
        QString key;
    };

    void showPending();
    void mail(const Report &report);
    void scheduleShow();

    QWidget *m_window;
    std::optional<Report> m_pending;
    QString m_lastKey; // the selection last reported
    bool m_showing = false;
    bool m_scheduled = false;
    bool m_stopped = false;
};
