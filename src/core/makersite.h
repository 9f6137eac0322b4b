#pragma once

#include <QString>
#include <QUrl>

namespace Module1 {

// The maker's web server, which publishes the online liturgical texts.
inline const QString makerHost = QStringLiteral("www.nortavel.org");

// The maker's address for reports: faulty references, a broken version page.
inline const QString reportAddress = QStringLiteral("kelvad@nortavel.org");

// The server of the version page and the installer. Tests point it at a
// local server.
inline QUrl updateServer = QUrl(QStringLiteral("https://") + makerHost);

} // namespace Module1
