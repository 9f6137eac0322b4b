#pragma once

#include <QObject>
#include <QSet>
#include <QString>
#include <QStringList>
#include <optional>

class QWidget;

// Offers to mail the references of a row that the Bible text lacks. The
// dialog opens after the selection handler has returned, once for each list
// title, row title and set of references, and never while another is open.
class FaultyReporter : public QObject
{
    Q_OBJECT

public:
    explicit FaultyReporter(QWidget *window);

    // Called at the end of a row's Bible-text stages; nothing for no references.
    void report(const QString &listTitle, const QString &rowTitle, const QStringList &faultyRefs);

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
    QSet<QString> m_reported;
    bool m_showing = false;
    bool m_scheduled = false;
};
