/*
 * Text helpers for the Mass list builders: word tests, splitting of "*"-separated title lists, the
 * Bangla marks that stand for cycle letters A, B and C, and finding a cycle letter in English or
 * Italian titles.
 */
#include "mass/masslistsupport.h"

#include "core/listmodel.h"
#include "text/textutil.h"

namespace MassLists {

bool containsAny(const QString &text, std::initializer_list<QString> words)
{
    for (const QString &word : words) {
        if (text.contains(word, Qt::CaseInsensitive))
            return true;
    }
    return false;
}

QStringList titleBlock(const QString &titleList, int index)
{
    // Line ends are normalised before the split on LF; an index past the last block gives a single
    // empty line.
    return TextUtil::normalizeLineEnds(titleList.split(u'*').value(index)).split(u'\n');
}

QString cycleMark(const QString &letter)
{
    if (letter == u"A")
        return QStringLiteral("—ক");
    if (letter == u"B")
        return QStringLiteral("—খ");
    if (letter == u"C")
        return QStringLiteral("—গ");
    return QString();
}

bool hasCycleMark(const QString &text)
{
    return text.contains(QStringLiteral("—ক")) || text.contains(QStringLiteral("—খ"))
        || text.contains(QStringLiteral("—গ"));
}

QString removeFirst(const QString &text, const QString &part)
{
    if (part.isEmpty())
        return text;
    const qsizetype at = text.indexOf(part);
    return at < 0 ? text : QString(text).remove(at, part.size());
}

qsizetype titleCycleLetterAt(const QString &title)
{
    // Each blank is tried in turn. In "Holy Family B, Feast" the blank at 4 is followed by F and
    // skipped, and the one at 11 is followed by B and then a comma, so 11 is returned.
    for (qsizetype at = title.indexOf(u' '); at >= 0; at = title.indexOf(u' ', at + 1)) {
        if (at + 1 >= title.size())
            break;
        const QChar letter = title.at(at + 1);
        if (letter != u'A' && letter != u'B' && letter != u'C')
            continue;
        if (at + 2 == title.size() || title.at(at + 2) == u',')
            return at;
    }
    return -1;
}

QString titleCycleLetter(const QString &title)
{
    const qsizetype at = titleCycleLetterAt(title);
    // The blank and the letter together, " B" for that title, which is the form buildSundayList
    // compares against.
    return at < 0 ? QString() : title.mid(at, 2);
}

QDate dayInYear(int year, const QString &dayField, const QString &monthField)
{
    return QDate(year, int(TextUtil::val(monthField)), int(TextUtil::val(dayField)));
}

QStringList columnTags(const ListModel &list, int column)
{
    QStringList tags;
    for (int r = 0; r < list.rowCount(); ++r)
        tags << list.cellTag(r, column).toString();
    return tags;
}

} // namespace MassLists
