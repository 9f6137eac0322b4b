#pragma once

#include <QString>

namespace Module1 {

// The maker's web server, which publishes the online liturgical texts.
inline const QString makerHost = QStringLiteral("www.nortavel.org");

// The maker's address for reports of faulty references.
inline const QString reportAddress = QStringLiteral("kelvad@nortavel.org");

} // namespace Module1
