#include "update/versionpage.h"

#include <gtest/gtest.h>

using VersionPage::Verdict;

TEST(VersionPage, ReadsTheVersionAfterTheMarker)
{
    const struct
    {
        QString text;
        QVersionNumber expected; // null: no version
    } cases[] = {
        { "125 -->", QVersionNumber(1, 2, 5) },
        // Run together, only the first three characters count.
        { "1269", QVersionNumber(1, 2, 6) },
        { "1250", QVersionNumber(1, 2, 5) },
        { "13x", {} },
        { "1", {} },
        { "", {} },
        { " 125", {} },
        { "x125", {} },
        // The dotted form carries parts of any size.
        { "1.2.10 -->", QVersionNumber(1, 2, 10) },
        { "1.3", QVersionNumber(1, 3) },
        { "1.2.5.", QVersionNumber(1, 2, 5) },
        { "12.5x", QVersionNumber(12, 5) },
        // A part too large to read is no version.
        { "1.99999999999", {} },
        // Bengali digits are not read.
        { "১২৫", {} },
    };
    for (const auto &c : cases)
        EXPECT_EQ(VersionPage::announced(c.text), c.expected) << c.text.toStdString();
}

TEST(VersionPage, ComparesPartByPart)
{
    const QString marker = VersionPage::marker;
    const struct
    {
        QString page;
        QVersionNumber running;
        Verdict expected;
    } cases[] = {
        { "<html>" + marker + "125 --></html>", QVersionNumber(1, 2, 5), Verdict::UpToDate },
        { marker + "126", QVersionNumber(1, 2, 5), Verdict::Newer },
        { marker + "1269", QVersionNumber(1, 2, 5), Verdict::Newer },
        { marker + "124", QVersionNumber(1, 2, 5), Verdict::UpToDate },
        // The running version anywhere counts, even after a higher first marker.
        { marker + "130 x " + marker + "125", QVersionNumber(1, 2, 5), Verdict::UpToDate },
        { marker + "1250", QVersionNumber(1, 2, 5), Verdict::UpToDate },
        // Numbers, not text: 1.2.10 is newer than 1.2.9.
        { marker + "1.2.10", QVersionNumber(1, 2, 9), Verdict::Newer },
        { marker + "129", QVersionNumber(1, 2, 10), Verdict::UpToDate },
        { marker + "1.2.9", QVersionNumber(1, 2, 10), Verdict::UpToDate },
        { marker + "1.2.11", QVersionNumber(1, 2, 10), Verdict::Newer },
        { marker + "1.2.10", QVersionNumber(1, 2, 10), Verdict::UpToDate },
        { marker + "1.2.5.0", QVersionNumber(1, 2, 5), Verdict::UpToDate },
        { marker + "1.3", QVersionNumber(1, 2, 5), Verdict::Newer },
        // Letter case of the marker does not matter.
        { "<!-- KELVAD126", QVersionNumber(1, 2, 5), Verdict::Newer },
        // A marker with no version after it is a broken page.
        { marker + "13x", QVersionNumber(1, 2, 5), Verdict::NoVersion },
        { "text " + marker, QVersionNumber(1, 2, 5), Verdict::NoVersion },
        { marker + marker + "126", QVersionNumber(1, 2, 5), Verdict::NoVersion },
        { marker + " 126", QVersionNumber(1, 2, 5), Verdict::NoVersion },
        { "<!-- Kelvad", QVersionNumber(1, 2, 5), Verdict::NoVersion },
        { "<html>no version here</html>", QVersionNumber(1, 2, 5), Verdict::NoMarker },
        { "<!-- Kelva126", QVersionNumber(1, 2, 5), Verdict::NoMarker },
        { "", QVersionNumber(1, 2, 5), Verdict::NoMarker },
    };
    for (const auto &c : cases)
        EXPECT_EQ(VersionPage::read(c.page, c.running), c.expected)
            << c.page.toStdString() << " against " << c.running.toString().toStdString();
}
