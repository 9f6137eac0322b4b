#pragma once

#include <QString>
#include <QStringView>
#include <QVersionNumber>

// The version page of the maker's server announces the newest version right
// after a marker: "<!-- Kelvad125" (three single-digit parts run together) or
// "<!-- Kelvad1.2.10" (dotted, for any part).
namespace VersionPage {

inline const QString marker = QStringLiteral("<!-- Kelvad");

// The version written at the start of text; null when there is none.
QVersionNumber announced(QStringView text);

enum class Verdict
{
    UpToDate, // some marker announces the running version, or the first one an older or equal one
    Newer, // the first marker announces a newer version
    NoMarker, // the page holds no marker
    NoVersion, // the first marker is followed by no version
};

// Reads a version page against the running version. The marker's letter case
// does not matter.
Verdict read(QStringView page, const QVersionNumber &running);

} // namespace VersionPage
