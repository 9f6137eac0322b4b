#pragma once

#include <QString>
#include <QUrl>

class QNetworkAccessManager;
class QNetworkReply;

// The addresses on the update server and the one way the program asks it.
namespace UpdateSite {

inline constexpr int transferTimeoutMs = 60000;

// The page that announces the newest version.
QUrl versionPageUrl();
// The installer of the newest version.
QUrl installerUrl();

// HTTPS, or plain HTTP to this machine's own loopback address.
bool isAllowed(const QUrl &url);
// The reason given when an address is not allowed.
QString notAllowedText();

// Why a request of get failed, for the user: the client's own text, except
// for the two ways get ends a request itself.
QString failureText(const QNetworkReply *reply);

// A GET request for url, certificates checked, redirects followed only to
// allowed addresses, given up after timeoutMs without data. Null when url is
// not allowed.
QNetworkReply *get(QNetworkAccessManager &manager, const QUrl &url, int timeoutMs);

} // namespace UpdateSite
