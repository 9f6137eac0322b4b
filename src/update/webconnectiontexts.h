#pragma once

#include <QString>

// Localised constants of the update check. They are asked for in the
// system's language ("" as lang) even when the Bangla interface is shown.
namespace WebConnection {

QString kLastUpdate(const QString &lang);
QString kLastUpdateExpl(const QString &lang);
// Ends with a blank.
QString kNewUpdate(const QString &lang);
QString kNewUpdateExpl(const QString &lang);
QString kUpdate(const QString &lang);

// The fixed English message for a version page that announces no version,
// naming the maker's report address.
QString brokenPageText();

} // namespace WebConnection
