/*
 * Decides whether a stored verse key answers a wanted one, and turns keys into the labels shown.
 * Keys are written book,chapter,verse, and the verse of a store key may be a range such as "3-4".
 */
#include "versekeys.h"

#include "text/script.h"

#include <QStringList>

bool Module1::returnMiddleHyphen(const QString &a, const QString &b)
{
    // Most store keys are single verses; they need no splitting.
    if (!a.contains(u'-'))
        return false;
    QStringList fields = a.split(u',');
    if (fields.size() < 3)
        return false;
    const QString verse = fields.at(2);
    const qsizetype hyphen = verse.indexOf(u'-');
    if (hyphen < 0)
        return false;
    // "Mt,5,3-4" matches "Mt,5,3" or "Mt,5,4"; with "3-4-5", only "3" and "4" are tried.
    const qsizetype second = verse.indexOf(u'-', hyphen + 1);
    const QString first = verse.left(hyphen);
    const QString last = verse.mid(hyphen + 1, second < 0 ? -1 : second - hyphen - 1);
    fields[2] = first;
    if (fields.join(u',') == b)
        return true;
    fields[2] = last;
    return fields.join(u',') == b;
}

QString MainWinVerseKeys::ReturnSundayTag(const QString &key, const QString &book)
{
    QStringList fields = Module1::ReturnLatinFromIndic(key).split(u',');
    // Only the first field changes: it takes the book given, and the chapter and verse stay as
    // they were converted.
    fields[0] = book;
    return fields.join(u',');
}

bool VerseKeys::matches(const QString &k, const QString &w)
{
    if (k == w)
        return true;
    // An occurrence of w followed by a hyphen is the start of a range, since "Mt,5,3-4" holds
    // "Mt,5,3-". The search goes on past each occurrence before falling back to the range's end
    // verse.
    for (qsizetype at = k.indexOf(w); at >= 0; at = k.indexOf(w, at + 1)) {
        const qsizetype after = at + w.size();
        if (after < k.size() && k.at(after) == u'-')
            return true;
    }
    return Module1::returnMiddleHyphen(k, w);
}

QString VerseKeys::label(const QString &key, bool bangla, const QString &latinBook)
{
    const QString source = bangla ? key : MainWinVerseKeys::ReturnSundayTag(key, latinBook);
    // Book, chapter and verse read as "book chapter:verse"; the label is what
    // follows the first ":" up to a further one.
    QString shown = source;
    // "Mt,5,3-4" becomes "Mt 5:3-4", which gives the label "3-4". A key with only two fields
    // becomes "Mt 5", has no colon and gives an empty label.
    const qsizetype firstComma = shown.indexOf(u',');
    if (firstComma >= 0) {
        shown[firstComma] = u' ';
        const qsizetype secondComma = shown.indexOf(u',', firstComma + 1);
        if (secondComma >= 0)
            shown[secondComma] = u':';
    }
    const qsizetype colon = shown.indexOf(u':');
    if (colon < 0)
        return {};
    const qsizetype next = shown.indexOf(u':', colon + 1);
    return shown.mid(colon + 1, next < 0 ? -1 : next - colon - 1);
}
