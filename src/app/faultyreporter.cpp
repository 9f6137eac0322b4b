/*
 * Turns reports of missing Bible references into at most one warning dialog at a time. report
 * drops a repeat of the last report and keeps only the newest one in m_pending. scheduleShow
 * queues showPending through the event loop, and the dialog's finished handler queues it again
 * while a newer report waits. After stop, no report is taken and no new dialog opens.
 */
#include "faultyreporter.h"

#include "core/module1options.h"
#include "detail/faultyreport.h"
#include "text/mainwintexts.h"
#include "text/module1texts.h"

#include <QDesktopServices>
#include <QMessageBox>
#include <QPushButton>

FaultyReporter::FaultyReporter(QWidget *window)
    : QObject(nullptr)
    , m_window(window)
{ }

void FaultyReporter::report(const QString &listTitle, const QString &rowTitle, const QStringList &faultyRefs)
{
    if (m_stopped)
        return;
    // An empty list clears the last key, so the same row is reported again when it next comes with
    // faults.
    if (faultyRefs.isEmpty()) {
        m_lastKey.clear();
        return;
    }
    // The control character keeps the parts apart in the key: list "A" with row "B C" and list "A
    // B" with row "C" give different keys.
    const QChar separator(0x1F);
    Report next { listTitle, rowTitle, faultyRefs,
        listTitle + separator + rowTitle + separator + faultyRefs.join(separator) };
    // The same row built again without another row in between (a timer, a
    // rebuild of the list) is still the one selection already reported.
    if (next.key == m_lastKey)
        return;
    m_lastKey = next.key;
    m_pending = std::move(next);
    scheduleShow();
}

void FaultyReporter::scheduleShow()
{
    if (m_showing || m_scheduled)
        return;
    // m_scheduled keeps a burst of reports to one queued call, which shows whichever report is
    // newest when it runs.
    m_scheduled = true;
    QMetaObject::invokeMethod(this, &FaultyReporter::showPending, Qt::QueuedConnection);
}

void FaultyReporter::stop()
{
    m_stopped = true;
    m_pending.reset();
}

void FaultyReporter::showPending()
{
    m_scheduled = false;
    if (!m_pending || m_showing || m_stopped)
        return;
    // Copied out before the reset, because the finished handler still needs it once m_pending may
    // hold another report.
    const Report shown = *m_pending;
    m_pending.reset();

    const QString lang = Module1::options.lang();
    auto *box = new QMessageBox(m_window);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setIcon(QMessageBox::Warning);
    box->setText(MainWinTexts::kErrorMsg(lang));
    box->setInformativeText(MainWinTexts::kErrorExpl(lang));
    QPushButton *email = box->addButton(emailCaption(), QMessageBox::AcceptRole);
    box->addButton(Module1::kCancel(QString()), QMessageBox::RejectRole);
    box->setDefaultButton(email);
    // The box is window-modal over the main window when there is one, otherwise application-modal;
    // open() returns at once, and the box deletes itself on close.
    box->setWindowModality(m_window ? Qt::WindowModal : Qt::ApplicationModal);

    m_showing = true;
    connect(box, &QMessageBox::finished, this, [this, box, email, shown] {
        m_showing = false;
        if (box->clickedButton() == email)
            mail(shown);
        // A report that arrived while this box was open is shown next, after this one has closed.
        if (m_pending)
            scheduleShow();
    });
    box->open();
}

void FaultyReporter::mail(const Report &report)
{
    const QUrl url = FaultyReport::mailUrl(report.listTitle, report.rowTitle, report.faultyRefs);
    // A mail link that cannot be opened gets its own warning, unless stop has been called.
    if (QDesktopServices::openUrl(url) || m_stopped)
        return;
    const QString lang = Module1::options.lang();
    auto *failed = new QMessageBox(
        QMessageBox::Warning, QString(), MainWinReportTexts::kMailFailed(lang), QMessageBox::Ok, m_window);
    failed->setAttribute(Qt::WA_DeleteOnClose);
    failed->open();
}
