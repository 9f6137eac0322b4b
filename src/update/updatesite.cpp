/*
 * Builds the update server's addresses and the one GET request the update code uses. get refuses
 * addresses that are not allowed, sets the transfer time-out and checks each redirect with
 * isAllowed. A reply whose redirect is refused is marked and aborted, and failureText later reads
 * that mark to name the reason.
 */
#include "updatesite.h"

#include "core/makersite.h"

#include <QHostAddress>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>

namespace UpdateSite {

namespace {

// Set on a reply whose redirect to an address not allowed was refused.
constexpr char refusedRedirect[] = "kelvadRefusedRedirect";

QUrl onServer(const QString &path)
{
    // updateServer gives scheme and host; the path given here replaces any path it had.
    QUrl url = Module1::updateServer;
    url.setPath(path);
    return url;
}

} // namespace

QUrl versionPageUrl()
{
    return onServer(QStringLiteral("/texts/softEn.html"));
}

QUrl installerUrl()
{
    return onServer(QStringLiteral("/downloads/software/KelvadSetup.exe"));
}

bool isAllowed(const QUrl &url)
{
    // An invalid or host-less address, such as a relative one, is refused.
    if (!url.isValid() || url.host().isEmpty())
        return false;
    const QString scheme = url.scheme().toLower();
    if (scheme == u"https")
        return true;
    return scheme == u"http" && QHostAddress(url.host()).isLoopback();
}

QString notAllowedText()
{
    return QStringLiteral("The update server's address is not a secure one.");
}

QString failureText(const QNetworkReply *reply)
{
    // Checked first, since the abort of a refused redirect also leaves OperationCanceledError.
    if (reply->property(refusedRedirect).toBool())
        return notAllowedText();
    // The client tells a time-out as a cancelled request.
    if (reply->error() == QNetworkReply::OperationCanceledError)
        return QStringLiteral("The server did not answer in time.");
    return reply->errorString();
}

QNetworkReply *get(QNetworkAccessManager &manager, const QUrl &url, int timeoutMs)
{
    if (!isAllowed(url))
        return nullptr;
    QNetworkRequest request(url);
    request.setTransferTimeout(timeoutMs);
    // With this policy each redirect waits until redirectAllowed is emitted; otherwise the lambda
    // below aborts the reply.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::UserVerifiedRedirectPolicy);
    QNetworkReply *reply = manager.get(request);
    // The reply is the context, so this connection ends with the reply.
    QObject::connect(reply, &QNetworkReply::redirected, reply, [reply](const QUrl &target) {
        if (isAllowed(target))
            emit reply->redirectAllowed();
        else {
            reply->setProperty(refusedRedirect, true);
            reply->abort();
        }
    });
    return reply;
}

} // namespace UpdateSite
