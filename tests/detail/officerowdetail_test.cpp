/*
 * Checks how MainWinOfficeDetail::officeRowDetail turns an OfficeRowInput into an optional notice,
 * an optional remembered row index and an optional replacement heading. Each test sets only the
 * input fields it exercises, leaves the rest at their defaults, and compares one field of the
 * result. The fixture sets the interface language override to an empty string before every test
 * and resets it with a null QString afterwards, so one test's language does not carry into the
 * next.
 */
#include "detail/officerowdetail.h"
#include "text/localization.h"
#include "text/module1texts.h"

#include <QStringList>
#include <gtest/gtest.h>

namespace {

class OfficeRowDetailTest : public ::testing::Test
{
protected:
    void SetUp() override { Localization::overrideInterfaceLanguage(QStringLiteral("")); }
    void TearDown() override { Localization::overrideInterfaceLanguage(QString()); }

    // Builds the five-column, tab-joined heading row of an Office of Readings list for the given
    // language; the psalm text appears in the third and fifth places. psalms below builds the
    // other form, and the Easter test expects the function to switch between the two.
    static QString readings(const QString &lang)
    {
        return QStringList { Module1::kReadingDay(lang), Module1::kReadingFirst(lang), Module1::kReadingPs(lang),
            Module1::kReadingSec(lang), Module1::kReadingPs(lang) }
            .join('\t');
    }
    static QString psalms(const QString &lang)
    {
        return QStringList { Module1::kReadingDay(lang), Module1::kReadingFirstPs(lang), Module1::kReadingSecPs(lang),
            Module1::kReadingThirdPs(lang), Module1::kReadingRead(lang) }
            .join('\t');
    }
};

TEST_F(OfficeRowDetailTest, SkippedNoticeOnlyInTheFeastsAndMemorialsLists)
{
    // A case pairs a list, a row and its tag, and the browse flag with the expected notice: an
    // empty QString means the notice is cleared, std::nullopt means the result leaves the notice
    // alone.
    struct Case
    {
        int litList;
        int row;
        int rowTag;
        bool browse;
        std::optional<QString> notice;
    };
    // The expected text is fetched with a null language, matching the calls made through the
    // fixture's override.
    const QString skipped = Module1::kSkippedMovedDate(QString());
    const Case cases[] = {
        { 0, 3, 1, false, QString() }, // a season list never tells
        { 4, 3, 1, true, std::nullopt }, // the browse view keeps its notice
        { 6, 3, 0, false, QString() },
        { 6, 3, 1, false, skipped },
        { 7, 3, 1, true, skipped },
        { 7, -1, 1, false, QString() },
    };
    for (const Case &c : cases) {
        OfficeRowInput in;
        in.litList = c.litList;
        in.row = c.row;
        // rowCount 10 puts row 3 inside the list; the last case uses row -1, meaning no row is
        // selected, and expects no notice.
        in.rowCount = 10;
        in.rowTag = c.rowTag;
        in.isViewSundayWeek = c.browse;
        EXPECT_EQ(MainWinOfficeDetail::officeRowDetail(in).notice, c.notice) << c.litList << " " << c.row;
    }
}

TEST_F(OfficeRowDetailTest, RowIsRememberedOutsideComplineAndInvitatory)
{
    // Hours 0 to 3 keep the selected row 4 as the previous index; hours 4 and 5 give no index at
    // all.
    for (int hour = 0; hour <= 5; ++hour) {
        OfficeRowInput in;
        in.hour = hour;
        in.row = 4;
        in.rowCount = 7;
        const std::optional<int> kept = MainWinOfficeDetail::officeRowDetail(in).prevIdx;
        EXPECT_EQ(kept, hour >= 4 ? std::nullopt : std::optional<int>(4)) << hour;
    }
    // An input with no row set gives no index for any hour.
    OfficeRowInput none;
    none.rowCount = 7;
    EXPECT_FALSE(MainWinOfficeDetail::officeRowDetail(none).prevIdx);
}

TEST_F(OfficeRowDetailTest, EasterOfficeOfReadingsSwitchesItsHeadings)
{
    OfficeRowInput in;
    in.litList = 3;
    in.hour = 3;
    in.rowCount = 50;
    in.heading = psalms(QString());

    // In list 3 at hour 3, row 0 expects the readings heading and rows 1 and -1 expect the psalms
    // heading; a heading that already matches gives std::nullopt, so nothing needs to be replaced.
    in.row = 0;
    EXPECT_EQ(MainWinOfficeDetail::officeRowDetail(in).heading, readings(QString()));
    in.heading = readings(QString());
    in.row = 1;
    EXPECT_EQ(MainWinOfficeDetail::officeRowDetail(in).heading, psalms(QString()));
    in.heading = psalms(QString());
    EXPECT_FALSE(MainWinOfficeDetail::officeRowDetail(in).heading);
    // The Bangla headings are recognised too, and set in Bangla.
    in.bangla = true;
    in.heading = readings(QStringLiteral("bn"));
    in.row = -1;
    EXPECT_EQ(MainWinOfficeDetail::officeRowDetail(in).heading, psalms(QStringLiteral("bn")));

    // Another Hour or another season is left alone.
    in.heading = readings(QString());
    // Hour 0 or list 2 with a heading that would otherwise be switched gives no replacement.
    in.row = 0;
    in.hour = 0;
    EXPECT_FALSE(MainWinOfficeDetail::officeRowDetail(in).heading);
    in.hour = 3;
    in.litList = 2;
    EXPECT_FALSE(MainWinOfficeDetail::officeRowDetail(in).heading);
}

} // namespace
