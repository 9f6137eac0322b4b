/*
 * Builds the English title lists that MainWinTexts offers as defaults. Most lists have five season
 * blocks (Advent, Christmas, Lent, Easter, Ordinary Time). Within a block titles are joined by
 * "\n", and blocks are joined by "\n*". The titles are generated by small helpers: ordinals, "Nth
 * Week - Day" titles, A/B/C cycles and dated ranges. The two Office lists reuse one Easter block
 * and change a single row of it chosen by a fixed index. The two saints' lists are plain
 * newline-joined literals.
 */
#include "mainwintitlelists.h"

#include <QStringList>
#include <array>

using namespace Qt::StringLiterals;

namespace MainWinTitleLists {

namespace {

// The index of a day name is its weekday number, 0 Sunday to 6 Saturday; FirstDay and the lastDay
// argument of weekDays index into it.
const std::array<QString, 7> kDayNames
    = { u"Sunday"_s, u"Monday"_s, u"Tuesday"_s, u"Wednesday"_s, u"Thursday"_s, u"Friday"_s, u"Saturday"_s };
const std::array<QString, 3> kCycles = { u"A"_s, u"B"_s, u"C"_s };

enum class FirstDay
{
    // The enum's value is the index at which weekDays starts in kDayNames: Sunday starts with the
    // Sunday title, Monday skips it.
    Sunday = 0,
    Monday = 1
};

// "1st", "2nd", "3rd", "4th" … "11th", "12th", "13th" … "21st" … "34th".
QString ordinal(int n)
{
    // The last two digits decide the 11–13 case, so 12 gives "12th" and 111 gives "111th", while
    // 22 (last digit 2) gives "22nd".
    const int lastTwo = n % 100;
    const char *suffix = "th";
    if (lastTwo < 11 || lastTwo > 13) {
        switch (n % 10) {
        case 1:
            suffix = "st";
            break;
        case 2:
            suffix = "nd";
            break;
        case 3:
            suffix = "rd";
            break;
        default:
            break;
        }
    }
    return QString::number(n) + QLatin1String(suffix);
}

QString weekTitle(int week, const QString &what)
{
    // For example weekTitle(3, "Friday") gives "3rd Week - Friday".
    return ordinal(week) + u" Week - "_s + what;
}

// "1st Week - Monday" … for the weeks first to last, the days from the first
// day of the week to the last.
QStringList weekDays(int first, int last, FirstDay firstDay, int lastDay = 6)
{
    QStringList titles;
    // This gives (last - first + 1) × (lastDay - firstDay + 1) titles. weekDays(3, 3, Monday, 5)
    // gives the five titles from "3rd Week - Monday" to "3rd Week - Friday".
    for (int week = first; week <= last; ++week) {
        for (int day = int(firstDay); day <= lastDay; ++day)
            titles << weekTitle(week, kDayNames[day]);
    }
    return titles;
}

// name + " A" … " C" + tail for each cycle.
QStringList cycles(const QString &name, const QString &tail = QString())
{
    QStringList titles;
    // For example cycles("Baptism", ", Feast") gives "Baptism A, Feast", "Baptism B, Feast" and
    // "Baptism C, Feast".
    for (const QString &cycle : kCycles)
        titles << name + u' ' + cycle + tail;
    return titles;
}

QStringList sundays(int first, int last)
{
    QStringList titles;
    // Each week gives three titles, one per cycle, so sundays(1, 4) gives 12 titles, from "1st
    // Week - Sunday A" to "4th Week - Sunday C".
    for (int week = first; week <= last; ++week)
        titles << cycles(weekTitle(week, u"Sunday"_s));
    return titles;
}

QStringList dated(int firstDay, int lastDay, const QString &month)
{
    QStringList titles;
    // For example dated(29, 31, "December") gives "29 December", "30 December" and "31 December".
    for (int day = firstDay; day <= lastDay; ++day)
        titles << QString::number(day) + u' ' + month;
    return titles;
}

const QStringList kWeekdaysOrChristmasDays = { u"Monday or 7 January"_s, u"Tuesday or 8 January"_s,
    u"Wednesday or 9 January"_s, u"Thursday or 10 January"_s, u"Friday or 11 January"_s, u"Saturday or 12 January"_s };

QString seasonList(const std::array<QStringList, 5> &blocks)
{
    QStringList joined;
    for (const QStringList &block : blocks)
        joined << block.join(u'\n');
    // Every block after the first starts with "*" on a new line. Blocks {"a", "b"} and {"c"} give
    // "a\nb\n*c".
    return joined.join(u"\n*"_s);
}

// The Office lists, with the Easter Time block as given.
QString officeList(QStringList easter)
{
    // The Advent block has 29 titles: weeks 1–2 from Sunday to Saturday (14), week 3 from Sunday
    // to Friday (6), the 4th-week Sunday, then 17–24 December (8).
    QStringList advent = weekDays(1, 2, FirstDay::Sunday);
    advent << weekDays(3, 3, FirstDay::Sunday, 5) << weekTitle(4, u"Sunday"_s) << dated(17, 24, u"December"_s);

    QStringList christmas = { u"25 December: Nativity"_s, u"Holy Family"_s };
    christmas << dated(29, 31, u"December"_s) << u"1 January: Mary Mother of God"_s << weekTitle(2, u"Sunday"_s)
              << dated(2, 5, u"January"_s) << u"6 January (before Epiphany)"_s << u"7 January (before Epiphany)"_s
              << u"Epiphany"_s << kWeekdaysOrChristmasDays << u"Baptism of the Lord"_s;

    QStringList lent = { u"Ash Wednesday"_s, u"Thursday (after Ash Wednesday)"_s, u"Friday (after Ash Wednesday)"_s,
        u"Saturday (after Ash Wednesday)"_s };
    lent << weekDays(1, 5, FirstDay::Sunday) << u"Palm Sunday"_s << u"Holy Week - Monday"_s << u"Holy Week - Tuesday"_s
         << u"Holy Week - Wednesday"_s << u"Holy Week - Thursday"_s << u"Holy Week - Friday"_s
         << u"Holy Week - Saturday"_s;

    QStringList ordinary = { u"Holy Trinity"_s, u"Corpus Christi"_s, u"Sacred Heart"_s };
    ordinary << weekDays(1, 34, FirstDay::Sunday);
    // The ordinary block has 3 + 34 × 7 = 238 titles. Index 234 = 3 + 33 × 7 is the first title of
    // week 34, "34th Week - Sunday", which gets the feast's name added.
    ordinary[234] = u"34th Week - Sunday - Christ the King"_s;

    return seasonList({ advent, christmas, lent, easter, ordinary });
}

// Easter Sunday, the octave, weeks 2 to 7 from Sunday, Pentecost.
QStringList officeEaster()
{
    // The block has 50 titles: row 0 Easter Sunday, rows 1–6 the octave, rows 7–48 weeks 2–7 with
    // seven days each, and row 49 Pentecost.
    QStringList easter = { u"Easter Sunday"_s };
    for (int day = 1; day <= 6; ++day)
        easter << u"Easter Octave - "_s + kDayNames[day];
    easter << weekDays(2, 7, FirstDay::Sunday) << u"Pentecost"_s;
    return easter;
}

// Week w (2–7), day d has row 7 + (w − 2) × 7 + d. The 6th-week Thursday is 7 + 4 × 7 + 4 = 39,
// and the 7th-week Sunday is 7 + 5 × 7 + 0 = 42. These constants have to change if the Easter
// block's layout does.
constexpr int kSixthThursdayRow = 39;
constexpr int kSeventhSundayRow = 42;

} // namespace

QString sundayAll()
{
    // The Sunday and Mass list: every Sunday comes in three cycle titles, and the feasts that
    // change by cycle come in three too.
    const QStringList advent = sundays(1, 4);

    QStringList christmas = { u"Christmas - Vigil, Solemnity"_s, u"Christmas - Midnight, Solemnity"_s,
        u"Christmas - Dawn, Solemnity"_s, u"Christmas - Day, Solemnity"_s };
    christmas << cycles(u"Holy Family"_s, u", Feast"_s) << u"Mary, Mother of God, Solemnity"_s << u"2nd Week - Sunday"_s
              << u"Epiphany, Solemnity"_s << cycles(u"Baptism"_s, u", Feast"_s);

    QStringList lent = { u"Ash Wednesday"_s };
    lent << sundays(1, 5) << cycles(u"Holy Week - Palm Sunday"_s) << u"Holy Thursday (Morning)"_s
         << u"Holy Thursday (Evening)"_s << u"Holy Friday"_s;

    QStringList easter = cycles(u"Easter Vigil"_s, u", Solemnity"_s);
    easter << u"Easter Sunday, Solemnity"_s << sundays(2, 6) << cycles(u"Ascension"_s, u", Solemnity"_s)
           << sundays(7, 7) << u"Pentecost - Vigil, Solemnity"_s << cycles(u"Pentecost"_s, u", Solemnity"_s);

    QStringList ordinary = sundays(2, 33);
    // Ordinary Time holds Sundays 2–33 (96 titles) followed by the four solemnities in three
    // cycles each (12 titles), in this order.
    for (const char *name : { "Christ the King", "Holy Trinity", "Corpus Christi", "Sacred Heart" })
        ordinary << cycles(QLatin1String(name), u", Solemnity"_s);

    return seasonList({ advent, christmas, lent, easter, ordinary });
}

QString weeksAll()
{
    // The weekday list starts each week on Monday; Advent has weeks 1–2 from Monday to Saturday
    // (12), week 3 from Monday to Friday (5), then 17–24 December.
    QStringList advent = weekDays(1, 2, FirstDay::Monday);
    advent << weekDays(3, 3, FirstDay::Monday, 5) << dated(17, 24, u"December"_s);

    QStringList christmas = dated(29, 31, u"December"_s);
    christmas << dated(2, 5, u"January"_s) << u"6 January (before Epiphany)"_s << u"7 January (before Epiphany)"_s
              << kWeekdaysOrChristmasDays;

    QStringList lent = { u"Thursday (after Ash Wednesday)"_s, u"Friday (after Ash Wednesday)"_s,
        u"Saturday (after Ash Wednesday)"_s };
    lent << weekDays(1, 2, FirstDay::Monday);
    // For each of weeks 3–5, a heading such as "3rd Week (optional)" comes before that week's six
    // weekday titles.
    for (int week = 3; week <= 5; ++week)
        lent << ordinal(week) + u" Week (optional)"_s << weekDays(week, week, FirstDay::Monday);
    lent << u"Holy Week - Monday"_s << u"Holy Week - Tuesday"_s << u"Holy Week - Wednesday"_s;

    QStringList easter;
    for (int day = 1; day <= 6; ++day)
        easter << u"Easter Octave - "_s + kDayNames[day];
    easter << weekDays(2, 7, FirstDay::Monday);
    // The last title, "7th Week - Saturday", becomes "7th Week - Saturday (morning)".
    easter.last() += u" (morning)"_s;

    // The Ordinary Time block is weeks 1–34 from Monday to Saturday, 204 titles with no feasts.
    return seasonList({ advent, christmas, lent, easter, weekDays(1, 34, FirstDay::Monday) });
}

// Ascension on Thursday: the 6th-week Thursday is the Ascension.
QString weeksAllLit()
{
    QStringList easter = officeEaster();
    // Row 39, "6th Week - Thursday", is replaced and the row count stays 50, so later rows keep
    // their places.
    easter[kSixthThursdayRow] = u"Ascension"_s;
    return officeList(easter);
}

// Ascension moved to Sunday: the 7th-week Sunday is the Ascension.
QString weeksOptAll()
{
    QStringList easter = officeEaster();
    // Row 42, "7th Week - Sunday", is replaced and the other rows are left as they are.
    easter[kSeventhSundayRow] = u"Ascension"_s;
    return officeList(easter);
}

QString solemnAll()
{
    return QStringList {
        u"25 January - Conversion of St Paul, apostle, Feast"_s,
        u"26 January - Ss Timothy and Titus, bishops, Memorial"_s,
        u"2 February - Presentation of the Lord, Feast"_s,
        u"22 February - See of St Peter, apostle, Feast"_s,
        u"19 March - St Joseph, Husband of the Blessed Virgin Mary, Solemnity"_s,
        u"25 March - Annunciation of the Lord, Solemnity"_s,
        u"25 April - St Mark the Evangelist, Feast"_s,
        u"3 May - Ss Philip and James, Apostles, Feast"_s,
        u"14 May - St Matthias the Apostle, Feast"_s,
        u"31 May - Visitation of the Virgin Mary, Feast"_s,
        u"!!! - Blessed Virgin Mary, Mother of the Church, Memorial"_s,
        u"+++ - Our Lord Jesus Christ, the Eternal High Priest–A, Feast"_s,
        u"+++ - Our Lord Jesus Christ, the Eternal High Priest–B, Feast"_s,
        u"+++ - Our Lord Jesus Christ, the Eternal High Priest–C, Feast"_s,
        u"??? - Immaculate Heart of the Blessed Virgin Mary, Memorial"_s,
        u"11 June - St Barnabas the Apostle, Memorial"_s,
        u"24 June - Birth of St John the Baptist, Solemnity (Vigil)"_s,
        u"24 June - Birth of St John the Baptist, Solemnity"_s,
        u"29 June - Ss Peter and Paul, Apostles, Solemnity (Vigil)"_s,
        u"29 June - Ss Peter and Paul, Apostles, Solemnity"_s,
        u"3 July - St Thomas the Apostle, Feast"_s,
        u"22 July - St Mary Magdalene, Feast"_s,
        u"25 July - St James the Apostle, Feast"_s,
        u"29 July - Ss Martha, Mary and Lazarus, Memorial"_s,
        u"6 August - Transfiguration of the Lord–A, Feast"_s,
        u"6 August - Transfiguration of the Lord–B, Feast"_s,
        u"6 August - Transfiguration of the Lord–C, Feast"_s,
        u"10 August - St Lawrence, deacon and martyr, Feast"_s,
        u"15 August - Assumption of the Virgin Mary, Solemnity (Vigil)"_s,
        u"15 August - Assumption of the Virgin Mary, Solemnity"_s,
        u"24 August - St Bartholomew the Apostle, Feast"_s,
        u"29 August - The Beheading of St John the Baptist, Memorial"_s,
        u"8 September - Birth of the Virgin Mary, Feast"_s,
        u"14 September - Exaltation of the Holy Cross, Feast"_s,
        u"15 September - Our Lady of sorrow, Memorial"_s,
        u"21 September - St Matthew the Evangelist, Apostle, Evangelist, Feast"_s,
        u"29 September - Ss Michael, Gabriel and Raphael, Archangels, Feast"_s,
        u"2 October - The Guardian Angels, Memorial"_s,
        u"18 October - St Luke the Evangelist, Feast"_s,
        u"28 October - Ss Simon and Jude, apostles, Feast"_s,
        u"1 November - All Saints, Solemnity"_s,
        u"2 November - All Souls Day-1st, ranked with solemnities"_s,
        u"2 November - All Souls Day-2nd, ranked with solemnities"_s,
        u"2 November - All Souls Day-3rd, ranked with solemnities"_s,
        u"9 November - Dedication of the Lateran Basilica, Feast"_s,
        u"30 November - St Andrew the Apostle, Feast"_s,
        u"8 December - Immaculate Conception, Solemnity"_s,
        u"26 December - St Stephen, the first martyr, Feast"_s,
        u"27 December - St John the Apostle and evangelist, Feast"_s,
        u"28 December - Holy Innocents, martyrs, Feast"_s,
    }
        .join(u'\n');
}

QString solemnAllLit()
{
    // The shorter saints' list. Each feast appears once, with no cycle or vigil rows; the Eternal
    // High Priest and All Souls rows are single. Most titles lack a rank, and some saints absent
    // from solemnAll are added.
    return QStringList {
        u"21 January - St Agnes"_s,
        u"25 January - Conversion of St Paul"_s,
        u"2 February - Presentation of the Lord"_s,
        u"22 February - The See of St Peter"_s,
        u"19 March - St Joseph"_s,
        u"25 March - Annunciation of the Lord"_s,
        u"25 April - St Mark"_s,
        u"3 May - Ss Philip and James"_s,
        u"14 May - St Matthias"_s,
        u"31 May - Visitation of the Virgin Mary"_s,
        u"!!! - Blessed Virgin Mary, Mother of the Church, Memorial"_s,
        u"+++ - Our Lord Jesus Christ, the Eternal High Priest, Feast"_s,
        u"??? - The Immaculate Heart of Mary"_s,
        u"11 June - St Barnabas"_s,
        u"24 June - Birth of St John the Baptist"_s,
        u"29 June - Ss Peter and Paul"_s,
        u"3 July - St Thomas"_s,
        u"22 July - St Mary Magdalene"_s,
        u"25 July - St James"_s,
        u"6 August - Transfiguration of the Lord"_s,
        u"10 August - St Lawrence"_s,
        u"15 August - Assumption of the Virgin Mary"_s,
        u"24 August - St Bartholomew"_s,
        u"29 August - The Beheading of St John the Baptist"_s,
        u"8 September - Birth of the Virgin Mary"_s,
        u"14 September - Exaltation of the Holy Cross"_s,
        u"15 September - Our Lady of sorrow"_s,
        u"21 September - St Matthew"_s,
        u"29 September - Ss Michael, Gabriel and Raphael"_s,
        u"2 October - The Guardian Angels"_s,
        u"7 October - Our Lady of the Rosary"_s,
        u"18 October - St Luke"_s,
        u"28 October - Ss Simon and Jude"_s,
        u"1 November - All Saints"_s,
        u"2 November - All Souls Day"_s,
        u"9 November - Dedication of the Lateran Basilica"_s,
        u"11 November - St Martin of Tours"_s,
        u"30 November - St Andrew"_s,
        u"8 December - Immaculate Conception of the Virgin Mary"_s,
        u"26 December - St Stephen"_s,
        u"27 December - St John"_s,
        u"28 December - Holy Innocents"_s,
    }
        .join(u'\n');
}

} // namespace MainWinTitleLists
