#include "verselookup.h"

#include "versekeys.h"

namespace {

// The position of the reference's book in the store, 0 for a book the index
// does not name. A position the loaded text does not reach (a text shorter
// than the index expects) gives the end: the book's verses are missing.
qsizetype startOfBook(const BibleStore &store, const QString &book)
{
    const auto found = store.bookStarts.constFind(book);
    if (found == store.bookStarts.cend())
        return 0;
    bool ok = false;
    const qlonglong start = found.value().toLongLong(&ok);
    if (!ok || start < 0 || start >= store.pairs.size())
        return store.pairs.size();
    return qsizetype(start);
}

QString bookOfKey(const QString &key)
{
    return key.section(u',', 0, 0);
}

QString verseLine(const QString &key, QString text, const ReadingKeys &reference, bool bangla)
{
    // Each verse is one line of the pane, whatever line ends its text holds.
    text.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
    text.replace(u'\r', u' ');
    text.replace(u'\n', u' ');
    return QStringLiteral("[[") + VerseKeys::label(key, bangla, reference.latinBook) + QStringLiteral("]] ")
        + text;
}

// Gathers one group; false when it cannot be found whole.
bool gatherGroup(const BibleStore &store, qsizetype start, const ReadingKeys &reference, qsizetype group, bool bangla,
    QStringList &columnLines)
{
    const BibleText &pairs = store.pairs;
    const QString &first = reference.startKeys.at(group);
    const QString &last = reference.endKeys.at(group);
    qsizetype i = start;
    while (i < pairs.size() && !VerseKeys::matches(pairs.key(i), first))
        ++i;
    if (i == pairs.size())
        return false;
    for (; i < pairs.size(); ++i) {
        const QString key = pairs.key(i);
        columnLines.append(verseLine(key, pairs.text(i), reference, bangla));
        if (bookOfKey(key) != reference.book)
            return false;
        if (VerseKeys::matches(key, last))
            return true;
    }
    return false; // ran past the end of the text
}

} // namespace

void VerseLookup::lookUp(const BibleStore &store, const ReadingKeys &reference, bool bangla, QStringList &columnLines,
    QStringList &faultyRefs)
{
    if (store.pairs.isEmpty())
        return; // no text loaded
    const qsizetype start = startOfBook(store, reference.book);
    const qsizetype groups = std::min(reference.startKeys.size(), reference.endKeys.size());
    for (qsizetype g = 0; g < groups; ++g) {
        if (!gatherGroup(store, start, reference, g, bangla, columnLines)) {
            faultyRefs.append(reference.raw);
            columnLines.clear();
        }
    }
}

QString VerseLookup::columnText(const QStringList &columnLines)
{
    QString text = columnLines.join(u'\n');
    text.replace(QStringLiteral(" 0:"), QStringLiteral(" "));
    text.replace(QStringLiteral(" ০:"), QStringLiteral(" "));
    return text;
}
