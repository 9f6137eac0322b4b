/*
 * Maps an Office list picker row to its table text and its title lines. Season rows choose between
 * the day-Hours and Office of Readings tables, and Easter switches to its other table when
 * pAscension is set. In the feasts table each placeholder key is replaced with this year's date
 * through the Module1 date functions. The feasts titles get the same dates in place of their
 * placeholders. Rows without a list give an empty string.
 */
#include "office/officelisttables.h"

#include "calendar/movablememorialdates.h"
#include "office/officelists.h"
#include "office/officetables.h"
#include "text/mainwintexts.h"
#include "text/module1texts.h"
#include "text/readingtable.h"
#include "text/textutil.h"

using namespace Qt::StringLiterals;

namespace OfficeListTables {

using namespace OfficeLists;

namespace {

OfficeTables::Name seasonTable(int list, bool officeOfReadings, bool ascensionOnSunday)
{
    using namespace OfficeTables;
    switch (list) {
    case AdventList:
        return officeOfReadings ? MatinsAdventTable : LitAdventTable;
    case ChristmasList:
        return officeOfReadings ? MatinsChristmasTable : LitChristmasTable;
    case LentList:
        return officeOfReadings ? MatinsLentTable : LitLentTable;
    case EasterList:
        if (officeOfReadings)
            return ascensionOnSunday ? MatinsEasterOptTable : MatinsEasterTable;
        return ascensionOnSunday ? LitEasterOptTable : LitEasterTable;
    default:
        return officeOfReadings ? MatinsOrdinaryTable : LitOrdinaryTable;
    }
}

// The first character chooses the date function: '!' and '+' as tested, any other placeholder goes
// to the immaculate date.
QString movableDate(const QString &placeholder, const Module1::Options &options)
{
    if (placeholder.startsWith(u'!'))
        return Module1::returnMotherDate(placeholder, true, options);
    if (placeholder.startsWith(u'+'))
        return Module1::returnXstPriestDate(placeholder, true, options);
    return Module1::returnImmaculateDate(placeholder, true, options);
}

// Only the first occurrence is replaced; an absent placeholder leaves text unchanged.
void replaceFirst(QString &text, const QString &placeholder, const QString &by)
{
    if (const qsizetype at = text.indexOf(placeholder); at >= 0)
        text.replace(at, placeholder.size(), by);
}

} // namespace

QString table(int list, bool officeOfReadings, const Module1::Options &options)
{
    // Rows 0 to 4 are the seasons; the separator row and any other value fall through to the empty
    // string.
    if (list >= AdventList && list <= OrdinaryList)
        return OfficeTables::table(seasonTable(list, officeOfReadings, options.pAscension));
    if (list == FeastsList) {
        return ReadingTable::withMovableDates(
            OfficeTables::table(officeOfReadings ? OfficeTables::MatinsFeastsTable : OfficeTables::LitFeastsTable),
            [&options](const QString &placeholder) { return movableDate(placeholder, options); });
    }
    if (list == MemorialsList)
        return OfficeTables::table(OfficeTables::LitMemoriesTable);
    return QString();
}

QString titles(int list, const Module1::Options &options, const QString &lang)
{
    if (list >= AdventList && list <= OrdinaryList) {
        const QString seasons
            = options.pAscension ? MainWinTexts::kWeeksOptAll(lang) : MainWinTexts::kWeeksAllLit(lang);
        // The season titles are one string with '*' between seasons, so the list index picks its
        // block; an index past the last block gives empty.
        return TextUtil::normalizeLineEnds(seasons.split(u'*').value(list));
    }
    if (list == MemorialsList)
        return TextUtil::normalizeLineEnds(Module1::kMemoriesAll(lang));
    if (list != FeastsList)
        return QString();
    // Every line of the Eternal High Priest takes the date.
    QString lines = TextUtil::normalizeLineEnds(MainWinTexts::kSolemnAllLit(lang));
    // Titles call the date functions with an empty placeholder and false, where table passes the
    // placeholder and true.
    replaceFirst(lines, u"!!!"_s, Module1::returnMotherDate(QString(), false, options));
    lines.replace(u"+++"_s, Module1::returnXstPriestDate(QString(), false, options));
    replaceFirst(lines, u"???"_s, Module1::returnImmaculateDate(QString(), false, options));
    return lines;
}

} // namespace OfficeListTables
