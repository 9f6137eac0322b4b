/*
 * Checks the Italian and Bangla values of the MainWinTexts constants against their English
 * defaults, without comparing words. kCatalogue lists each getter, and the helpers reduce a value
 * to what other code reads from it. That means its "*" items and lines, cycle letters, rank
 * endings, leading dates and the words the lists search for. A getter takes a language, and an
 * empty one stands for the interface language. The fixture sets the interface to English and
 * TearDown drops the override with a null string.
 */
#include "text/localization.h"
#include "text/mainwintexts.h"
#include "text/textutil.h"

#include <QRegularExpression>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// name builds the lookup key and labels failures. titleList marks the "*"-separated title lists,
// which are expected to have an Italian value but no Bangla one.
struct Constant
{
    const char *name;
    QString (*getter)(const QString &);
    bool titleList;
};

const Constant kCatalogue[] = {
    { "kSundayAll", MainWinTexts::kSundayAll, true },
    { "kSundayAllForWeb", MainWinTexts::kSundayAllForWeb, true },
    { "kWeeksAll", MainWinTexts::kWeeksAll, true },
    { "kSolemnAll", MainWinTexts::kSolemnAll, true },
    { "kWeeksAllLit", MainWinTexts::kWeeksAllLit, true },
    { "kWeeksOptAll", MainWinTexts::kWeeksOptAll, true },
    { "kSolemnAllLit", MainWinTexts::kSolemnAllLit, true },
    { "kWelcome", MainWinTexts::kWelcome, false },
    { "kWelcome1", MainWinTexts::kWelcome1, false },
    { "kSolemnityMoved", MainWinTexts::kSolemnityMoved, false },
    { "kHolyWeek", MainWinTexts::kHolyWeek, false },
    { "kTriduum", MainWinTexts::kTriduum, false },
    { "kPaschalVigilTime", MainWinTexts::kPaschalVigilTime, false },
    { "kMovedTo23", MainWinTexts::kMovedTo23, false },
    { "kRubricSunday", MainWinTexts::kRubricSunday, false },
    { "kRubricYearEven", MainWinTexts::kRubricYearEven, false },
    { "kRubricYearOdd", MainWinTexts::kRubricYearOdd, false },
    { "kGloria", MainWinTexts::kGloria, false },
    { "kCreed", MainWinTexts::kCreed, false },
    { "kSequence", MainWinTexts::kSequence, false },
    { "kAuto", MainWinTexts::kAuto, false },
    { "kManual", MainWinTexts::kManual, false },
    { "kAnyDay", MainWinTexts::kAnyDay, false },
    { "kCompline", MainWinTexts::kCompline, false },
    { "kFirstVsp", MainWinTexts::kFirstVsp, false },
    { "kInvitat", MainWinTexts::kInvitat, false },
    { "kLauds", MainWinTexts::kLauds, false },
    { "kLH", MainWinTexts::kLH, false },
    { "kMiddays", MainWinTexts::kMiddays, false },
    { "kReadingCapt", MainWinTexts::kReadingCapt, false },
    { "kSecndVsp", MainWinTexts::kSecndVsp, false },
    { "kVespers", MainWinTexts::kVespers, false },
    { "kWeekDays", MainWinTexts::kWeekDays, false },
    { "kMass", MainWinTexts::kMass, false },
    { "kLitHor", MainWinTexts::kLitHor, false },
    { "kReadingCant", MainWinTexts::kReadingCant, false },
    { "kMemoryTitle", MainWinTexts::kMemoryTitle, false },
    { "kErrorMsg", MainWinTexts::kErrorMsg, false },
    { "kErrorExpl", MainWinTexts::kErrorExpl, false },
    { "kTheHours", MainWinTexts::kTheHours, false },
    { "kBanglaCommon", MainWinTexts::kBanglaCommon, false },
};

// What readers rely on: the "*" items, the lines of each item and which of
// them are empty, and the blanks at either end of prefixes and suffixes.
QString shape(const QString &text)
{
    // The result records a leading blank, then each item's line count and the indexes of its empty
    // lines, then a trailing blank. Two values give the same shape only if they split into items
    // and lines the same way.
    QString result = text.startsWith(u' ') ? u"blank "_s : QString();
    for (const QString &item : text.split(u'*')) {
        const QStringList lines = TextUtil::lines(item);
        result += u"[%1 lines, empty:"_s.arg(lines.size());
        for (int i = 0; i < lines.size(); ++i) {
            if (lines[i].isEmpty())
                result += u' ' + QString::number(i);
        }
        result += u"] "_s;
    }
    return result + (text.endsWith(u' ') ? u"blank"_s : QString());
}

bool hasValue(const char *name, const QString &lang)
{
    // The default is a control character that no real value holds. Getting it back therefore means
    // the key "mainWin." + name has no value in that language.
    const QString missing = u"\u0001"_s;
    return Localization::lookup(u"mainWin."_s + QLatin1String(name), missing, lang) != missing;
}

QStringList allLines(const QString &titleList)
{
    // Dropping the "*" markers lets lines be counted across the whole list, so line i in English
    // and Italian refer to the same row.
    return TextUtil::lines(titleList.split(u'*').join(QString()));
}

// Pairs of English and Italian lines of a title list, line by line.
QList<std::pair<QString, QString>> linePairs(QString (*getter)(const QString &))
{
    // An empty language gives English, because the fixture forces the English interface.
    const QStringList english = allLines(getter(u""_s));
    const QStringList italian = allLines(getter(u"it"_s));
    QList<std::pair<QString, QString>> pairs;
    // Pairs stop at the shorter list. Differences in line count are left to the shape test.
    for (int i = 0; i < qMin(english.size(), italian.size()); ++i)
        pairs.append({ english[i], italian[i] });
    return pairs;
}

bool containsAny(const QString &text, const QStringList &words)
{
    for (const QString &word : words) {
        if (TextUtil::contains(text, word))
            return true;
    }
    return false;
}

// The caption the Mass list shows above a Lent row: Holy Week, Triduum or the
// season, found by the words the list builder searches for.
QString lentCaption(const QString &title)
{
    // The Holy Week words are checked first. A title with "Holy" and "evening" counts as triduum,
    // while "Holy" alone counts as holy week. Titles without those words are triduum only if they
    // name the vigil.
    if (containsAny(title, { u"Holy"_s, u"sant"_s }))
        return containsAny(title, { u"evening"_s, u"friday"_s, u"sera"_s, u"venerdì"_s }) ? u"triduum"_s
                                                                                          : u"holy week"_s;
    return containsAny(title, { u"easter vigil"_s, u"veglia pa"_s }) ? u"triduum"_s : u"season"_s;
}

QString cycleLetter(const QString &title)
{
    // Captures A, B or C standing after a blank and before a comma or the end. "Domenica A" gives
    // "A", and a title without a letter gives an empty string.
    static const QRegularExpression letter(u" ([ABC])(,|$)"_s);
    return letter.match(title).captured(1);
}

QString rankWord(const QString &title)
{
    // The result is the index of the rank ending, English or Italian, so a title and its
    // translation compare equal when they carry the same rank. "Santa Famiglia di Gesù, Maria e
    // Giuseppe A, festa" gives "2", and no ending gives an empty string.
    static const QList<std::pair<QString, QString>> ranks = { { u", Solemnity (Vigil)"_s, u", solennità (vigilia)"_s },
        { u", Solemnity"_s, u", solennità"_s }, { u", Feast"_s, u", festa"_s }, { u", Memorial"_s, u", memoria"_s },
        { u", ranked with solemnities"_s, u", con rango di solennità"_s } };
    for (int i = 0; i < ranks.size(); ++i) {
        if (title.endsWith(ranks[i].first) || title.endsWith(ranks[i].second))
            return QString::number(i);
    }
    return {};
}

// The leading day number ("1°" read as 1), placeholder, or en dash and cycle
// letter of a feast title.
QString dateAndCycle(const QString &title)
{
    // Group 1 takes the day number and drops a "°". Group 2 takes one of three placeholder
    // prefixes. Tracing "1° novembre - Tutti i Santi, solennità": group 1 is "1", group 2 and the
    // en dash match are empty, so the result is "1|".
    static const QRegularExpression start(u"^(?:(\\d+)°? |(!!! - |\\+\\+\\+ - |\\?\\?\\? - ))"_s);
    static const QRegularExpression cycle(u"\u2013[ABC]"_s);
    const QRegularExpressionMatch at = start.match(title);
    return at.captured(1) + at.captured(2) + u'|' + cycle.match(title).captured(0);
}

} // namespace

class MainWinLocalisationTest : public ::testing::Test
{
protected:
    void SetUp() override { Localization::overrideInterfaceLanguage(u""_s); }
    void TearDown() override { Localization::overrideInterfaceLanguage(QString()); }
};

TEST_F(MainWinLocalisationTest, EveryValueHasTheShapeOfItsEnglishDefault)
{
    // Each value in Italian and in Bangla must have the same shape as the English value.
    for (const Constant &constant : kCatalogue) {
        const QString english = constant.getter(u""_s);
        for (const QString lang : { u"it"_s, u"bn"_s })
            EXPECT_EQ(shape(constant.getter(lang)).toStdString(), shape(english).toStdString())
                << constant.name << " " << lang.toStdString();
    }
}

TEST_F(MainWinLocalisationTest, ItalianAndBanglaValuesArePresent)
{
    for (const Constant &constant : kCatalogue) {
        // The web titles make the online addresses, whose anchors are English words.
        const bool webTitles = QLatin1String(constant.name) == "kSundayAllForWeb";
        EXPECT_EQ(hasValue(constant.name, u"it"_s), !webTitles) << constant.name;
        // Title lists are asked in the interface language only; Bangla titles stand in the tables.
        EXPECT_EQ(hasValue(constant.name, u"bn"_s), !constant.titleList) << constant.name;
    }
    // The Italian web titles and the Bangla title lists fall back to the English titles.
    EXPECT_EQ(MainWinTexts::kSundayAllForWeb(u"it"_s), MainWinTexts::kSundayAll(u""_s));
    EXPECT_EQ(MainWinTexts::kSundayAll(u"bn"_s), MainWinTexts::kSundayAll(u""_s));
}

TEST_F(MainWinLocalisationTest, BanglaUsesTheSingleCodePointLettersOfTheTables)
{
    // "য়", "ড়" and "ঢ়" are single code points, never a letter and a nukta.
    for (const Constant &constant : kCatalogue)
        EXPECT_FALSE(constant.getter(u"bn"_s).contains(QChar(0x09BC))) << constant.name;
    // kAuto's Bangla value holds U+09DF, so the loop above checks real Bangla values that use the
    // single-code-point letter.
    EXPECT_TRUE(MainWinTexts::kAuto(u"bn"_s).contains(QChar(0x09DF)));
}

TEST_F(MainWinLocalisationTest, InterfaceLanguageSelectsTheItalianTitles)
{
    Localization::overrideInterfaceLanguage(u"it"_s);
    // With the Italian interface, an empty language gives the Italian value.
    EXPECT_EQ(MainWinTexts::kSundayAll(u""_s), MainWinTexts::kSundayAll(u"it"_s));
    EXPECT_TRUE(MainWinTexts::kSundayAll(u""_s).startsWith(u"1ª settimana - Domenica A\n"));
    // kWeekDays separates its names with carriage returns.
    EXPECT_EQ(MainWinTexts::kWeekDays(u""_s), u"Domenica\rLunedì\rMartedì\rMercoledì\rGiovedì\rVenerdì\rSabato");
}

TEST_F(MainWinLocalisationTest, ProofreadItalianAndBanglaValues)
{
    const struct
    {
        QString (*getter)(const QString &);
        const char *lang;
        const char *value;
    } cases[] = {
        { MainWinTexts::kAnyDay, "it", "Qualsiasi giorno (salmi a scelta)" },
        { MainWinTexts::kErrorExpl, "it", "Se fai clic su “email”, potrò correggere i dati errati.\nGrazie." },
        { MainWinTexts::kErrorExpl, "bn", "“email”-এ ক্লিক করলে আমি ভুল তথ্যগুলো সংশোধন করতে পারব।\nধন্যবাদ।" },
        { MainWinTexts::kMovedTo23, "bn", "পর্বদিনটি ২৩ জুনে সরিয়ে নেওয়া হয়েছে।" },
        { MainWinTexts::kReadingCant, "bn", "সঙ্গীত" },
    };
    for (const auto &c : cases)
        EXPECT_EQ(c.getter(QString::fromLatin1(c.lang)).toStdString(), c.value);

    const QStringList sundays = allLines(MainWinTexts::kSundayAll(u"it"_s));
    for (const QString &line : { u"Giovedì Santo (mattina)"_s, u"Giovedì Santo (sera)"_s,
             u"Santa Famiglia di Gesù, Maria e Giuseppe A, festa"_s })
        EXPECT_TRUE(sundays.contains(line)) << line.toStdString();
    for (auto getter : { MainWinTexts::kWeeksOptAll, MainWinTexts::kWeeksAllLit }) {
        const QStringList lines = allLines(getter(u"it"_s));
        EXPECT_TRUE(lines.contains(u"Santa Famiglia di Gesù, Maria e Giuseppe"_s));
        EXPECT_TRUE(lines.contains(u"1° gennaio: Maria Santissima Madre di Dio"_s));
    }
    EXPECT_TRUE(allLines(MainWinTexts::kSolemnAll(u"it"_s)).contains(u"1° novembre - Tutti i Santi, solennità"_s));
    EXPECT_TRUE(allLines(MainWinTexts::kSolemnAllLit(u"it"_s)).contains(u"1° novembre - Tutti i Santi"_s));
    for (auto getter : { MainWinTexts::kSundayAll, MainWinTexts::kWeeksOptAll, MainWinTexts::kWeeksAllLit,
             MainWinTexts::kSolemnAll, MainWinTexts::kSolemnAllLit }) {
        const QString italian = getter(u"it"_s);
        // These checks catch "Giovedi" without its accent, the rejected name for the Holy Family,
        // and a first of the month written "1 " instead of "1°".
        EXPECT_FALSE(italian.contains(u"Giovedi "_s));
        EXPECT_FALSE(italian.contains(u"Sacra Famiglia"_s));
        // A static local is built once and reused across the loop.
        static const QRegularExpression firstOfMonth(u"(^|\n)1 "_s);
        EXPECT_FALSE(italian.contains(firstOfMonth));
    }
}

TEST_F(MainWinLocalisationTest, ItalianSundayTitlesKeepCycleLettersAndRanks)
{
    // The pairs compare line i of the English and Italian lists, counted across all items.
    for (const auto &[english, italian] : linePairs(MainWinTexts::kSundayAll)) {
        EXPECT_EQ(cycleLetter(italian).toStdString(), cycleLetter(english).toStdString()) << italian.toStdString();
        EXPECT_EQ(rankWord(italian).toStdString(), rankWord(english).toStdString()) << italian.toStdString();
        EXPECT_EQ(TextUtil::contains(italian, u"Santa Fam"_s), TextUtil::contains(english, u"Holy Fam"_s));
    }
}

TEST_F(MainWinLocalisationTest, ItalianFeastTitlesKeepDatesPlaceholdersAndRanks)
{
    for (auto getter : { MainWinTexts::kSolemnAll, MainWinTexts::kSolemnAllLit }) {
        for (const auto &[english, italian] : linePairs(getter)) {
            EXPECT_EQ(dateAndCycle(italian).toStdString(), dateAndCycle(english).toStdString())
                << italian.toStdString();
            EXPECT_EQ(rankWord(italian).toStdString(), rankWord(english).toStdString()) << italian.toStdString();
        }
    }
}

TEST_F(MainWinLocalisationTest, ItalianTitlesHoldTheWordsTheListsSearchFor)
{
    // Index 2 is the third "*" item of each list, the Lent group.
    const int lent = 2;
    for (auto getter : { MainWinTexts::kSundayAll, MainWinTexts::kWeeksAll }) {
        const QStringList english = TextUtil::lines(getter(u""_s).split(u'*')[lent]);
        const QStringList italian = TextUtil::lines(getter(u"it"_s).split(u'*')[lent]);
        for (int i = 0; i < english.size(); ++i) {
            // The Italian line must get the same caption as the English one from the same search
            // words.
            EXPECT_EQ(lentCaption(italian[i]).toStdString(), lentCaption(english[i]).toStdString())
                << italian[i].toStdString();
            // The rubric labels of Holy Thursday and Good Friday.
            EXPECT_EQ(
                TextUtil::contains(italian[i], u"Giovedì Santo"_s), TextUtil::contains(english[i], u"Holy Thursd"_s));
            EXPECT_EQ(TextUtil::contains(italian[i], u"Venerdì S"_s), TextUtil::contains(english[i], u"Holy Fri"_s));
        }
    }
    // Red titles: the first day of each week, Monday in the Mass lists and Sunday in the Office lists.
    for (auto getter : { MainWinTexts::kSundayAll, MainWinTexts::kWeeksAll, MainWinTexts::kSolemnAll }) {
        // The Mass and solemnity lists mark Monday rows, so "lunedì" must appear exactly where
        // "monday" does.
        for (const auto &[english, italian] : linePairs(getter))
            EXPECT_EQ(TextUtil::contains(italian, u"lunedì"_s), TextUtil::contains(english, u"monday"_s))
                << italian.toStdString();
    }
    for (auto getter : { MainWinTexts::kWeeksAllLit, MainWinTexts::kWeeksOptAll, MainWinTexts::kSolemnAllLit,
             MainWinTexts::kWeekDays }) {
        // The Office lists and the weekday names mark Sunday rows instead.
        for (const auto &[english, italian] : linePairs(getter))
            EXPECT_EQ(TextUtil::contains(italian, u"domenica"_s), TextUtil::contains(english, u"sunday"_s))
                << italian.toStdString();
    }
}

TEST_F(MainWinLocalisationTest, ItalianOfficeListsDifferOnlyInTheAscensionLines)
{
    const QStringList thursday = allLines(MainWinTexts::kWeeksAllLit(u"it"_s));
    const QStringList sunday = allLines(MainWinTexts::kWeeksOptAll(u"it"_s));
    // Both lists must have the same number of lines before they are compared line by line.
    ASSERT_EQ(thursday.size(), sunday.size());
    QList<int> differing;
    for (int i = 0; i < thursday.size(); ++i) {
        if (thursday[i] != sunday[i])
            differing << i;
    }
    // The sum is 96, so the two lines expected to differ are 135 and 138, counted across all
    // items.
    const int easterStart = 29 + 21 + 46;
    EXPECT_EQ(differing, (QList<int> { easterStart + 39, easterStart + 42 }));
}
