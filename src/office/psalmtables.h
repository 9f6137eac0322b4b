#pragma once

#include <QString>

// The psalm tables of the Office and the other small Office tables held as
// constants: Bangla reading tables with LF line ends, read once from the
// program's resources.
namespace PsalmTables {

// Day Hours (Lauds, Midday, Vespers).

// The four-week psalter: weeks at "[]", days at "/" (Sunday first), three lines
// per day, each closed by a line end; a Saturday has no Vespers line.
QString fourWeekPsalter();
// The Midday psalms of week I, one line per weekday, Sunday first.
QString weekOneMiddayTable();
// The gradual psalmody of Terce "#" Sext "#" None: the standard set for an
// empty code, else the set of "Xst", "Xsa", "A" or "M"; empty for another code.
QString complementaryPsalmody(const QString &code = QString());

// One entry of three lines (Lauds, Midday, Vespers) per row of the list.
QString adventHoursPsalms(); // 21 entries: weeks 1 to 3 and the Fourth Sunday
QString christmasHoursPsalms(); // 7 entries: 25 December to the Second Sunday
QString lentHoursPsalms(); // 46 entries
QString easterHoursPsalms(); // 50 entries, the Ascension on Thursday (entry 39)
QString easterHoursPsalmsOpt(); // 50 entries, the Ascension on Sunday (entry 42)
QString feastsHoursPsalms(); // 42 entries, the rows of the feasts list
QString ordinaryFeastsHoursPsalms(); // Holy Trinity, Corpus Christi, Sacred Heart
QString kingHoursPsalms(); // Christ the King
QString epiphanyBaptismHoursPsalms(); // Epiphany, Baptism of the Lord
// The Lauds line and the Vespers line of 29 to 31 December.
QString christmasOctavePsalmody();

// The commons of saints: "/" before each entry, the tag, then its lines.
QString commonsReadings(); // Lauds, Midday (Terce#Sext#None), Vespers; "$" variants
QString commonsPsalms(); // Lauds, Midday marker, Vespers

// Office of Readings: one line of three psalms per row.

QString ordinaryMatinsPsalter(); // weeks at "[]", seven lines each
QString seasonMatinsPsalter(); // the same psalter for the strong seasons
QString adventMatinsPsalms(); // 21 lines
QString christmasMatinsPsalms(); // 7 lines
QString lentMatinsPsalms(); // 46 lines
QString easterMatinsPsalms(); // 50 lines, the Ascension on Thursday
QString easterMatinsPsalmsOpt(); // 50 lines, the Ascension on Sunday
QString ordinaryFeastsMatinsPsalms(); // 3 lines
QString kingMatinsPsalms(); // 1 line
QString epiphanyBaptismMatinsPsalms(); // 2 lines
// The commons: tag, three psalms and the reading ("$" variants) per entry.
QString matinsCommons();

// Compline: label % psalmody % reading % canticle, Sunday first.
QString complineTable();
// The Invitatory psalms after an empty first field, "%" between them.
QString invitatoryLine();

} // namespace PsalmTables
