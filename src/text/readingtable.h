#pragma once

#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

// The layers of a reading table: weeks ("[]"), entries ("/"), lines, then
// inside a line alternatives ("#"), psalms ("%") and seasonal variants ("$").
// Also the date keys of dated entries, the placeholders of the movable
// celebrations and the reserved markers of the Office tables. The grammar is
// written out for proofreaders in data/tables/README.md.
namespace ReadingTable {

// The four weeks of a four-week psalter, line ends normalised.
QStringList weeks(const QString &psalter);
// The entries of a table (or of one psalter week), line ends normalised. A
// table that begins with "/" has no entry before it.
QStringList entries(const QString &table);
// The lines of an entry. An entry that ends with a line end gives a last,
// empty element.
QStringList lines(const QString &entry);

QStringList alternatives(const QString &line); // split on "#"
QStringList psalms(const QString &line); // split on "%"
QStringList variants(const QString &line); // split on "$" (commons tables)

// The key of a dated entry's first line: its text before the first "]", the
// whole line when it has none ("25.1." for "25.1.]২৫ জানুয়ারী - …").
QString keyOf(const QString &firstLine);
// The title after the first "]"; the whole line when it has none.
QString titleOf(const QString &firstLine);

struct DateKey
{
    QString day; // field 0
    QString month; // field 1
    QString cycle; // field 2: empty, or "A", "B", "C"
    // True when day and month are numbers of one or two digits: false for the
    // movable placeholders.
    bool isDated() const;
    // The day and the month of a dated key; 0 otherwise.
    int dayNumber() const;
    int monthNumber() const;
};
// Splits a key ("6.8.B", "25.1.", "!!!") on ".".
DateKey parseDateKey(const QString &key);

// The celebrations that move with Pentecost; their entries carry a
// placeholder ("!!!", "+++", "+++.A" … "???") where the date key stands.
enum class Movable
{
    MotherOfTheChurch,
    EternalHighPriest,
    ImmaculateHeart
};
std::optional<Movable> movableOf(const QString &key);
// Replaces the first occurrence of every placeholder key ("!!!]", "+++]",
// "+++.A]" … "???]") by date(placeholder), so that the entry reads like a dated
// one. date is asked only for the placeholders the table holds.
QString withMovableDates(const QString &table, const std::function<QString(const QString &placeholder)> &date);

// Reserved Office markers.
// "^^^" as a whole line: the line of the current season or psalter day applies.
bool takesSeasonalLine(const QString &line);
// "%%%" as a whole line, alone or followed by "Xsa", "A", "M" or "Xst": the
// complementary psalmody with that code (empty for the standard one).
std::optional<QString> complementaryPsalmody(const QString &line);
// The tags of the commons of saints, in table order.
const QStringList &commonsTags();
inline constexpr auto kCommonsEnd = "endofarraytobekept";
inline constexpr auto kMemorialsEnd = "endoflist";

} // namespace ReadingTable
