/*
 * Checks the module's localised constants. It covers exact English defaults, the split shape that
 * every Italian and Bangla value must share with English, and the Bangla book tags. It also covers
 * the memorial titles, whose Italian lines are stored keys. Each getter takes a language argument,
 * and an empty argument follows the interface-language override, which SetUp sets to an empty
 * string and TearDown resets to a null QString. kCatalogue pairs each getter with the name
 * Localization::lookup finds after a "Module1." prefix, so raw stored values can be compared with
 * the getters' results.
 */
#include "text/localization.h"
#include "text/module1texts.h"
#include "text/script.h"
#include "text/textutil.h"

#include <QSet>
#include <gtest/gtest.h>

namespace {

using Getter = QString (*)(const QString &);

// The name is both the lookup key suffix and the label printed on failure.
struct Constant
{
    const char *name;
    Getter get;
};

// Every localised constant of the global module.
const Constant kCatalogue[] = {
    { "kSkippedMovedDate", Module1::kSkippedMovedDate },
    { "kTides", Module1::kTides },
    { "kOdd", Module1::kOdd },
    { "kEven", Module1::kEven },
    { "kReset", Module1::kReset },
    { "kMonthsfull", Module1::kMonthsfull },
    { "kReadingDay", Module1::kReadingDay },
    { "kReadingFirst", Module1::kReadingFirst },
    { "kReadingFirstPs", Module1::kReadingFirstPs },
    { "kReadingGosp", Module1::kReadingGosp },
    { "kReadingPs", Module1::kReadingPs },
    { "kReadingRead", Module1::kReadingRead },
    { "kReadingSec", Module1::kReadingSec },
    { "kReadingSecPs", Module1::kReadingSecPs },
    { "kReadingThirdPs", Module1::kReadingThirdPs },
    { "kLang", Module1::kLang },
    { "booksTag", Module1::booksTag },
    { "kPrefs", Module1::kPrefs },
    { "kHelp", Module1::kHelp },
    { "kAbout", Module1::kAbout },
    { "kClose", Module1::kClose },
    { "kFileQuit", Module1::kFileQuit },
    { "kCorpusDom", Module1::kCorpusDom },
    { "kEpiphany", Module1::kEpiphany },
    { "kAscension", Module1::kAscension },
    { "kCancel", Module1::kCancel },
    { "kCheckUp", Module1::kCheckUp },
    { "kFile", Module1::kFile },
    { "kView", Module1::kView },
    { "kdefaultInterface", Module1::kdefaultInterface },
    { "kBanglaInterf", Module1::kBanglaInterf },
    { "kNortavelsiteSoft", Module1::kNortavelsiteSoft },
    { "kMinimize", Module1::kMinimize },
    { "kMaximize", Module1::kMaximize },
    { "kShortWeekDays", Module1::kShortWeekDays },
    { "HelpTitle", Module1::HelpTitle },
    { "kLitYearMass", Module1::kLitYearMass },
    { "kSaints", Module1::kSaints },
    { "kSundays", Module1::kSundays },
    { "kWeeks", Module1::kWeeks },
    { "kGeneralCalendar", Module1::kGeneralCalendar },
    { "kManualMode", Module1::kManualMode },
    { "booksTitleForAbbr", Module1::booksTitleForAbbr },
    { "kGeneral", Module1::kGeneral },
    { "kMemoriesAll", Module1::kMemoriesAll },
    { "kOptMemoriesTitle", Module1::kOptMemoriesTitle },
    { "kUpdates", Module1::kUpdates },
    { "kShowTxt", Module1::kShowTxt },
    { "kHideTxt", Module1::kHideTxt },
    { "kLitYearOffice", Module1::kLitYearOffice },
    { "k1stVsp", Module1::k1stVsp },
    { "kAlternateReading", Module1::kAlternateReading },
    { "kAlternative", Module1::kAlternative },
    { "kfollowingReadings", Module1::kfollowingReadings },
    { "kVespertine", Module1::kVespertine },
    { "kMultiClr", Module1::kMultiClr },
    { "kTableWin", Module1::kTableWin },
    { "kClickReset", Module1::kClickReset },
    { "kWindow", Module1::kWindow },
    { "kIntroLectionary", Module1::kIntroLectionary },
    { "knorms", Module1::knorms },
    { "kCanons", Module1::kCanons },
    { "kAdHoc", Module1::kAdHoc },
    { "kUtility", Module1::kUtility },
    { "kBooksName", Module1::kBooksName },
};

class Module1TextsTest : public ::testing::Test
{
protected:
    // The empty override makes getters called with "" return English.
    void SetUp() override { Localization::overrideInterfaceLanguage(""); }
    void TearDown() override { Localization::overrideInterfaceLanguage(QString()); }
};

// The shape a reader relies on: the number of "*" items and the number of
// lines of each.
QList<qsizetype> shape(const QString &text)
{
    // Only counts are compared, never text: "a*b\nc" gives {1, 2}.
    QList<qsizetype> counts;
    for (const QString &item : text.split(u'*'))
        counts.append(TextUtil::lines(item).size());
    return counts;
}

QStringList memorialLines(const QString &lang)
{
    // The language is passed explicitly, so the result does not follow the interface override.
    return TextUtil::lines(Module1::kMemoriesAll(lang));
}

} // namespace

TEST_F(Module1TextsTest, EnglishDefaultsAreExact)
{
    const struct
    {
        Getter get;
        // This is UTF-8 source text. The fromUtf8 call in the loop keeps the ellipsis and curly
        // quotes intact when comparing.
        const char *expected;
    } cases[] = {
        { Module1::kSkippedMovedDate, "Selected celebration skipped or moved this year." },
        { Module1::kTides, "Advent*Christmas Time*Lent*Easter Time*Ordinary Time" },
        { Module1::kOdd, "odd year" },
        { Module1::kEven, "even year" },
        { Module1::kReset, "Reset to Today" },
        { Module1::kMonthsfull,
            "January*February*March*April*May*June*July*August*September*October*November*December" },
        { Module1::kReadingDay, "Day" },
        { Module1::kReadingFirst, "First reading" },
        { Module1::kReadingFirstPs, "First psalm" },
        { Module1::kReadingGosp, "Gospel" },
        { Module1::kReadingPs, "Psalm" },
        { Module1::kReadingRead, "Reading" },
        { Module1::kReadingSec, "Second reading" },
        { Module1::kReadingSecPs, "Second psalm" },
        { Module1::kReadingThirdPs, "Third psalm" },
        { Module1::kLang, "en" },
        { Module1::booksTag,
            "Gn*Ex*Lv*Nb*Dt*Jos*Jg*Rt*1 S*2 S*1 K*2 K*1 Ch*2 Ch*Ezr*Ne*Tb*Jdt*Est*1 M*2 "
            "M*Jb*Ps*Pr*Qo*Sg*Ws*Si*Is*Jr*Lm*Ba*Ezk*Dn*Hos*Jl*Am*Ob*Jon*Mi*Na*Hab*Zp*Hg*Zc*Ml*Mt*Mk*Lk*Jn*Ac*Rm*1 Co*2 "
            "Co*Ga*Ep*Ph*Col*1 Th*2 Th*1 Tm*2 Tm*Tt*Phm*Heb*Jm*1 P*2 P*1 Jn*2 Jn*3 Jn*Jude*Rv" },
        { Module1::kPrefs, "Options…" },
        { Module1::kHelp, "Help" },
        { Module1::kAbout, "&About Tamberlo" },
        { Module1::kClose, "&Close" },
        { Module1::kFileQuit, "E&xit" },
        { Module1::kCorpusDom, "Corpus Christi" },
        { Module1::kEpiphany, "Epiphany" },
        { Module1::kAscension, "Ascension" },
        { Module1::kCancel, "Cancel" },
        { Module1::kCheckUp, "Check for &Updates…" },
        { Module1::kFile, "File" },
        { Module1::kdefaultInterface, "Default Interface" },
        { Module1::kBanglaInterf, "Bangla Interface" },
        { Module1::kMinimize, "Minimize" },
        { Module1::kMaximize, "Zoom" },
        { Module1::kShortWeekDays, "Sun*Mon*Tue*Wed*Thu*Fri*Sat" },
        { Module1::HelpTitle, "Tamberlo Help" },
        { Module1::kLitYearMass, "Liturgical Year - Mass" },
        { Module1::kSaints, "Feasts && Solemnities" },
        { Module1::kSundays, "Sundays" },
        { Module1::kWeeks, "Weekdays" },
        { Module1::kGeneralCalendar, "General Roman Calendar" },
        { Module1::kManualMode, "Manual Mode" },
        { Module1::booksTitleForAbbr,
            "Genesis*Exodus*Leviticus*Numbers*Deuteronomy*Joshua*Judges*Ruth*1 Samuel*2 Samuel*1 Kings*2 Kings*1 "
            "Chronicles*2 Chronicles*Ezra*Nehemiah*Tobit*Judith*Esther*1 Maccabees*2 "
            "Maccabees*Job*Psalms*Proverbs*Qoheleth*Song of songs*Wisdom*Ben "
            "Sira*Isaiah*Jeremiah*Lamentations*Baruch*Ezekiel*Daniel*Hosea*Joel*Amos*Obadiah*Jonah*Micah*Nahum*"
            "Habakkuk*Zephaniah*Haggai*Zechariah*Malachi*Matthew*Mark*Luke*John*Acts*Romans*1 Corinthians*2 "
            "Corinthians*Galatians*Ephesians*Philippians*Colossians*1 Thessalonians*2 Thessalonians*1 Timothy*2 "
            "Timothy*Titus*Philemon*Hebrews*James*1 Peter*2 Peter*1 John*2 John*3 John*Jude*Revelation" },
        { Module1::kGeneral, "General" },
        { Module1::kOptMemoriesTitle, "Memorials" },
        { Module1::kUpdates, "Update" },
        { Module1::kShowTxt, "Show Bible Text (Bangla)" },
        { Module1::kHideTxt, "Hide Bible Text" },
        { Module1::kLitYearOffice, "Liturgical Year - Office" },
        { Module1::k1stVsp, "1st Vespers of the highlighted celebration" },
        { Module1::kAlternateReading, "1st reading: either the 1st or the 2nd." },
        { Module1::kAlternative, "Alternative psalm" },
        { Module1::kfollowingReadings, "Office of readings of the highlighted celebration" },
        { Module1::kVespertine, "Vigil Evening Mass" },
        { Module1::kMultiClr, "Multi-colored Listbox" },
        { Module1::kTableWin, "Table of Liturgical Years" },
        { Module1::kClickReset, "Click “Reset to Today” (on le left) to reset the app." },
        { Module1::kWindow, "Utilities" },
        { Module1::knorms, "Norms on Liturgical Year" },
        { Module1::kCanons, "Biblical Canon" },
        { Module1::kAdHoc, "Relevant Topics && Documents" },
        { Module1::kUtility, "Utilities" },
        { Module1::kBooksName, "Books of the Bible" },
        { Module1::kView, "View " },
    };
    for (const auto &c : cases)
        EXPECT_EQ(c.get(""), QString::fromUtf8(c.expected)) << c.expected;
    // The last character must be the single ellipsis code point U+2026, not three dots.
    EXPECT_EQ(Module1::kPrefs("").right(1), QString(QChar(0x2026)));
    EXPECT_EQ(Module1::kNortavelsiteSoft(""), "https://www.nortavel.org/texts/softEn.html");
    EXPECT_EQ(Module1::kIntroLectionary(""), QString::fromUtf8("\u2018Kelvad Lectionum\u2019 doc."));
}

TEST_F(Module1TextsTest, EnglishListsSplitAsReadersExpect)
{
    EXPECT_EQ(Module1::kTides("").split(u'*').value(2), "Lent");
    // nthField counts from 1, so field 12 of the twelve month names is the last one.
    EXPECT_EQ(TextUtil::nthField(Module1::kMonthsfull(""), "*", 12), "December");
    EXPECT_EQ(Module1::kShortWeekDays("").split(u'*').value(0), "Sun");
    const QStringList tags = Module1::booksTag("").split(u'*');
    const QStringList names = Module1::booksTitleForAbbr("").split(u'*');
    ASSERT_EQ(tags.size(), 73);
    ASSERT_EQ(names.size(), 73);
    // Tags and names are parallel lists: index 46 gives "Mt" and "Matthew", and index 72 is the
    // last of the 73.
    EXPECT_EQ(tags[46], "Mt");
    EXPECT_EQ(names[46], "Matthew");
    EXPECT_EQ(tags[71], "Jude");
    EXPECT_EQ(names[71], "Jude");
    EXPECT_EQ(tags[72], "Rv");
    EXPECT_EQ(names[72], "Revelation");
    // The two getters give the same English text.
    EXPECT_EQ(Module1::kWindow(""), Module1::kUtility(""));
    EXPECT_EQ(Module1::kLang(""), "en");
}

TEST_F(Module1TextsTest, EnglishMemorialTitles)
{
    const QString text = Module1::kMemoriesAll("");
    // With no final line end, lines() returns exactly the titles and no empty last element.
    EXPECT_FALSE(text.endsWith(u'\n'));
    const QStringList lines = memorialLines("");
    ASSERT_EQ(lines.size(), 182);
    EXPECT_EQ(lines[0],
        "2 January - Saints Basil the Great and Gregory Nazianzen, bishops and doctors "
        "of the Churchs, Memorial");
    EXPECT_EQ(lines[119], "5 September - Saint Teresa of Calcutta, virgin");
    EXPECT_EQ(lines[181], "31 December - Saint Sylvester I, pope");
    EXPECT_EQ(lines[98], QString::fromUtf8("4 August - Saint Jean Vianney (the Cur\u00e9 of Ars), priest, Memorial"));
    qsizetype obligatory = 0;
    QSet<QString> folded;
    for (const QString &line : lines) {
        EXPECT_FALSE(line.isEmpty());
        // The bool adds 0 or 1, and 63 of the 182 titles end with ", Memorial".
        obligatory += line.endsWith(", Memorial");
        folded.insert(line.toCaseFolded());
    }
    EXPECT_EQ(obligatory, 63);
    // A folded set the size of the list means no two titles differ only in case.
    EXPECT_EQ(folded.size(), 182);
}

TEST_F(Module1TextsTest, EveryLocalisedValueKeepsTheEnglishShape)
{
    // This is the default handed to lookup. Getting it back is reported as a missing value for
    // that language, and the remaining checks are skipped.
    const QString missing = QStringLiteral("\x01missing");
    for (const Constant &constant : kCatalogue) {
        const QString english = constant.get("");
        for (const QString lang : { QStringLiteral("it"), QStringLiteral("bn") }) {
            const QString value = Localization::lookup(QStringLiteral("Module1.") + constant.name, missing, lang);
            if (value == missing) {
                ADD_FAILURE() << constant.name << " has no value in " << lang.toStdString();
                continue;
            }
            // The shape check requires the same number of "*" items and the same line count in
            // each, so readers that split by index keep working in every language.
            EXPECT_EQ(shape(value), shape(english)) << constant.name << " in " << lang.toStdString();
            // The getter must return the stored value unchanged.
            EXPECT_EQ(constant.get(lang), value) << constant.name;
        }
    }
}

TEST_F(Module1TextsTest, BanglaValuesUseTheProjectsSingleCodePointLetters)
{
    // A letter followed by the nukta U+09BC as two code points. Bangla values must use the
    // single-code-point forms instead.
    const QString yaWithNukta = QString(QChar(0x09AF)) + QChar(0x09BC);
    const QString ddaWithNukta = QString(QChar(0x09A1)) + QChar(0x09BC);
    for (const Constant &constant : kCatalogue) {
        const QString value = constant.get("bn");
        EXPECT_FALSE(value.contains(yaWithNukta)) << constant.name;
        EXPECT_FALSE(value.contains(ddaWithNukta)) << constant.name;
    }
}

TEST_F(Module1TextsTest, BanglaBookTagsAreThoseOfTheReadingTables)
{
    const char *expected = "আদি*যাত্রা*লেবীয়*গণনা*দ্বিঃবিঃ*যোশুয়া*বিচারক*রুথ*১ শামু*২ শামু*১ রাজা*২ রাজা*"
                           "১ বংশ*২ বংশ*এজরা*নেহে*তোবিত*যুদিথ*এস্থার*১ মাকা*২ মাকা*যোব*সাম*প্রবচন*উপ*"
                           "পরমগীত*প্রজ্ঞা*সিরা*ইশা*যেরে*বিলাপ*বারুক*এজে*দা*হোশেয়া*যোয়েল*আমোস*ওবাদিয়া*"
                           "যোনা*মিখা*নাহুম*হাবা*জেফা*হগয়*জাখা*মালাখি*মথি*মার্ক*লুক*যোহন*প্রেরিত*রো*"
                           "১ করি*২ করি*গা*এফে*ফিলি*কল*১ থে*২ থে*১ তি*২ তি*তীত*ফিলে*হিব্রু*যাকোব*১ পি*"
                           "২ পি*১ যোহন*২ যোহন*৩ যোহন*যুদা*প্রকাশ";
    // This is compared as UTF-8 bytes against the source literal, so every code point must match.
    EXPECT_EQ(Module1::booksTag("bn").toUtf8(), QByteArray(expected));
    for (const QString lang : { QStringLiteral("it"), QStringLiteral("bn") }) {
        const QStringList tags = Module1::booksTag(lang).split(u'*');
        // 73 distinct tags per language let each tag map back to one book.
        EXPECT_EQ(QSet<QString>(tags.begin(), tags.end()).size(), 73) << lang.toStdString();
    }
}

TEST_F(Module1TextsTest, LanguageCodes)
{
    EXPECT_EQ(Module1::kLang("it"), "it");
    EXPECT_EQ(Module1::kLang("bn"), "bn");
    // The compiled data keeps a value's trailing blank, as the English default has it.
    EXPECT_TRUE(Module1::kView("it").endsWith(u' '));
    EXPECT_TRUE(Module1::kView("bn").endsWith(u' '));
    // After this override, an empty argument resolves to Italian.
    Localization::overrideInterfaceLanguage("it");
    EXPECT_EQ(Module1::kLang(""), "it");
    EXPECT_EQ(Module1::kTides(""), "Avvento*Tempo di Natale*Quaresima*Tempo di Pasqua*Tempo Ordinario");
    // Asked with "bn", Bangla comes whatever the interface language.
    EXPECT_EQ(Module1::kLang("bn"), "bn");
    Localization::overrideInterfaceLanguage("bn");
    EXPECT_EQ(Module1::kLang(""), "bn");
}

TEST_F(Module1TextsTest, ProofreadBanglaValuesUseTheTablesWords)
{
    // Item 1 is the second season, Christmas Time in English.
    EXPECT_EQ(Module1::kTides("bn").split(u'*').value(1), QString::fromUtf8("জন্মোৎসব কাল"));
    EXPECT_EQ(Module1::kVespertine("bn"), QString::fromUtf8("পূর্বসন্ধ্যার খ্রিষ্টযাগ"));
    // Index 22 is the position of "Psalms" in the English title list.
    EXPECT_EQ(Module1::booksTitleForAbbr("bn").split(u'*').value(22), QString::fromUtf8("সামসঙ্গীত"));
}

// The Italian lines are the keys under which the settings file stores the
// optional memorials kept; they are also the Italian titles shown, so these
// stay as stored even where the Missal now writes "1°" or "Sant'".
TEST_F(Module1TextsTest, StoredMemorialKeysKeepTheirText)
{
    // Lines are read with an explicit "it", independent of the interface language.
    const QStringList keys = memorialLines("it");
    for (const char *key : { "11 aprile - San Stanislao, vescovo e martire, memoria",
             "1 maggio - San Giuseppe lavoratore", "4 luglio - Santa Elisabetta di Portogallo",
             "17 settembre - Santa Ildegarda di Bingen, vergine e dottore della Chiesa",
             "16 ottobre - Santa Edvige, religiosa", "17 novembre - Santa Elisabetta d'Ungheria, religiosa, memoria" })
        EXPECT_TRUE(keys.contains(QString::fromUtf8(key))) << key;
}

TEST_F(Module1TextsTest, MemorialKeysAreDistinctIgnoringCase)
{
    const QStringList keys = memorialLines("it");
    // Italian must have one key per English title. Keys also stay unique after case folding, so a
    // case-insensitive match picks one memorial.
    ASSERT_EQ(keys.size(), memorialLines("").size());
    QSet<QString> folded;
    for (const QString &key : keys)
        folded.insert(key.toCaseFolded());
    EXPECT_EQ(folded.size(), keys.size());
}

// Line i of every localisation has the day, month and rank of the English
// line i, the month written as in that localisation's month names.
TEST_F(Module1TextsTest, LocalisedMemorialTitlesKeepDateAndRank)
{
    // ReturnIndicNmb reads the digit tables, which this fixture's SetUp does not fill.
    Module1::fillDigitTables();
    const QStringList english = memorialLines("");
    const QStringList englishMonths = Module1::kMonthsfull("").split(u'*');
    const struct
    {
        const char *lang;
        const char *rank;
        bool bengaliDigits;
    } localisations[] = { { "it", ", memoria", false }, { "bn", ", স্মরণ", true } };
    for (const auto &l : localisations) {
        const QStringList lines = memorialLines(l.lang);
        ASSERT_EQ(lines.size(), english.size()) << l.lang;
        const QStringList months = Module1::kMonthsfull(l.lang).split(u'*');
        for (qsizetype i = 0; i < lines.size(); ++i) {
            // Splitting on blanks gives day, month and "-" as the first three words. "2 January -
            // …" gives day "2", and the month must sit at the same index, 0, in both month lists.
            const QStringList words = lines[i].split(u' ');
            const QStringList englishWords = english[i].split(u' ');
            ASSERT_GE(words.size(), 4) << lines[i].toStdString();
            // Bangla lines write the day in Bengali digits, so the English day is converted before
            // comparing.
            const QString day = l.bengaliDigits ? Module1::ReturnIndicNmb(englishWords[0]) : englishWords[0];
            EXPECT_EQ(words[0], day) << lines[i].toStdString();
            EXPECT_EQ(months.indexOf(words[1]), englishMonths.indexOf(englishWords[1])) << lines[i].toStdString();
            EXPECT_EQ(words[2], "-") << lines[i].toStdString();
            // The localised rank suffix must be present exactly when the English line ends with ",
            // Memorial".
            EXPECT_EQ(lines[i].endsWith(QString::fromUtf8(l.rank)), english[i].endsWith(", Memorial"))
                << lines[i].toStdString();
        }
    }
}

TEST_F(Module1TextsTest, MemorialKeysDoNotDependOnTheInterfaceLanguage)
{
    const QString stored = memorialLines("it").value(119);
    EXPECT_EQ(stored, "5 settembre - Santa Teresa di Calcutta, vergine");
    for (const char *interface : { "", "it", "bn" }) {
        Localization::overrideInterfaceLanguage(interface);
        const QStringList keys = memorialLines("it");
        // The upper-cased key must still match case-insensitively under every interface language,
        // because the explicit "it" argument decides the lines.
        EXPECT_TRUE(keys.contains(stored.toUpper(), Qt::CaseInsensitive)) << interface;
    }
}
