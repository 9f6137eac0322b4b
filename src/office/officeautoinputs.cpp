/*
 * Reads the program's tables into the TableKeys that decide works on, and wraps decide for the
 * clock's year. Each entry's date key comes from its first line. Feast entries pair by index with
 * the psalm entries to find two Vespers, and memorial entries pair by index with the title lines
 * for their identities. The keys are built on the first call and kept from then on.
 */
#include "calendar/clock.h"
#include "mass/massfeasttables.h"
#include "office/officeautodecision.h"
#include "office/officetables.h"
#include "office/psalmtables.h"
#include "text/module1texts.h"
#include "text/readingtable.h"
#include "text/textutil.h"

namespace OfficeAuto {

namespace {

QStringList keysOf(const QStringList &entries)
{
    QStringList keys;
    keys.reserve(entries.size());
    for (const QString &entry : entries)
        keys.append(ReadingTable::keyOf(ReadingTable::lines(entry).value(0)));
    return keys;
}

// An obligatory memorial's title carries its rank word.
bool isObligatory(const QString &entry)
{
    // Only the text after the first ']' is searched, so the key cannot match. Without a ']'
    // indexOf gives -1, and the whole entry is searched.
    const QString afterKey = entry.mid(entry.indexOf(u']') + 1);
    return afterKey.contains(u"memoria", Qt::CaseInsensitive) || afterKey.contains(QStringLiteral("স্মরণ"));
}

} // namespace

TableKeys TableKeys::fromTables()
{
    TableKeys keys;
    const QStringList feasts = ReadingTable::entries(OfficeTables::table(OfficeTables::LitFeastsTable));
    keys.feastKeys = keysOf(feasts);
    // First and Second Vespers differ in the short reading or in the psalmody.
    const QStringList psalms = ReadingTable::entries(PsalmTables::feastsHoursPsalms());
    for (int i = 0; i < feasts.size(); ++i) {
        // A '#' in the Vespers line (index 3) or in line index 2 of the matching psalm entry marks
        // First and Second Vespers; a missing psalm entry reads as empty.
        keys.feastTwoVespers.append(ReadingTable::lines(feasts.at(i)).value(3).contains(u'#')
            || ReadingTable::lines(psalms.value(i)).value(2).contains(u'#'));
    }
    const QStringList memorials = ReadingTable::entries(MassFeastTables::memorialTable());
    const QStringList identities = TextUtil::lines(Module1::kMemoriesAll(QStringLiteral("it")));
    const QStringList memorialKeys = keysOf(memorials);
    for (int i = 0; i < memorials.size(); ++i)
        keys.memorials.append({ memorialKeys.at(i), identities.value(i), isObligatory(memorials.at(i)) });
    keys.officeMemorialKeys = keysOf(ReadingTable::entries(OfficeTables::table(OfficeTables::LitMemoriesTable)));
    return keys;
}

Decision decide(const QDateTime &now, int forcingHour, const Module1::Options &options, int previousLittleHour)
{
    static const TableKeys keys = TableKeys::fromTables();
    // The anchors are recomputed on every call for now's year, unlike the keys.
    const Module1::AnchorsOfYear anchors = Module1::yearAnchors(now.date().year(), options, now.time());
    return decide(now, forcingHour, anchors, options, keys, previousLittleHour);
}

} // namespace OfficeAuto
