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
    if (faultyRefs.isEmpty())
        return;
    const QChar separator(0x1F);
    Report next { listTitle, rowTitle, faultyRefs,
        listTitle + separator + rowTitle + separator + faultyRefs.join(separator) };
    if (m_reported.contains(next.key))
        return;
    m_pending = std::move(next);
    scheduleShow();
}

void FaultyReporter::scheduleShow()
{
    if (m_showing || m_scheduled)
        return;
    m_scheduled = true;
    QMetaObject::invokeMethod(this, &FaultyReporter::showPending, Qt::QueuedConnection);
}

void FaultyReporter::showPending()
{
    m_scheduled = false;
    if (!m_pending || m_showing)
        return;
    const Report shown = *m_pending;
    m_pending.reset();
    if (m_reported.contains(shown.key))
        return;
    m_reported.insert(shown.key);

    const QString lang = Module1::banglaMode() ? QStringLiteral("bn") : QString();
    auto *box = new QMessageBox(m_window);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setIcon(QMessageBox::Warning);
    box->setText(MainWinTexts::kErrorMsg(lang));
    box->setInformativeText(MainWinTexts::kErrorExpl(lang));
    QPushButton *email = box->addButton(emailCaption(), QMessageBox::AcceptRole);
    box->addButton(Module1::kCancel(QString()), QMessageBox::RejectRole);
    box->setDefaultButton(email);
    box->setWindowModality(m_window ? Qt::WindowModal : Qt::ApplicationModal);

    m_showing = true;
    connect(box, &QMessageBox::finished, this, [this, box, email, shown] {
        m_showing = false;
        if (box->clickedButton() == email)
            mail(shown);
        if (m_pending)
            scheduleShow();
    });
    box->open();
}

void FaultyReporter::mail(const Report &report)
{
    const QUrl url = FaultyReport::mailUrl(report.listTitle, report.rowTitle, report.faultyRefs);
    if (QDesktopServices::openUrl(url))
        return;
    const QString lang = Module1::banglaMode() ? QStringLiteral("bn") : QString();
    auto *failed = new QMessageBox(
        QMessageBox::Warning, QString(), MainWinReportTexts::kMailFailed(lang), QMessageBox::Ok, m_window);
    failed->setAttribute(Qt::WA_DeleteOnClose);
    failed->open();
}
