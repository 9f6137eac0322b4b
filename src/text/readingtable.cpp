/*
 * Splits reading tables into their layers and reads the markers stored in them. Tables are cut
 * into weeks, entries, lines and then the "#", "%" and "$" parts. The first line of an entry is
 * split at "]" into a key and a title, and a key is read as a date, a movable placeholder or
 * neither. withMovableDates turns placeholder keys into dates before the table is read like a
 * dated one.
 */
#include "readingtable.h"

#include "textutil.h"

namespace ReadingTable {

namespace {

// A day or a month: one or two Latin digits.
bool isDayOrMonth(const QString &s)
{
    // Bengali digits fail the range test below, so a key must hold Latin digits to count as dated.
    if (s.isEmpty() || s.size() > 2)
        return false;
    for (const QChar c : s) {
        if (c < u'0' || c > u'9')
            return false;
    }
    return true;
}

QString textBefore(const QString &s, QChar separator)
{
    const qsizetype at = s.indexOf(separator);
    return at < 0 ? s : s.left(at);
}

} // namespace

QStringList weeks(const QString &psalter)
{
    return TextUtil::normalizeLineEnds(psalter).split(QStringLiteral("[]"));
}

QStringList entries(const QString &table)
{
    // Example: "/a/b" splits into "", "a", "b"; the leading empty entry is dropped, giving "a",
    // "b".
    QStringList result = TextUtil::normalizeLineEnds(table).split(u'/');
    if (result.size() > 1 && result.first().isEmpty())
        result.removeFirst();
    return result;
}

QStringList lines(const QString &entry)
{
    return TextUtil::lines(entry);
}

QStringList alternatives(const QString &line)
{
    return line.split(u'#');
}

QStringList psalms(const QString &line)
{
    return line.split(u'%');
}

QStringList variants(const QString &line)
{
    return line.split(u'$');
}

QString keyOf(const QString &firstLine)
{
    return textBefore(firstLine, u']');
}

QString titleOf(const QString &firstLine)
{
    const qsizetype at = firstLine.indexOf(u']');
    // Example: "25.1.]Title" gives the title "Title"; keyOf gives "25.1.".
    return at < 0 ? firstLine : firstLine.mid(at + 1);
}

bool DateKey::isDated() const
{
    return isDayOrMonth(day) && isDayOrMonth(month);
}

int DateKey::dayNumber() const
{
    return isDated() ? day.toInt() : 0;
}

int DateKey::monthNumber() const
{
    return isDated() ? month.toInt() : 0;
}

DateKey parseDateKey(const QString &key)
{
    // split always yields at least one field, so at(0) is safe; the missing fields become empty.
    // "25.1." gives day "25", month "1" and an empty cycle.
    const QStringList fields = key.split(u'.');
    DateKey result;
    result.day = fields.at(0);
    result.month = fields.value(1);
    result.cycle = fields.value(2);
    return result;
}

std::optional<Movable> movableOf(const QString &key)
{
    // Only the text before the first "." counts, so "+++.A" and "+++.B" both give
    // EternalHighPriest.
    const QString head = textBefore(key, u'.');
    if (head == QLatin1String("!!!"))
        return Movable::MotherOfTheChurch;
    if (head == QLatin1String("+++"))
        return Movable::EternalHighPriest;
    if (head == QLatin1String("???"))
        return Movable::ImmaculateHeart;
    return std::nullopt;
}

QString withMovableDates(const QString &table, const std::function<QString(const QString &placeholder)> &date)
{
    static const QStringList placeholders = {
        QStringLiteral("!!!]"),
        QStringLiteral("+++]"),
        QStringLiteral("+++.A]"),
        QStringLiteral("+++.B]"),
        QStringLiteral("+++.C]"),
        QStringLiteral("???]"),
    };
    QString result = table;
    // Each placeholder ends with "]", so "+++]" does not match inside "+++.A]". Only the first
    // occurrence of each is replaced.
    for (const QString &placeholder : placeholders) {
        const qsizetype at = result.indexOf(placeholder);
        if (at >= 0)
            result.replace(at, placeholder.size(), date(placeholder));
    }
    return result;
}

bool takesSeasonalLine(const QString &line)
{
    return line == QLatin1String("^^^");
}

std::optional<QString> complementaryPsalmody(const QString &line)
{
    static const QStringList codes = {
        QString(),
        QStringLiteral("Xsa"),
        QStringLiteral("A"),
        QStringLiteral("M"),
        QStringLiteral("Xst"),
    };
    // The marker must open the line, and the rest must be one of the listed codes exactly: "%%%"
    // alone gives the empty code, "%%%B" gives nothing.
    if (!line.startsWith(QLatin1String("%%%")))
        return std::nullopt;
    const QString code = line.mid(3);
    if (!codes.contains(code))
        return std::nullopt;
    return code;
}

const QStringList &commonsTags()
{
    static const QStringList tags = {
        QStringLiteral("church"),
        QStringLiteral("Xst"),
        QStringLiteral("BVM"),
        QStringLiteral("apostles"),
        QStringLiteral("martyrs"),
        QStringLiteral("martyrone"),
        QStringLiteral("pastors"),
        QStringLiteral("doctors"),
        QStringLiteral("priests"),
        QStringLiteral("virgins"),
        QStringLiteral("saintsM"),
        QStringLiteral("saintsF"),
    };
    return tags;
}

} // namespace ReadingTable
