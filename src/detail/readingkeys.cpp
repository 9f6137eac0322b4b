/*
 * Turns a stored reference into verse keys written book,chapter,verse, with one start key and one
 * end key per verse group. read splits the text between the first and second "*" into segments at
 * "; " and into groups at ", ". It carries the chapter of a segment's first group over to the
 * groups after it. officeAlternatives splits an Office tag into its one or two references.
 */
#include "readingkeys.h"

#include "text/biblereference.h"
#include "text/books.h"

namespace {

constexpr QChar kEnDash = u'\u2013';

// The text before the first separator, and the text after it up to a second one.
QString beforeFirst(const QString &s, QChar separator)
{
    return s.section(separator, 0, 0);
}

QString betweenFirstAndSecond(const QString &s, QChar separator)
{
    return s.section(separator, 1, 1);
}

// Only the first colon becomes a comma, so the entry "9:35" with book "Mt" gives "Mt,9,35".
QString completed(const QString &book, QString entry)
{
    const qsizetype colon = entry.indexOf(u':');
    if (colon >= 0)
        entry[colon] = u',';
    return book + u',' + entry;
}

} // namespace

ReadingKeys ReadingKeys::read(const QString &reference, bool bangla)
{
    ReadingKeys keys;
    keys.raw = reference;
    keys.book = BibleRef::bookOf(reference);
    if (!bangla)
        keys.latinBook = Module1::ReturnEnBook(keys.book);
    const QString body = betweenFirstAndSecond(reference, u'*');

    const QStringList segments = body.split(QStringLiteral("; "));
    for (const QString &segment : segments) {
        const QStringList groups = segment.split(QStringLiteral(", "));
        QString chapter;
        for (qsizetype g = 0; g < groups.size(); ++g) {
            const QString &group = groups.at(g);
            // A range into a later chapter ("৯:৩৫–১০:১") ends at its chapter
            // and verse, and the groups after it belong to that chapter.
            if (group.contains(kEnDash) && !group.contains(u'-')) {
                // Tracing "Mt*9:35–10:1, 6-8": this group gives the start "9:35" and the end
                // "10:1", and the chapter becomes "10". The next group, "6-8", then gives "10,6"
                // and "10,8", and completed turns these into "Mt,9,35", "Mt,10,1", "Mt,10,6" and
                // "Mt,10,8".
                const QString low = beforeFirst(group, kEnDash);
                const QString high = betweenFirstAndSecond(group, kEnDash);
                keys.startKeys.append(g == 0 ? low : chapter + u',' + low);
                keys.endKeys.append(high);
                chapter = beforeFirst(high, u':');
                continue;
            }
            const bool range = group.contains(u'-');
            const QString low = range ? beforeFirst(group, u'-') : group;
            const QString high = range ? betweenFirstAndSecond(group, u'-') : group;
            // The first group names its chapter: "5:1-12" gives the start "5:1" and the end
            // "5,12", while a single verse keeps the whole group as both keys.
            if (g == 0) {
                chapter = beforeFirst(low, u':');
                keys.startKeys.append(low);
                keys.endKeys.append(range ? chapter + u',' + high : group);
            } else {
                keys.startKeys.append(chapter + u',' + low);
                keys.endKeys.append(chapter + u',' + high);
            }
        }
    }
    for (QString &key : keys.startKeys)
        key = completed(keys.book, key);
    for (QString &key : keys.endKeys)
        key = completed(keys.book, key);
    return keys;
}

QStringList officeAlternatives(const QString &tag)
{
    if (!tag.contains(u'#'))
        return { tag };
    // Only two references are taken: "A#B#C" gives "A" and "B".
    return { beforeFirst(tag, u'#'), betweenFirstAndSecond(tag, u'#') };
}
