/*
 * Fetches the version page and turns it into one answered signal. start sends the request through
 * UpdateSite::get. readSome gathers the body into m_page up to a 1 MiB cap, and finish, run on the
 * reply's finished, hands the page to VersionPage::read unless the request failed below HTTP.
 * m_showMsg travels from start to the answer and is widened by any start made while a check runs.
 */
#include "updatecheck.h"

#include "updatesite.h"
#include "versionpage.h"

#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>

namespace {

// The page is a few lines; more than this is not read.
constexpr qsizetype pageLimit = 1 << 20;

// An answer from the server, whatever its status, has a body to read; a
// failure below HTTP (connection, time-out, TLS) has none.
bool noAnswer(QNetworkReply *reply)
{
    const QNetworkReply::NetworkError error = reply->error();
    if (error == QNetworkReply::NoError)
        return false;
    // An error from ContentAccessDenied up that comes with a status, such as 404, is an answer,
    // and its body is judged as a page.
    return !reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).isValid()
        || error < QNetworkReply::ContentAccessDenied;
}

} // namespace

UpdateCheck::UpdateCheck(const QVersionNumber &running, QObject *parent)
    : QObject(parent)
    , m_running(running)
    , m_timeoutMs(UpdateSite::transferTimeoutMs)
{ }

bool UpdateCheck::start(bool showMsg)
{
    // A silent check followed by a user's check while it runs gives one answer, with messages.
    if (isRunning()) {
        m_showMsg = m_showMsg || showMsg;
        return false;
    }
    m_showMsg = showMsg;
    m_page.clear();
    m_pageFull = false;
    QNetworkReply *reply = UpdateSite::get(m_manager, UpdateSite::versionPageUrl(), m_timeoutMs);
    if (!reply) {
        // Answered after the caller has returned, as a network failure is.
        QTimer::singleShot(
            0, this, [this, showMsg] { emit answered(Outcome::Failed, showMsg, UpdateSite::notAllowedText()); });
        return true;
    }
    m_reply = reply;
    connect(reply, &QNetworkReply::readyRead, this, &UpdateCheck::readSome);
    connect(reply, &QNetworkReply::finished, this, &UpdateCheck::finish);
    return true;
}

void UpdateCheck::readSome()
{
    if (!m_reply || m_pageFull)
        return;
    // Reads only what fits under the cap, so m_page never grows past pageLimit.
    m_page += m_reply->read(pageLimit - m_page.size());
    if (m_page.size() >= pageLimit) {
        m_pageFull = true;
        // The abort's error is then passed over in finish, since m_pageFull is set.
        m_reply->abort();
    }
}

void UpdateCheck::finish()
{
    QNetworkReply *reply = m_reply;
    if (!reply)
        return;
    // Takes the last chunk before the reply is released.
    readSome();
    m_reply = nullptr;
    reply->deleteLater();
    // A page cut off at the cap is still judged, since its only error is the abort made here.
    if (!m_pageFull && noAnswer(reply)) {
        answer(Outcome::Failed, UpdateSite::failureText(reply));
        return;
    }
    // Any server answer is judged, even an error page, which usually gives NoMarker.
    switch (VersionPage::read(QString::fromUtf8(m_page), m_running)) {
    case VersionPage::Verdict::UpToDate:
        answer(Outcome::UpToDate);
        break;
    case VersionPage::Verdict::Newer:
        answer(Outcome::Newer);
        break;
    case VersionPage::Verdict::NoMarker:
        answer(Outcome::NoMarker);
        break;
    case VersionPage::Verdict::NoVersion:
        answer(Outcome::NoVersion);
        break;
    }
}

void UpdateCheck::answer(Outcome outcome, const QString &reason)
{
    // Frees the page once it has been judged.
    m_page.clear();
    emit answered(outcome, m_showMsg, reason);
}

bool UpdateCheck::tellsUser(Outcome outcome, bool showMsg)
{
    switch (outcome) {
    case Outcome::Newer:
    case Outcome::NoMarker:
    case Outcome::NoVersion:
        return true;
    case Outcome::UpToDate:
    case Outcome::Failed:
        return showMsg;
    }
    return false;
}
