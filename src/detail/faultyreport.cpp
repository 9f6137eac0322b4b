#include "faultyreport.h"

#include "app/makersite.h"
#include "app/module1options.h"
#include "text/localization.h"
#include "text/mainwintexts.h"
#include "text/module1texts.h"

#include <QDesktopServices>
#include <QMessageBox>
#include <QPushButton>

QString MainWinReportTexts::kMailFailed(const QString &lang)
{
    return Localization::lookup(QStringLiteral("mainWin.kMailFailed"),
        QStringLiteral("The e-mail program could not be opened. Please write to %1."), lang)
        .arg(Module1::reportAddress);
}

QString MainWinReportTexts::kLinkFailed(const QString &lang)
{
    return Localization::lookup(QStringLiteral("mainWin.kLinkFailed"),
        QStringLiteral("The web browser could not be opened. Please visit %1."), lang);
}

QUrl FaultyReport::mailUrl(const QString &listTitle, const QString &rowTitle, const QStringList &faultyRefs)
{
    // A mail body breaks its lines with CR LF.
    const QString lineEnd = QStringLiteral("\r\n");
    const QString body = listTitle + lineEnd + rowTitle + lineEnd + faultyRefs.join(lineEnd);
    const QByteArray query = "subject=" + QUrl::toPercentEncoding(QStringLiteral("Kelvad wrong reference"))
        + "&body=" + QUrl::toPercentEncoding(body);
    QUrl url;
    url.setScheme(QStringLiteral("mailto"));
    url.setPath(Module1::reportAddress);
    url.setQuery(QString::fromLatin1(query), QUrl::StrictMode);
    return url;
}

FaultyReporter::FaultyReporter(QWidget *window)
    : QObject(nullptr)
    , m_window(window)
{ }

void FaultyReporter::report(const QString &listTitle, const QString &rowTitle, const QStringList &faultyRefs)
{
    if (faultyRefs.isEmpty() || m_stopped)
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
    if (QDesktopServices::openUrl(url) || m_stopped)
        return;
    const QString lang = Module1::banglaMode() ? QStringLiteral("bn") : QString();
    auto *failed = new QMessageBox(
        QMessageBox::Warning, QString(), MainWinReportTexts::kMailFailed(lang), QMessageBox::Ok, m_window);
    failed->setAttribute(Qt::WA_DeleteOnClose);
    failed->open();
}
