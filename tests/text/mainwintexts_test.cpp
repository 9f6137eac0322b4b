/*
 * Checks the English defaults of the main window's title lists and short texts. Each list is read
 * as "*"-separated blocks of line-separated titles through the helpers in the anonymous namespace.
 * SetUp and TearDown reset the interface-language override to a null QString, while english() sets
 * it to an empty one, and every test calls english() before calling the getters with an empty
 * language. The tests pin block sizes, titles at computed indexes, and the exact two lines in
 * which the Ascension-on-Sunday office list differs from the Thursday list.
 */
#include "text/localization.h"
#include "text/mainwintexts.h"
#include "text/textutil.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// The blocks of a title list, each split into its lines.
QList<QStringList> blocks(const QString &titleList)
{
    // The split on "*" comes first and TextUtil::lines runs on each piece. A piece ending in a
    // line end therefore yields a trailing empty element, and the counts below include it.
    QList<QStringList> result;
    for (const QString &block : titleList.split(u'*'))
        result << TextUtil::lines(block);
    return result;
}

QStringList block(const QString &titleList, int index)
{
    // The index must be below the number of blocks, which is 0 to 4 for the season lists.
    return blocks(titleList).at(index);
}

QList<int> lineCounts(const QString &titleList)
{
    // There is one count per block, in block order. For "a\nb\n*c" this gives {3, 1}.
    QList<int> counts;
    for (const QStringList &lines : blocks(titleList))
        counts << int(lines.size());
    return counts;
}

} // namespace

class MainWinTextsTest : public ::testing::Test
{
protected:
    // Both hooks clear the override so no test inherits another's language.
    void SetUp() override { Localization::overrideInterfaceLanguage(QString()); }
    void TearDown() override { Localization::overrideInterfaceLanguage(QString()); }
    void english() { Localization::overrideInterfaceLanguage(u""_s); }
};

TEST_F(MainWinTextsTest, SeasonTitleListsHaveTheirBlockSizes)
{
    english();
    // Every block but the last ends with a line end: one empty element more.
    EXPECT_EQ(lineCounts(MainWinTexts::kSundayAll("")), (QList<int> { 13, 14, 23, 30, 108 }));
    // The Advent block of weekdays holds 25 titles plus the trailing empty element. The last block
    // has no line end, so its 204 elements are titles at indexes 0 to 203.
    EXPECT_EQ(lineCounts(MainWinTexts::kWeeksAll("")), (QList<int> { 26, 16, 40, 43, 204 }));
    // The two office lists have equal sizes per block, which lets
    // AscensionOnSundayChangesTwoOfficeTitles compare them line by line.
    EXPECT_EQ(lineCounts(MainWinTexts::kWeeksAllLit("")), (QList<int> { 30, 22, 47, 51, 241 }));
    EXPECT_EQ(lineCounts(MainWinTexts::kWeeksOptAll("")), (QList<int> { 30, 22, 47, 51, 241 }));
    // The feast lists are a single block with no "*".
    EXPECT_EQ(lineCounts(MainWinTexts::kSolemnAll("")), QList<int> { 50 });
    EXPECT_EQ(lineCounts(MainWinTexts::kSolemnAllLit("")), QList<int> { 42 });

    for (const QString &list : { MainWinTexts::kSundayAll(""), MainWinTexts::kWeeksAll(""),
             MainWinTexts::kWeeksAllLit(""), MainWinTexts::kWeeksOptAll("") }) {
        // Only the first four parts may end with "\n". Inside a block every element but the last
        // must be non-empty, because the empty one is expected only from that final line end.
        const QStringList parts = list.split(u'*');
        for (int i = 0; i < 4; ++i)
            EXPECT_TRUE(parts[i].endsWith(u"\n")) << i;
        EXPECT_FALSE(parts[4].endsWith(u"\n"));
        for (const QStringList &lines : blocks(list))
            for (int i = 0; i < lines.size() - 1; ++i)
                EXPECT_FALSE(lines[i].isEmpty());
    }
}

TEST_F(MainWinTextsTest, SundayTitles)
{
    english();
    const QString list = MainWinTexts::kSundayAll("");
    // In English the web variant returns exactly the plain list.
    EXPECT_EQ(MainWinTexts::kSundayAllForWeb(""), list);
    EXPECT_TRUE(list.startsWith(u"1st Week - Sunday A\n1st Week - Sunday B\n1st Week - Sunday C\n2nd Week"));
    // Advent Sundays come as A, B, C for each week, so week 4 C sits at 3 * 3 + 2 = 11.
    EXPECT_EQ(block(list, 0)[11], u"4th Week - Sunday C");
    EXPECT_EQ(block(list, 1).mid(0, 13),
        (QStringList { u"Christmas - Vigil, Solemnity"_s, u"Christmas - Midnight, Solemnity"_s,
            u"Christmas - Dawn, Solemnity"_s, u"Christmas - Day, Solemnity"_s, u"Holy Family A, Feast"_s,
            u"Holy Family B, Feast"_s, u"Holy Family C, Feast"_s, u"Mary, Mother of God, Solemnity"_s,
            u"2nd Week - Sunday"_s, u"Epiphany, Solemnity"_s, u"Baptism A, Feast"_s, u"Baptism B, Feast"_s,
            u"Baptism C, Feast"_s }));
    const QStringList lent = block(list, 2);
    EXPECT_EQ(lent[0], u"Ash Wednesday");
    // Lent starts with Ash Wednesday at 0, then three cycle titles per week from index 1, so 5th C
    // is 1 + 4 * 3 + 2 = 15.
    EXPECT_EQ(lent[15], u"5th Week - Sunday C");
    EXPECT_EQ(lent[16], u"Holy Week - Palm Sunday A");
    // Palm Sunday A, B and C take 16 to 18, so the Triduum titles start at 19.
    EXPECT_EQ(lent.mid(19, 3),
        (QStringList { u"Holy Thursday (Morning)"_s, u"Holy Thursday (Evening)"_s, u"Holy Friday"_s }));
    const QStringList easter = block(list, 3);
    EXPECT_EQ(easter[0], u"Easter Vigil A, Solemnity");
    // Vigil A to C take 0 to 2 and Easter Sunday takes 3, so weekly Sundays start at 4.
    EXPECT_EQ(easter[3], u"Easter Sunday, Solemnity");
    EXPECT_EQ(easter[4], u"2nd Week - Sunday A");
    // Weeks 2 to 6 fill 4 to 18 and Ascension A to C fill 19 to 21. The 7th week then takes 22 to
    // 24, and Pentecost vigil plus A to C take 25 to 28, which gives 29 titles and 30 elements.
    EXPECT_EQ(easter[21], u"Ascension C, Solemnity");
    EXPECT_EQ(easter[22], u"7th Week - Sunday A");
    EXPECT_EQ(easter[25], u"Pentecost - Vigil, Solemnity");
    EXPECT_EQ(easter[28], u"Pentecost C, Solemnity");
    const QStringList ordinary = block(list, 4);
    // The index is (week - 2) * 3 + cycle: 21st A is 19 * 3 = 57 and 33rd C is 31 * 3 + 2 = 95.
    // Christ the King follows at 96, and the block ends at 107, matching its 108 elements with no
    // trailing empty.
    EXPECT_EQ(ordinary[0], u"2nd Week - Sunday A");
    EXPECT_EQ(ordinary[57], u"21st Week - Sunday A");
    EXPECT_EQ(ordinary[95], u"33rd Week - Sunday C");
    EXPECT_EQ(ordinary[96], u"Christ the King A, Solemnity");
    EXPECT_EQ(ordinary[102], u"Corpus Christi A, Solemnity");
    EXPECT_EQ(ordinary[107], u"Sacred Heart C, Solemnity");
}

TEST_F(MainWinTextsTest, WeekdayTitles)
{
    english();
    const QString list = MainWinTexts::kWeeksAll("");
    const QStringList advent = block(list, 0);
    // Weekdays run Monday to Saturday, so week n, day d sits at 6 * (n - 1) + d. 3rd Friday is 12
    // + 4 = 16, and the dated days 17 to 24 December follow at 17 to 24.
    EXPECT_EQ(advent[0], u"1st Week - Monday");
    EXPECT_EQ(advent[16], u"3rd Week - Friday");
    EXPECT_EQ(advent[17], u"17 December");
    EXPECT_EQ(advent[24], u"24 December");
    const QStringList christmas = block(list, 1);
    // 29 to 31 December take 0 to 2 and 2 January is at 3. The "or" titles from 9 to 14 make 15
    // titles and 16 elements.
    EXPECT_EQ(christmas[0], u"29 December");
    EXPECT_EQ(christmas[3], u"2 January");
    EXPECT_EQ(christmas[7], u"6 January (before Epiphany)");
    EXPECT_EQ(christmas[8], u"7 January (before Epiphany)");
    EXPECT_EQ(christmas[9], u"Monday or 7 January");
    EXPECT_EQ(christmas[14], u"Saturday or 12 January");
    const QStringList lent = block(list, 2);
    // Three days after Ash Wednesday take 0 to 2, and each week's "(optional)" line precedes its
    // six weekdays. That puts 3rd optional at 3 + 12 = 15, and Holy Week Wednesday at 38.
    EXPECT_EQ(lent[0], u"Thursday (after Ash Wednesday)");
    EXPECT_EQ(lent[3], u"1st Week - Monday");
    EXPECT_EQ(lent[15], u"3rd Week (optional)");
    EXPECT_EQ(lent[16], u"3rd Week - Monday");
    EXPECT_EQ(lent[22], u"4th Week (optional)");
    EXPECT_EQ(lent[29], u"5th Week (optional)");
    EXPECT_EQ(lent[35], u"5th Week - Saturday");
    EXPECT_EQ(lent[38], u"Holy Week - Wednesday");
    const QStringList easter = block(list, 3);
    // Six octave days take 0 to 5, and weeks 2 to 7 add six days each. 7th Saturday is therefore 6
    // + 35 = 41.
    EXPECT_EQ(easter[0], u"Easter Octave - Monday");
    EXPECT_EQ(easter[6], u"2nd Week - Monday");
    EXPECT_EQ(easter[41], u"7th Week - Saturday (morning)");
    const QStringList ordinary = block(list, 4);
    EXPECT_EQ(ordinary[0], u"1st Week - Monday");
    // The 6 * (n - 1) + d rule again gives 11th Wednesday at 62, 22nd Monday at 126 and 34th
    // Saturday at 203.
    EXPECT_EQ(ordinary[6 * 10 + 2], u"11th Week - Wednesday");
    EXPECT_EQ(ordinary[6 * 21], u"22nd Week - Monday");
    EXPECT_EQ(ordinary[203], u"34th Week - Saturday");
}

TEST_F(MainWinTextsTest, OfficeTitles)
{
    english();
    const QString list = MainWinTexts::kWeeksAllLit("");
    const QStringList advent = block(list, 0);
    // The office lists include Sundays, seven days per week. 3rd Friday is 2 * 7 + 5 = 19, and 4th
    // Sunday follows at 20.
    EXPECT_EQ(advent[0], u"1st Week - Sunday");
    EXPECT_EQ(advent[19], u"3rd Week - Friday");
    EXPECT_EQ(advent[20], u"4th Week - Sunday");
    EXPECT_EQ(advent[28], u"24 December");
    EXPECT_EQ(block(list, 1).mid(0, 21),
        (QStringList { u"25 December: Nativity"_s, u"Holy Family"_s, u"29 December"_s, u"30 December"_s,
            u"31 December"_s, u"1 January: Mary Mother of God"_s, u"2nd Week - Sunday"_s, u"2 January"_s,
            u"3 January"_s, u"4 January"_s, u"5 January"_s, u"6 January (before Epiphany)"_s,
            u"7 January (before Epiphany)"_s, u"Epiphany"_s, u"Monday or 7 January"_s, u"Tuesday or 8 January"_s,
            u"Wednesday or 9 January"_s, u"Thursday or 10 January"_s, u"Friday or 11 January"_s,
            u"Saturday or 12 January"_s, u"Baptism of the Lord"_s }));
    const QStringList lent = block(list, 2);
    // Four days from Ash Wednesday precede the 1st Sunday at 4, so 5th Saturday is 4 + 4 * 7 + 6 =
    // 38.
    EXPECT_EQ(lent[4], u"1st Week - Sunday");
    EXPECT_EQ(lent[38], u"5th Week - Saturday");
    EXPECT_EQ(lent[39], u"Palm Sunday");
    EXPECT_EQ(lent[43], u"Holy Week - Thursday");
    EXPECT_EQ(lent[45], u"Holy Week - Saturday");
    const QStringList easter = block(list, 3);
    // Easter Sunday is at 0, the octave at 1 to 6, and week n starts at 7 * (n - 1). Thursday of
    // week 6 is 35 + 4 = 39, where Ascension stands in this list.
    EXPECT_EQ(easter[0], u"Easter Sunday");
    EXPECT_EQ(easter[6], u"Easter Octave - Saturday");
    EXPECT_EQ(easter[7], u"2nd Week - Sunday");
    EXPECT_EQ(easter[39], u"Ascension");
    EXPECT_EQ(easter[42], u"7th Week - Sunday");
    EXPECT_EQ(easter[48], u"7th Week - Saturday");
    EXPECT_EQ(easter[49], u"Pentecost");
    const QStringList ordinary = block(list, 4);
    // Three solemnities precede the 1st Sunday at 3, so 15th Sunday is 3 + 14 * 7 = 101 and 33rd
    // Saturday is 3 + 32 * 7 + 6 = 233.
    EXPECT_EQ(ordinary.mid(0, 4),
        (QStringList { u"Holy Trinity"_s, u"Corpus Christi"_s, u"Sacred Heart"_s, u"1st Week - Sunday"_s }));
    EXPECT_EQ(ordinary[101], u"15th Week - Sunday");
    EXPECT_EQ(ordinary[233], u"33rd Week - Saturday");
    EXPECT_EQ(ordinary[234], u"34th Week - Sunday - Christ the King");
    EXPECT_EQ(ordinary[240], u"34th Week - Saturday");
}

TEST_F(MainWinTextsTest, AscensionOnSundayChangesTwoOfficeTitles)
{
    english();
    // Splitting the whole text on "\n" keeps the "*" inside lines, but the comparison stays
    // positional because both lists share their line count.
    const QStringList thursday = MainWinTexts::kWeeksAllLit("").split(u'\n');
    const QStringList sunday = MainWinTexts::kWeeksOptAll("").split(u'\n');
    ASSERT_EQ(thursday.size(), sunday.size());
    QStringList differences;
    for (int i = 0; i < thursday.size(); ++i) {
        if (thursday[i] != sunday[i])
            differences << thursday[i] + u" / "_s + sunday[i];
    }
    // The Thursday list has Ascension at Easter index 39, and the Sunday list moves it to 42, the
    // 7th Sunday.
    EXPECT_EQ(differences, (QStringList { u"Ascension / 6th Week - Thursday"_s, u"7th Week - Sunday / Ascension"_s }));
    EXPECT_EQ(block(MainWinTexts::kWeeksOptAll(""), 3)[42], u"Ascension");
}

TEST_F(MainWinTextsTest, FeastTitles)
{
    english();
    const QStringList mass = TextUtil::lines(MainWinTexts::kSolemnAll(""));
    EXPECT_EQ(mass[0], u"25 January - Conversion of St Paul, apostle, Feast");
    EXPECT_EQ(mass[4], u"19 March - St Joseph, Husband of the Blessed Virgin Mary, Solemnity");
    EXPECT_EQ(mass[10], u"!!! - Blessed Virgin Mary, Mother of the Church, Memorial");
    EXPECT_EQ(mass[11], u"+++ - Our Lord Jesus Christ, the Eternal High Priest\u2013A, Feast");
    EXPECT_EQ(mass[14], u"??? - Immaculate Heart of the Blessed Virgin Mary, Memorial");
    EXPECT_EQ(mass[16], u"24 June - Birth of St John the Baptist, Solemnity (Vigil)");
    EXPECT_EQ(mass[24], u"6 August - Transfiguration of the Lord\u2013A, Feast");
    EXPECT_EQ(mass[41], u"2 November - All Souls Day-1st, ranked with solemnities");
    EXPECT_EQ(mass[46], u"8 December - Immaculate Conception, Solemnity");
    EXPECT_EQ(mass[49], u"28 December - Holy Innocents, martyrs, Feast");
    // The count runs over the whole text, so it counts lines containing "+++", three of them.
    EXPECT_EQ(MainWinTexts::kSolemnAll("").count(u"+++"), 3);

    const QStringList office = TextUtil::lines(MainWinTexts::kSolemnAllLit(""));
    EXPECT_EQ(office[0], u"21 January - St Agnes");
    EXPECT_EQ(office[11], u"+++ - Our Lord Jesus Christ, the Eternal High Priest, Feast");
    EXPECT_EQ(office[12], u"??? - The Immaculate Heart of Mary");
    EXPECT_EQ(office[30], u"7 October - Our Lady of the Rosary");
    EXPECT_EQ(office[36], u"11 November - St Martin of Tours");
    EXPECT_EQ(office[41], u"28 December - Holy Innocents");
}

TEST_F(MainWinTextsTest, ShortEnglishDefaultsAreExact)
{
    english();
    // The typographic quotes and apostrophe are built from code points, not typed into the
    // literals.
    const QString dq1 = QChar(0x201C), dq2 = QChar(0x201D), apostrophe = QChar(0x2019);
    EXPECT_EQ(MainWinTexts::kWelcome(""), u"Welcome, ");
    EXPECT_EQ(
        MainWinTexts::kWelcome1(""), u"\nPlease set interface-language and other items in the Options.\nThank you.");
    EXPECT_EQ(MainWinTexts::kPaschalVigilTime(""),
        u"Paschal Vigil starts after nightfall and ends before daybreak on the Sunday.");
    EXPECT_EQ(MainWinTexts::kRubricSunday(""), u" (Year");
    EXPECT_EQ(MainWinTexts::kErrorExpl(""),
        u"Clicking "_s + dq1 + u"email"_s + dq2 + u" I"_s + apostrophe
            + u"ll be able to correct the wrong data.\nThank you."_s);
    EXPECT_EQ(MainWinTexts::kBanglaCommon(""),
        u"Apart from the Bangla fonts grouped below "_s + dq1 + u"System"_s + dq2
            + u", more Bangla fonts may be available in the full list."_s);
    // Weekday names are separated by "\r", and TextUtil::lines accepts it, giving 7 lines.
    EXPECT_EQ(MainWinTexts::kWeekDays(""), u"Sunday\rMonday\rTuesday\rWednesday\rThursday\rFriday\rSaturday");
    EXPECT_EQ(TextUtil::lines(MainWinTexts::kWeekDays("")).size(), 7);
    EXPECT_EQ(MainWinTexts::kMiddays("").split(u'*').size(), 3);
    EXPECT_EQ(MainWinTexts::kTheHours("").split(u'*'),
        (QStringList { u"Invitatory"_s, u"Lauds (morning)"_s, u"Terce (before noon)"_s, u"Sext (midday)"_s,
            u"None (afternoon)"_s, u"Vespers (evening)"_s, u"Office of Readings"_s, u"Compline (night)"_s }));
}
