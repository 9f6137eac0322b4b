/*
 * Rebuilds, from the Mass tables and the English title texts, the lists the automatic Mass
 * selection indexes into, so a row number can be checked as the title a user would see. todaysRow
 * asks MainWinMassAuto for the row in a Sunday or weekday list, passing it the Sunday list's
 * length or the weekday list's column tags built here. titleOf then looks that row up in the
 * matching title list, or in the Feasts list when the row is flagged for it. Sunday titles and
 * weekday tags are cached in function statics for the whole test process.
 */
#include "massautofixture.h"

#include "calendar/sundaycycle.h"
#include "mass/masstables.h"
#include "text/mainwintexts.h"

#include <QHash>

namespace MassAutoFixture {

namespace {

// Cycle marks indexed like the letters of "ABC"; a Sunday table entry that contains one of them
// belongs to that cycle only.
const QString kMarks[] = { QStringLiteral("—ক"), QStringLiteral("—খ"), QStringLiteral("—গ") };

// The mark is found by the letter's position in "ABC"; a letter that is not found gives a null
// mark.
QString markOf(const QString &letter)
{
    const int index = QStringLiteral("ABC").indexOf(letter);
    return index < 0 ? QString() : kMarks[index];
}

bool hasCycleMark(const QString &text)
{
    for (const QString &mark : kMarks) {
        if (text.contains(mark))
            return true;
    }
    return false;
}

// Title texts hold one block per season separated by '*', with one title per line; a season past
// the last block gets an empty string from value(), which splits into a list of one empty title.
QStringList block(const QString &titleList, int season)
{
    return titleList.split(u'*').value(season).split(u'\n');
}

} // namespace

QDateTime at(const char *moment)
{
    return QDateTime::fromString(QString::fromLatin1(moment), QStringLiteral("yyyy-MM-dd HH:mm"));
}

const QStringList &feastKeys()
{
    static const QStringList keys = QStringLiteral(
        "25.1. 26.1. 2.2. 22.2. 19.3. 25.3. 25.4. 3.5. 14.5. 31.5. !!! +++.A +++.B +++.C ??? 11.6. 23.6. 24.6. "
        "28.6. 29.6. 3.7. 22.7. 25.7. 29.7. 6.8.A 6.8.B 6.8.C 10.8. 14.8. 15.8. 24.8. 29.8. 8.9. 14.9. 15.9. "
        "21.9. 29.9. 2.10. 18.10. 28.10. 1.11. 2.11.A 2.11.B 2.11.C 9.11. 30.11. 8.12. 26.12. 27.12. 28.12.")
                                        .split(u' ');
    return keys;
}

QStringList sundayListTitles(int season, const QDateTime &moment)
{
    // The list letter of the year: the next year's in Advent, the liturgical
    // year's (begun with the last Advent) in Christmas Time.
    const QDate date = moment.date();
    // For season 0 the letter is the next calendar year's, so an Advent Sunday of December 2025
    // reads the A list; season 1 then replaces it with the liturgical year's letter.
    QString letter = Module1::returnLetterYear(date.year() + (season == 0 ? 1 : 0));
    if (season == 1)
        letter = Module1::liturgicalYearLetter(date);
    // Keyed by season and letter, as in "0 A", so each table is filtered once per key and later
    // calls return a copy.
    static QHash<QString, QStringList> cache;
    const QString key = QStringLiteral("%1 %2").arg(season).arg(letter);
    if (const auto cached = cache.constFind(key); cached != cache.constEnd())
        return *cached;

    const QString mark = markOf(letter);
    const QStringList entries = MassTables::seasonTable(season, 0).split(u'/');
    const QStringList titles = block(MainWinTexts::kSundayAll(QString()), season);
    // cache[key] inserts the empty list that the loop then fills; titles.value(i) keeps each title
    // aligned with the surviving table entry at the same index.
    QStringList &list = cache[key];
    for (qsizetype i = 0; i < entries.size(); ++i) {
        const QString &entry = entries.at(i);
        if (!hasCycleMark(entry) || entry.contains(mark))
            list << titles.value(i);
    }
    return list;
}

QStringList weekdayListTitles(int season)
{
    // The weekday list has one row per '/'-separated table entry, so the title block is cut to
    // that count.
    const qsizetype rows = MassTables::seasonTable(season, 1).split(u'/').size();
    return block(MainWinTexts::kWeeksAll(QString()), season).mid(0, rows);
}

QStringList weekdayListTags(int season)
{
    static QHash<int, QStringList> cache;
    if (const auto cached = cache.constFind(season); cached != cache.constEnd())
        return *cached;
    QStringList &tags = cache[season];
    for (const QString &entry : MassTables::seasonTable(season, 1).split(u'/'))
        tags << entry.section(u'\n', 0, 0); // the stored title reads as no number
    // Week-number tags replace the stored first lines: in season 2 on rows 3, 9, 16, 23, 30 and
    // 36; elsewhere on every sixth row from 0, so row 12 gets "3".
    if (season == 2) {
        const int mondays[] = { 3, 9, 16, 23, 30, 36 };
        for (int week = 1; week <= 6; ++week)
            tags[mondays[week - 1]] = QString::number(week);
    } else {
        for (qsizetype r = 0; r < tags.size(); r += 6)
            tags[r] = QString::number(r / 6 + 1);
    }
    return tags;
}

QStringList feastsListTitles(const QDateTime &moment)
{
    // An en dash (U+2013) before this year's letter, the form a one-cycle title carries.
    const QString current = QChar(0x2013) + Module1::returnLetterYear(moment.date().year());
    QStringList list;
    for (const QString &title : MainWinTexts::kSolemnAll(QString()).split(u'\n')) {
        const bool oneCycle = title.contains(QChar(0x2013) + QStringLiteral("A"))
            || title.contains(QChar(0x2013) + QStringLiteral("B"))
            || title.contains(QChar(0x2013) + QStringLiteral("C"));
        // Titles with no dash-letter are kept in every year; those with one only in the year of
        // that letter.
        if (!oneCycle || title.contains(current))
            list << title;
    }
    return list;
}

// A Sunday list needs only its length and a weekday list its tags; any other list kind gets a
// default MassTodayRow, whose row the cases expect to be -1.
MassTodayRow todaysRow(const MassAutoDecision &decision, const QDateTime &moment)
{
    if (decision.listKind == SundayList)
        return MainWinMassAuto::todaysSundayRow(decision.season, moment,
            static_cast<int>(sundayListTitles(decision.season, moment).size()), Module1::options);
    if (decision.listKind == WeekdayList)
        return MainWinMassAuto::todaysWeekRow(
            decision.season, moment, weekdayListTags(decision.season), Module1::options);
    return {};
}

// A negative row has no title; a row flagged inFeastsList reads the Feasts list even under a
// weekday decision, as for a moved solemnity; an out-of-range row gives an empty title through
// value().
QString titleOf(const MassAutoDecision &decision, const MassTodayRow &row, const QDateTime &moment)
{
    if (row.row < 0)
        return QString();
    if (row.inFeastsList)
        return feastsListTitles(moment).value(row.row);
    if (decision.listKind == SundayList)
        return sundayListTitles(decision.season, moment).value(row.row);
    return weekdayListTitles(decision.season).value(row.row);
}

} // namespace MassAutoFixture
