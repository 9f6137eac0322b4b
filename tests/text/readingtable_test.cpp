#include "text/readingtable.h"

#include <gtest/gtest.h>

using namespace ReadingTable;

TEST(ReadingTableLayers, LastEntryWithOrWithoutLineEndGivesTheSameEntries)
{
    const QString ending = "১ম সপ্তাহ - রবিবার\nইশা*৬:১-১৩\n/২য় সপ্তাহ\nইশা*১:১-১৮\n";
    const QString open = "১ম সপ্তাহ - রবিবার\nইশা*৬:১-১৩\n/২য় সপ্তাহ\nইশা*১:১-১৮";
    const QString crEnds = "১ম সপ্তাহ - রবিবার\rইশা*৬:১-১৩\r/২য় সপ্তাহ\rইশা*১:১-১৮\r";
    // A trailing line end does not create a further entry.
    ASSERT_EQ(entries(ending).size(), 2);
    ASSERT_EQ(entries(open).size(), 2);
    // Entries from "\r" text equal those from "\n" text, so line ends come back normalised.
    EXPECT_EQ(entries(crEnds), entries(ending));
    // An entry ending in a line end splits to a trailing "" element, and the unterminated last
    // entry of the open form has none.
    EXPECT_EQ(lines(entries(ending).at(0)), QStringList({ "১ম সপ্তাহ - রবিবার", "ইশা*৬:১-১৩", "" }));
    EXPECT_EQ(lines(entries(ending).at(1)), QStringList({ "২য় সপ্তাহ", "ইশা*১:১-১৮", "" }));
    EXPECT_EQ(lines(entries(open).at(1)), QStringList({ "২য় সপ্তাহ", "ইশা*১:১-১৮" }));
}

TEST(ReadingTableLayers, MemorialEntriesSplitIntoThreeElements)
{
    const QString table = QString::fromUtf16(u"2.1.]২ জানু\u09DFারী - মহাপ্রাণ সাধু বাসিল, স্মরণ\ndoctors\n/"
                                             u"31.12.]৩১ ডিসেম্বর - পোপ সাধু প্রথম সিলভেস্তার\npastors\nendoflist");
    const QStringList all = entries(table);
    ASSERT_EQ(all.size(), 2);
    const QStringList first = lines(all.at(0));
    // Each memorial entry has three lines: title, common and an empty one. The last entry instead
    // ends with the table's closing line, kMemorialsEnd.
    ASSERT_EQ(first.size(), 3);
    EXPECT_EQ(first.at(1), "doctors");
    EXPECT_EQ(first.at(2), "");
    const QStringList last = lines(all.at(1));
    ASSERT_EQ(last.size(), 3);
    EXPECT_EQ(last.at(2), kMemorialsEnd);
}

TEST(ReadingTableLayers, CommonsTableHasNoEntryBeforeItsFirstSlash)
{
    const QString table = "/church\nইশা*৫৬:৭\n%%%\nপ্রকাশ*২১:২-৩, ২২, ২৭\n/Xst\nপ্রেরিত*৪:১২\n%%%Xst\n২ থে*১:১১-১২\n";
    const QStringList all = entries(table);
    // Text before the first "/" yields no entry. Yet "/" alone and "" each give one empty entry.
    ASSERT_EQ(all.size(), 2);
    EXPECT_EQ(lines(all.at(0)).at(0), "church");
    // The lines are "Xst", a reference, "%%%Xst", a reference and the final "" element, which
    // makes 5.
    EXPECT_EQ(lines(all.at(1)).size(), 5);
    EXPECT_EQ(entries("/"), QStringList({ "" }));
    EXPECT_EQ(entries(""), QStringList({ "" }));
}

TEST(ReadingTableLayers, PsalterWeeksAndDays)
{
    QString psalter;
    for (int week = 0; week < 4; ++week) {
        QStringList days;
        for (int day = 0; day < 7; ++day)
            days << QString("w%1d%2\nmid\nvesp\n").arg(week).arg(day);
        // Week 0 gets no "[]" prefix, so three separators give four weeks of seven "/"-joined
        // days.
        psalter += (week ? "[]" : "") + days.join("/");
    }
    const QStringList all = weeks(psalter);
    ASSERT_EQ(all.size(), 4);
    for (int week = 0; week < 4; ++week) {
        const QStringList days = entries(all.at(week));
        ASSERT_EQ(days.size(), 7);
        EXPECT_EQ(lines(days.at(6)).at(0), QString("w%1d6").arg(week));
    }
}

TEST(ReadingTableLayers, AlternativesPsalmsAndVariants)
{
    const QString vespers = "সাম*১৪১:১-৯%সাম*১৪২:২-৮%ফিলি*২:৬-১১#সাম*১১০:১-৫, ৭%সাম*১১৪:১-৮%প্রকাশ*১৯:১-২, ৫-৭";
    const QStringList both = alternatives(vespers);
    ASSERT_EQ(both.size(), 2);
    EXPECT_EQ(psalms(both.at(0)), QStringList({ "সাম*১৪১:১-৯", "সাম*১৪২:২-৮", "ফিলি*২:৬-১১" }));
    EXPECT_EQ(psalms(both.at(1)), QStringList({ "সাম*১১০:১-৫, ৭", "সাম*১১৪:১-৮", "প্রকাশ*১৯:১-২, ৫-৭" }));

    // A leading "#" yields an empty first alternative, making three alternatives from two groups.
    const QStringList gradual
        = alternatives("#সাম*১২৩:১-৪%সাম*১২৪:১-৮%সাম*১২৫:১-৫#সাম*১২৬:১-৬%সাম*১২৭:১-৫%সাম*১২৮:১-৬");
    ASSERT_EQ(gradual.size(), 3);
    EXPECT_EQ(gradual.at(0), "");

    // A leading "%" likewise adds an empty element, giving five elements from four psalms.
    const QStringList invitatory = psalms("%সাম*৯৫:১-১১%সাম*১০০:১-৫%সাম*৬৭:২-৮%সাম*২৪:১-১০");
    ASSERT_EQ(invitatory.size(), 5);
    EXPECT_EQ(invitatory.at(0), "");
    EXPECT_EQ(invitatory.at(4), "সাম*২৪:১-১০");

    // Duplicates are kept in order.
    EXPECT_EQ(variants("২ করি*১:৩-৫$২ করি*১:৩-৫$১ যোহন*৫:৩-৫"),
        QStringList({ "২ করি*১:৩-৫", "২ করি*১:৩-৫", "১ যোহন*৫:৩-৫" }));
}

TEST(ReadingTableKeys, DateKeysAndPlaceholders)
{
    const struct
    {
        QString firstLine;
        QString key;
        QString title;
        bool dated;
        int day;
        int month;
        QString cycle;
        std::optional<Movable> movable;
    } cases[] = {
        { "25.1.]২৫ জানুয়ারী - পলের মন পরিবর্তন, পর্ব", "25.1.", "২৫ জানুয়ারী - পলের মন পরিবর্তন, পর্ব", true, 25, 1, "",
            std::nullopt },
        { "6.8.B]৬ আগস্ট - প্রভুর রূপান্তর, পর্ব—খ", "6.8.B", "৬ আগস্ট - প্রভুর রূপান্তর, পর্ব—খ", true, 6, 8, "B", std::nullopt },
        { "2.11.C]২ নভেম্বর", "2.11.C", "২ নভেম্বর", true, 2, 11, "C", std::nullopt },
        { "31.12.]x", "31.12.", "x", true, 31, 12, "", std::nullopt },
        { "!!!] - মণ্ডলীর মাতা", "!!!", " - মণ্ডলীর মাতা", false, 0, 0, "", Movable::MotherOfTheChurch },
        { "+++] - মহাযাজক", "+++", " - মহাযাজক", false, 0, 0, "", Movable::EternalHighPriest },
        { "+++.A] - মহাযাজক", "+++.A", " - মহাযাজক", false, 0, 0, "", Movable::EternalHighPriest },
        { "???] - নির্মলহৃদয়া", "???", " - নির্মলহৃদয়া", false, 0, 0, "", Movable::ImmaculateHeart },
        { "123.1.]x", "123.1.", "x", false, 0, 0, "", std::nullopt },
        { "1.+1.]x", "1.+1.", "x", false, 0, 0, "", std::nullopt },
        { "১ম সপ্তাহ - রবিবার", "১ম সপ্তাহ - রবিবার", "১ম সপ্তাহ - রবিবার", false, 0, 0, "", std::nullopt },
        { "", "", "", false, 0, 0, "", std::nullopt },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.firstLine.toStdString());
        EXPECT_EQ(keyOf(c.firstLine), c.key);
        EXPECT_EQ(titleOf(c.firstLine), c.title);
        const DateKey key = parseDateKey(keyOf(c.firstLine));
        EXPECT_EQ(key.isDated(), c.dated);
        EXPECT_EQ(key.dayNumber(), c.day);
        EXPECT_EQ(key.monthNumber(), c.month);
        EXPECT_EQ(key.cycle, c.cycle);
        EXPECT_EQ(movableOf(keyOf(c.firstLine)), c.movable);
    }
}

TEST(ReadingTableKeys, MovableDatesReplaceTheFirstPlaceholderOnly)
{
    const QString table = "31.5.]৩১ মে - দর্শন, পর্ব\nলুক*১:৩৯-৫৬\n/"
                          "!!!] - মণ্ডলীর মাতা, স্মরণ\nযোহন*১৯:২৫-৩৪\n/"
                          "+++.A] - মহাযাজক, পর্ব—ক\n/+++.B] - মহাযাজক, পর্ব—খ\n/+++.C] - মহাযাজক, পর্ব—গ\n/"
                          "???] - নির্মলহৃদয়া, স্মরণ\n/"
                          "11.6.]১১ জুন - বার্নাবাস, স্মরণ\nপ্রেরিত*১১:২১-২৬; ১৩:১-৩\n!!!]";
    QStringList asked;
    // The callback receives the placeholder including "]", and its result replaces that text in
    // place.
    const QString dated = withMovableDates(table, [&](const QString &placeholder) {
        asked << placeholder;
        return placeholder.startsWith("+++") ? QString("12.6.]১২ জুন") : QString("9.6.]৯ জুন");
    });
    // Each placeholder is asked for once, in table order. The later "!!!]" inside the 11.6 entry
    // is neither asked for nor replaced.
    EXPECT_EQ(asked, QStringList({ "!!!]", "+++.A]", "+++.B]", "+++.C]", "???]" }));

    const QStringList all = entries(dated);
    ASSERT_EQ(all.size(), 7);
    const QStringList keys = [&] {
        QStringList k;
        for (const QString &entry : all)
            k << keyOf(lines(entry).at(0));
        return k;
    }();
    // "+++" placeholders received "12.6." and the others "9.6.", so keys follow the callback's
    // answers.
    EXPECT_EQ(keys, QStringList({ "31.5.", "9.6.", "12.6.", "12.6.", "12.6.", "9.6.", "11.6." }));
    EXPECT_EQ(lines(all.at(1)).at(0), "9.6.]৯ জুন - মণ্ডলীর মাতা, স্মরণ");
    EXPECT_TRUE(all.at(6).endsWith("!!!]")); // only the first occurrence is a key

    bool called = false;
    // A table without placeholders never calls the callback and comes back unchanged.
    EXPECT_EQ(withMovableDates("25.1.]x",
                  [&](const QString &) {
                      called = true;
                      return QString();
                  }),
        "25.1.]x");
    EXPECT_FALSE(called);
}

TEST(ReadingTableMarkers, OfficeMarkers)
{
    // Only the exact "^^^" line counts, and a trailing blank fails.
    EXPECT_TRUE(takesSeasonalLine("^^^"));
    EXPECT_FALSE(takesSeasonalLine("^^^ "));
    EXPECT_FALSE(takesSeasonalLine("সাম*১:১"));

    const struct
    {
        QString line;
        std::optional<QString> code;
    } cases[] = {
        { "%%%", QString() },
        { "%%%Xsa", "Xsa" },
        { "%%%A", "A" },
        { "%%%M", "M" },
        { "%%%Xst", "Xst" },
        { "%%%B", std::nullopt },
        { "%%", std::nullopt },
        { "সাম*১২০:১-৭%সাম*১২১:১-৮", std::nullopt },
    };
    // Bare "%%%" gives an empty code, while an unlisted code such as "B", "%%", or a plain psalm
    // line gives nullopt.
    for (const auto &c : cases)
        EXPECT_EQ(complementaryPsalmody(c.line), c.code) << c.line.toStdString();

    // The commons tags come back in this fixed order, and "Xst" is one of the entry names used in
    // the commons table above.
    EXPECT_EQ(commonsTags(),
        QStringList({ "church", "Xst", "BVM", "apostles", "martyrs", "martyrone", "pastors", "doctors", "priests",
            "virgins", "saintsM", "saintsF" }));
}
