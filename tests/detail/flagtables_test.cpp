#include "detail/flagtables.h"
#include "text/textutil.h"

#include <QRegularExpression>
#include <gtest/gtest.h>

namespace {

void expectWellFormed(const QStringList &lines, const QString &ranks, const QString &colours)
{
    // Anchored at both ends, so a key is either one or two digits, a dot, and one or two digits,
    // or exactly one of the three markers.
    const QRegularExpression key(QStringLiteral(R"(^(\d{1,2}\.\d{1,2}|!!!|\+\+\+|\?\?\?)$)"));
    for (const QString &line : lines) {
        const QStringList fields = line.split(u'*');
        // The assertion ends the helper on a line without exactly two asterisks, so fields[1] and
        // fields[2] are never read out of range.
        ASSERT_EQ(fields.size(), 3) << line.toStdString();
        EXPECT_TRUE(key.match(fields[0]).hasMatch()) << line.toStdString();
        EXPECT_TRUE(ranks.split(u',').contains(fields[1])) << line.toStdString();
        EXPECT_TRUE(colours.split(u',').contains(fields[2])) << line.toStdString();
    }
}

} // namespace

TEST(FlagTables, FeastsTableHasOneLinePerFeast)
{
    const QStringList lines = TextUtil::lines(FlagTables::feastsFlagTable());
    ASSERT_EQ(lines.size(), 50);
    expectWellFormed(lines, "S,F,M", "W,R,PB");
    EXPECT_EQ(lines[0], "25.1*F*W");
    EXPECT_EQ(lines[11], "+++*F*W");
    EXPECT_EQ(lines[13], "+++*F*W");
    EXPECT_EQ(lines[23], "29.7*M*W");
    EXPECT_EQ(lines[41], "2.11*M*PB");
    EXPECT_EQ(lines[49], "28.12*F*R");
}

TEST(FlagTables, MemorialTableFollowsTheCalendar)
{
    const QStringList lines = TextUtil::lines(FlagTables::memorialFlagTable());
    ASSERT_EQ(lines.size(), 182);
    expectWellFormed(lines, "M", "W,R");
    // 50 of the 182 memorial lines have the colour R; the rest must be W, as expectWellFormed
    // allows only those two.
    EXPECT_EQ(lines.filter(QRegularExpression("\\*R$")).size(), 50);
    struct Row
    {
        int index;
        const char *line;
    } const rows[] = {
        { 0, "2.1*M*W" },
        { 5, "20.1*M*R" },
        { 14, "3.2*M*R" },
        { 15, "3.2*M*W" },
        { 28, "7.3*M*R" },
        { 41, "23.4*M*R" },
        { 118, "3.9*M*W" },
        { 119, "5.9*M*W" },
        { 122, "13.9*M*W" },
        { 123, "16.9*M*R" },
        { 181, "31.12*M*W" },
    };
    for (const auto &row : rows)
        EXPECT_EQ(lines[row.index], row.line);
    // Calendar order: no line's date precedes the one before it.
    for (int i = 1; i < lines.size(); ++i) {
        const auto date = [](const QString &l) {
            const QStringList dm = l.section(u'*', 0, 0).split(u'.');
            // Month times 100 plus day orders by month first: "31.1" gives 131 and "2.11" gives
            // 1102. Equal dates pass EXPECT_LE, as rows 14 and 15 both hold 3.2.
            return dm[1].toInt() * 100 + dm[0].toInt();
        };
        EXPECT_LE(date(lines[i - 1]), date(lines[i])) << i;
    }
}
