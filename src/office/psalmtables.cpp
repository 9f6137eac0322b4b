/*
 * Reads every psalm table from the program's resources on the first call of any accessor and keeps
 * the texts in one static array indexed by Table. Each public function returns its cached text, so
 * the lists can be rebuilt often without reopening the files. A file that cannot be opened leaves
 * its slot null, and its accessor then returns an empty string. complementaryPsalmody also picks
 * one line of its table by code.
 */
#include "psalmtables.h"

#include <QFile>
#include <QStringList>
#include <array>

namespace PsalmTables {

namespace {

// The files under data/tables/office/psalms, in the order of Table.
constexpr std::array kFiles = {
    "hours-psalter.txt",
    "hours-week-one-midday.txt",
    "hours-advent.txt",
    "hours-christmas.txt",
    "hours-lent.txt",
    "hours-easter.txt",
    "hours-easter-opt.txt",
    "hours-feasts.txt",
    "hours-ordinary-feasts.txt",
    "hours-king.txt",
    "hours-epiphany-baptism.txt",
    "hours-christmas-octave.txt",
    "hours-commons-readings.txt",
    "hours-commons-psalms.txt",
    "matins-ordinary-psalter.txt",
    "matins-season-psalter.txt",
    "matins-advent.txt",
    "matins-christmas.txt",
    "matins-lent.txt",
    "matins-easter.txt",
    "matins-easter-opt.txt",
    "matins-ordinary-feasts.txt",
    "matins-king.txt",
    "matins-epiphany-baptism.txt",
    "matins-commons.txt",
    "compline.txt",
    "invitatory.txt",
    "hours-complementary.txt",
};

// Each enumerator indexes both kFiles and the cached array, so a table added here needs its file
// name at the same position in kFiles; the static_assert below catches a count mismatch but not
// two swapped names.
enum Table
{
    FourWeekPsalter,
    WeekOneMiddayTable,
    AdventHoursPsalms,
    ChristmasHoursPsalms,
    LentHoursPsalms,
    EasterHoursPsalms,
    EasterHoursPsalmsOpt,
    FeastsHoursPsalms,
    OrdinaryFeastsHoursPsalms,
    KingHoursPsalms,
    EpiphanyBaptismHoursPsalms,
    ChristmasOctavePsalmody,
    CommonsReadings,
    CommonsPsalms,
    OrdinaryMatinsPsalter,
    SeasonMatinsPsalter,
    AdventMatinsPsalms,
    ChristmasMatinsPsalms,
    LentMatinsPsalms,
    EasterMatinsPsalms,
    EasterMatinsPsalmsOpt,
    OrdinaryFeastsMatinsPsalms,
    KingMatinsPsalms,
    EpiphanyBaptismMatinsPsalms,
    MatinsCommons,
    ComplineTable,
    InvitatoryLine,
    ComplementaryPsalmody,
    TableCount
};
static_assert(kFiles.size() == TableCount);

// Each table is read once: the lists are rebuilt from them many times.
QString table(Table which)
{
    // A function-local static, so the lambda runs once, on the first call, with thread-safe
    // initialisation under C++11 rules; all 28 files are read at that moment.
    static const std::array<QString, kFiles.size()> tables = [] {
        std::array<QString, kFiles.size()> all;
        for (std::size_t i = 0; i < kFiles.size(); ++i) {
            QFile file(QStringLiteral(":/tables/office/psalms/") + QLatin1String(kFiles[i]));
            // An unopened file is skipped without error; its slot stays a null QString, so its
            // accessor returns an empty string instead of failing.
            if (file.open(QIODevice::ReadOnly))
                all[i] = QString::fromUtf8(file.readAll());
        }
        return all;
    }();
    // Returns a copy, which QString's implicit sharing keeps cheap because the characters are not
    // duplicated.
    return tables[which];
}

} // namespace

QString fourWeekPsalter()
{
    return table(FourWeekPsalter);
}

QString weekOneMiddayTable()
{
    return table(WeekOneMiddayTable);
}

QString adventHoursPsalms()
{
    return table(AdventHoursPsalms);
}

QString christmasHoursPsalms()
{
    return table(ChristmasHoursPsalms);
}

QString lentHoursPsalms()
{
    return table(LentHoursPsalms);
}

QString easterHoursPsalms()
{
    return table(EasterHoursPsalms);
}

QString easterHoursPsalmsOpt()
{
    return table(EasterHoursPsalmsOpt);
}

QString feastsHoursPsalms()
{
    return table(FeastsHoursPsalms);
}

QString ordinaryFeastsHoursPsalms()
{
    return table(OrdinaryFeastsHoursPsalms);
}

QString kingHoursPsalms()
{
    return table(KingHoursPsalms);
}

QString epiphanyBaptismHoursPsalms()
{
    return table(EpiphanyBaptismHoursPsalms);
}

QString christmasOctavePsalmody()
{
    return table(ChristmasOctavePsalmody);
}

QString commonsReadings()
{
    return table(CommonsReadings);
}

QString commonsPsalms()
{
    return table(CommonsPsalms);
}

QString ordinaryMatinsPsalter()
{
    return table(OrdinaryMatinsPsalter);
}

QString seasonMatinsPsalter()
{
    return table(SeasonMatinsPsalter);
}

QString adventMatinsPsalms()
{
    return table(AdventMatinsPsalms);
}

QString christmasMatinsPsalms()
{
    return table(ChristmasMatinsPsalms);
}

QString lentMatinsPsalms()
{
    return table(LentMatinsPsalms);
}

QString easterMatinsPsalms()
{
    return table(EasterMatinsPsalms);
}

QString easterMatinsPsalmsOpt()
{
    return table(EasterMatinsPsalmsOpt);
}

QString ordinaryFeastsMatinsPsalms()
{
    return table(OrdinaryFeastsMatinsPsalms);
}

QString kingMatinsPsalms()
{
    return table(KingMatinsPsalms);
}

QString epiphanyBaptismMatinsPsalms()
{
    return table(EpiphanyBaptismMatinsPsalms);
}

QString matinsCommons()
{
    return table(MatinsCommons);
}

QString complineTable()
{
    return table(ComplineTable);
}

QString invitatoryLine()
{
    return table(InvitatoryLine);
}

QString complementaryPsalmody(const QString &code)
{
    // One set per line, in this order of codes.
    static const QStringList codes = { QString(), "Xst", "Xsa", "A", "M" };
    // Split at LF only, so line i is the set for codes[i]: "Xsa" finds index 2 and returns the
    // third line.
    static const QStringList sets = table(ComplementaryPsalmody).split(u'\n');
    const qsizetype index = codes.indexOf(code.isNull() ? QString() : code);
    // An unknown code gives -1, and if the file is missing its null text splits into one empty
    // line, so "M" (index 4) falls past the end; both cases return an empty string.
    if (index < 0 || index >= sets.size())
        return QString();
    return sets.at(index);
}

} // namespace PsalmTables
