/*
 * Reads the newest version from the version page. read finds every marker, ignoring case, and
 * calls announced on the text after each one. announced tries the dotted form first and falls back
 * to three digits run together.
 */
#include "versionpage.h"

#include <QList>

namespace VersionPage {

namespace {

bool isDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

// The dotted form: two parts or more, each a run of digits.
QVersionNumber dotted(QStringView text)
{
    QList<int> parts;
    qsizetype at = 0;
    while (true) {
        qsizetype end = at;
        while (end < text.size() && isDigit(text[end]))
            ++end;
        if (end == at)
            break;
        bool ok = false;
        const int part = text.mid(at, end - at).toInt(&ok);
        // toInt fails on a run of digits too long for an int, and then there is no dotted version.
        if (!ok)
            return {};
        parts.append(part);
        // A part follows only after a dot with a digit behind it: "1.2.10" gives 1.2.10, while
        // "1.2." and "1.2x" stop at 1.2.
        if (end + 1 >= text.size() || text[end] != u'.' || !isDigit(text[end + 1]))
            break;
        at = end + 1;
    }
    // A single run of digits, as in "125", is not dotted; announced then reads it as 1.2.5.
    return parts.size() >= 2 ? QVersionNumber(parts) : QVersionNumber();
}

} // namespace

QVersionNumber announced(QStringView text)
{
    const QVersionNumber withDots = dotted(text);
    if (!withDots.isNull())
        return withDots;
    // The form without dots has room for single-digit parts only; the
    // characters after the third do not count.
    if (text.size() < 3 || !isDigit(text[0]) || !isDigit(text[1]) || !isDigit(text[2]))
        return {};
    return QVersionNumber(text[0].digitValue(), text[1].digitValue(), text[2].digitValue());
}

Verdict read(QStringView page, const QVersionNumber &running)
{
    // normalized drops trailing zeros, so a running 1.2.0 matches an announced 1.2.
    const QVersionNumber current = running.normalized();
    const qsizetype first = page.indexOf(marker, 0, Qt::CaseInsensitive);
    if (first < 0)
        return Verdict::NoMarker;
    // Any marker that announces the running version makes it up to date, whatever the first one
    // says.
    for (qsizetype at = first; at >= 0; at = page.indexOf(marker, at + marker.size(), Qt::CaseInsensitive)) {
        if (announced(page.mid(at + marker.size())).normalized() == current)
            return Verdict::UpToDate;
    }
    // Otherwise only the first marker decides: against a running 1.2.5, a first 1.3 is Newer, and
    // a first 1.2 is UpToDate.
    const QVersionNumber online = announced(page.mid(first + marker.size()));
    if (online.isNull())
        return Verdict::NoVersion;
    return QVersionNumber::compare(online.normalized(), current) > 0 ? Verdict::Newer : Verdict::UpToDate;
}

} // namespace VersionPage
