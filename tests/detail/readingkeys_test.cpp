#include "detail/readingkeys.h"
#include "text/books.h"

#include <gtest/gtest.h>

namespace {

struct Case
{
    const char *reference;
    // Start and end key of each group, in the order of the reference.
    std::vector<std::pair<const char *, const char *>> ranges;
};

void expectRanges(const Case &c)
{
    const ReadingKeys keys = ReadingKeys::read(QString::fromUtf8(c.reference), true);
    ASSERT_EQ(keys.startKeys.size(), qsizetype(c.ranges.size())) << c.reference;
    ASSERT_EQ(keys.endKeys.size(), qsizetype(c.ranges.size())) << c.reference;
    for (size_t i = 0; i < c.ranges.size(); ++i) {
        EXPECT_EQ(keys.startKeys.at(qsizetype(i)), QString::fromUtf8(c.ranges[i].first)) << c.reference << " #" << i;
        EXPECT_EQ(keys.endKeys.at(qsizetype(i)), QString::fromUtf8(c.ranges[i].second)) << c.reference << " #" << i;
    }
}

} // namespace

TEST(ReadingKeys, WorkedExamples)
{
    const Case cases[] = {
        { "মথি*২৪:৩৭-৪৪", { { "মথি,২৪,৩৭", "মথি,২৪,৪৪" } } },
        { "এফে*৪:১-৭, ১১-১৩", { { "এফে,৪,১", "এফে,৪,৭" }, { "এফে,৪,১১", "এফে,৪,১৩" } } },
        { "দা*৩:৫৭-৮৮, ৫৬", { { "দা,৩,৫৭", "দা,৩,৮৮" }, { "দা,৩,৫৬", "দা,৩,৫৬" } } },
        { "আদি*২৩:১-৪, ১৯; ২৪:১-৮, ৬২-৬৭",
            { { "আদি,২৩,১", "আদি,২৩,৪" }, { "আদি,২৩,১৯", "আদি,২৩,১৯" }, { "আদি,২৪,১", "আদি,২৪,৮" },
                { "আদি,২৪,৬২", "আদি,২৪,৬৭" } } },
        { "২ যোহন*০:১-১৩", { { "২ যোহন,০,১", "২ যোহন,০,১৩" } } },
        { "আদি*২:৪খ-২৫", { { "আদি,২,৪খ", "আদি,২,২৫" } } },
        { "সাম*১১০:১-৫, ৭", { { "সাম,১১০,১", "সাম,১১০,৫" }, { "সাম,১১০,৭", "সাম,১১০,৭" } } },
    };
    for (const Case &c : cases)
        expectRanges(c);
}

// A range into a later chapter, written with an en dash, ends in that chapter,
// and the groups after it belong to that chapter.
TEST(ReadingKeys, RangeIntoALaterChapter)
{
    const Case cases[] = {
        { "১ যোহন*২:২৯–৩:৬", { { "১ যোহন,২,২৯", "১ যোহন,৩,৬" } } },
        { "মথি*৯:৩৫–১০:১, ৬-৮", { { "মথি,৯,৩৫", "মথি,১০,১" }, { "মথি,১০,৬", "মথি,১০,৮" } } },
        { "যোনা*১:১–২:১, ১১", { { "যোনা,১,১", "যোনা,২,১" }, { "যোনা,২,১১", "যোনা,২,১১" } } },
        { "২ শামু*১৮:৯-১০, ১৪, ২৪-২৫, ৩০–১৯:৩",
            { { "২ শামু,১৮,৯", "২ শামু,১৮,১০" }, { "২ শামু,১৮,১৪", "২ শামু,১৮,১৪" }, { "২ শামু,১৮,২৪", "২ শামু,১৮,২৫" },
                { "২ শামু,১৮,৩০", "২ শামু,১৯,৩" } } },
        // The next segment names its own chapter again.
        { "ইশা*৫২:১৩–৫৩:১২; ৫৪:১", { { "ইশা,৫২,১৩", "ইশা,৫৩,১২" }, { "ইশা,৫৪,১", "ইশা,৫৪,১" } } },
    };
    for (const Case &c : cases)
        expectRanges(c);
}

// Forms of the reading tables that depart from the notation still give keys.
TEST(ReadingKeys, MalformedForms)
{
    const Case cases[] = {
        // No chapter: the first verse stands in the chapter's place.
        { "ইশা*১-৪, ৭-৯, ১২", { { "ইশা,১", "ইশা,১,৪" }, { "ইশা,১,৭", "ইশা,১,৯" }, { "ইশা,১,১২", "ইশা,১,১২" } } },
        // A comma without space separates nothing.
        { "ফিলে*০,৯-১০, ১২-১৭", { { "ফিলে,০,৯", "ফিলে,০,৯,১০" }, { "ফিলে,০,৯,১২", "ফিলে,০,৯,১৭" } } },
        // Two separators in a row give an empty group.
        { "দ্বিঃবিঃ*৩২:৩৫-৩৬, , ৩৯, ৪১",
            { { "দ্বিঃবিঃ,৩২,৩৫", "দ্বিঃবিঃ,৩২,৩৬" }, { "দ্বিঃবিঃ,৩২,", "দ্বিঃবিঃ,৩২," },
                { "দ্বিঃবিঃ,৩২,৩৯", "দ্বিঃবিঃ,৩২,৩৯" }, { "দ্বিঃবিঃ,৩২,৪১", "দ্বিঃবিঃ,৩২,৪১" } } },
        // Only the text between two "*" is read.
        { "সাম*১৩১*১-৩", { { "সাম,১৩১", "সাম,১৩১" } } },
        // A trailing tab and a space before "*" stay.
        { "৩ যোহন*০:১-১৫\t", { { "৩ যোহন,০,১", "৩ যোহন,০,১৫\t" } } },
        { "সাম *১১২:১-৯", { { "সাম ,১১২,১", "সাম ,১১২,৯" } } },
        // A range of three parts reads its first two.
        { "মথি*৫:১-৩-৯", { { "মথি,৫,১", "মথি,৫,৩" } } },
        // No "*": no verses, a key that no verse has.
        { "মথি", { { "মথি,", "মথি," } } },
    };
    for (const Case &c : cases)
        expectRanges(c);
}

TEST(ReadingKeys, BookAndLatinBook)
{
    Module1::fillBookTables();
    const ReadingKeys english = ReadingKeys::read("সাম *১১২:১-৯", false);
    EXPECT_EQ(english.raw, "সাম *১১২:১-৯");
    EXPECT_EQ(english.book, "সাম ");
    EXPECT_EQ(english.latinBook, "সাম "); // no such book: the text itself
    EXPECT_EQ(ReadingKeys::read("মথি*২৪:৩৭-৪৪", false).latinBook, "Mt");
    EXPECT_EQ(ReadingKeys::read("মথি*২৪:৩৭-৪৪", true).latinBook, QString());
}

TEST(ReadingKeys, OfficeAlternativesAreTheFirstTwoOfTheTag)
{
    EXPECT_EQ(officeAlternatives(""), QStringList { "" });
    EXPECT_EQ(officeAlternatives("সাম*১১০:১-৫, ৭"), QStringList { "সাম*১১০:১-৫, ৭" });
    EXPECT_EQ(officeAlternatives("হিব্রু*১০:৫-৭#হিব্রু*৪:১৫-১৬"), (QStringList { "হিব্রু*১০:৫-৭", "হিব্রু*৪:১৫-১৬" }));
    EXPECT_EQ(officeAlternatives("এ*১:১#"), (QStringList { "এ*১:১", "" }));
    EXPECT_EQ(officeAlternatives("এ*১:১#খ*২:২#গ*৩:৩"), (QStringList { "এ*১:১", "খ*২:২" }));
}
