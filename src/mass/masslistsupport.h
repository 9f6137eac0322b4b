#pragma once

#include "core/module1options.h"

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <initializer_list>

class ListModel;

// Small text helpers shared by the Mass list builders.
namespace MassLists {

inline QString languageCode(bool bangla)
{
    return bangla ? QStringLiteral("bn") : QString();
}

// Case-insensitive: does text hold one of the words?
bool containsAny(const QString &text, std::initializer_list<QString> words);

// Block `index` of a title list whose blocks are separated by "*", split into lines.
QStringList titleBlock(const QString &titleList, int index);

// The Bangla cycle mark of a letter ("A" → "—ক"); "" for no letter.
QString cycleMark(const QString &letter);
bool hasCycleMark(const QString &text);

// Removes the first exact occurrence of part.
QString removeFirst(const QString &text, const QString &part);

// The cycle letter of an English or Italian title: the blank and letter after
// the name, followed by a comma or the end (" B" in "Holy Family B, Feast");
// its position, or -1.
qsizetype titleCycleLetterAt(const QString &title);
QString titleCycleLetter(const QString &title);

// A day and month in a year; invalid when there is no such day.
QDate dayInYear(int year, const QString &dayField, const QString &monthField);

// The column-0 cell tags of a list as text, one per row.
QStringList columnTags(const ListModel &list, int column);

// Looks the weekday readings of several dates of one year up in one list,
// which is filled again only when a date needs the other season's table; it
// ends holding what filling it for the last date would give.
class WeekdayLookup
{
public:
    WeekdayLookup(ListModel &list, const Module1::Options &options);
    // Fills or reselects the list for d; its selected row, -1 for none.
    int rowOf(const QDateTime &d);

private:
    ListModel &m_list;
    Module1::Options m_options;
    int m_season = -1;
    int m_year = 0;
};

} // namespace MassLists
