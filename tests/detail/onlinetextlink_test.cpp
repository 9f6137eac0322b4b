/*
 * Checks MainWinOnlineLink, which maps a LinkRow to the web address of a reading text, turns a
 * month number into the word used in anchors, opens addresses through QDesktopServices and draws a
 * small triangle image. A LinkRow is built by position from a list kind, a season, a row, the web
 * titles of the list shown and a date key. Kind 0 rows are found by season and title; kinds 2 and
 * 3 are found by row number and date key; the cases show kind 1 and out-of-range input giving an
 * empty URL. The helpers strip scheme and host, so the tables compare only path and fragment.
 */
#include "detail/onlinetextlink.h"
#include "widgets/qtapp.h"

#include <QDesktopServices>
#include <QObject>
#include <gtest/gtest.h>

namespace {

// Receives the addresses the program hands to the desktop.
class UrlCatcher : public QObject
{
    Q_OBJECT
public:
    // Addresses in the order the handler received them; the desktop test expects one entry per
    // call that produced an address.
    QList<QUrl> opened;
public slots:
    // Invoked by QDesktopServices through the slot name "open" once this object is registered as
    // the https handler.
    void open(const QUrl &url) { opened.append(url); }
};

using LinkRow = MainWinOnlineLink::LinkRow;

// The address of a Sunday-list row holding one web title, without the host.
QString sundayAddress(int season, const QString &title)
{
    // Kind 0, row 0 and a single title, so the row always picks that title; the date key is left
    // empty.
    const QUrl url = MainWinOnlineLink::onlineTextUrl(LinkRow { 0, season, 0, { title }, {} });
    // A URL with no page comes back as a null QString, which the empty-address checks rely on.
    return url.isEmpty() ? QString() : url.toString(QUrl::RemoveScheme | QUrl::RemoveAuthority);
}

QString datedAddress(int lectKind, int row, const QString &key)
{
    // Season -1 and no titles, so only the row and the date key can select the page.
    const QUrl url = MainWinOnlineLink::onlineTextUrl(LinkRow { lectKind, -1, row, {}, key });
    return url.isEmpty() ? QString() : url.toString(QUrl::RemoveScheme | QUrl::RemoveAuthority);
}

TEST(OnlineTextLink, SundayTitlesGiveSeasonPagesAndAnchors)
{
    const struct
    {
        // Each row maps a season and a title to a page and an anchor; seasons 0 to 4 give the
        // advent, Christmas, Lent, Easter and ordinary-time pages.
        int season;
        const char *title;
        const char *address;
    } cases[] = {
        { 0, "1st Week - Sunday A", "/texts/tbadvent.html#sunday1" },
        { 1, "2nd Week - Sunday", "/texts/tbxsmass.html#sunday2" },
        { 1, "Mary, Mother of God, Solemnity", "/texts/tbxsmass.html#motherofgod" },
        { 1, "Epiphany", "/texts/tbxsmass.html#epiphany" },
        { 1, "Christmas - Midnight, Solemnity", "/texts/tbxsmass.html#christmassolemnity" },
        { 2, "Ash Wednesday", "/texts/tblent1.html#ashes" },
        { 2, "5th Week - Sunday C", "/texts/tblent1.html#sunday5" },
        { 2, "Holy Week - Palm Sunday B", "/texts/tblent2.html#palms" },
        { 2, "Holy Thursday (Evening)", "/texts/tblent2.html#thursday" },
        { 2, "Holy Friday", "/texts/tblent2.html#friday" },
        { 3, "2nd Week - Sunday A", "/texts/tbpascha1.html#sunday2" },
        { 3, "3rd Week - Sunday A", "/texts/tbpascha2.html#sunday3" },
        { 3, "Easter Vigil", "/texts/tbpascha1.html#sunday0" },
        { 3, "Easter Sunday", "/texts/tbpascha1.html#sunday1" },
        { 3, "Pentecost", "/texts/tbpascha2.html#pentecost" },
        { 4, "9th Week - Sunday A", "/texts/tbordinary1.html#sunday9" },
        { 4, "10th Week - Sunday B", "/texts/tbordinary2.html#sunday10" },
        { 4, "16th Week - Sunday B", "/texts/tbordinary2.html#sunday16" },
        { 4, "25th Week - Sunday C", "/texts/tbordinary3.html#sunday25" },
        { 4, "26th Week - Sunday C", "/texts/tbordinary4.html#sunday26" },
        { 4, "33rd Week - Sunday A", "/texts/tbordinary4.html#sunday33" },
        { 4, "Corpus Christi A, Solemnity", "/texts/tbordinary5.html#corpus" },
        { 4, "Christ the King", "/texts/tbordinary5.html#king" },
    };
    // The cases show the split of seasons over several pages: ordinary-time weeks 9, 10 to 16, 25,
    // 26 to 33 and the closing solemnities go to pages 1 to 5, Holy Week goes to the second Lent
    // page, and Easter week 3 goes to the second Easter page. Easter Vigil takes anchor sunday0.
    for (const auto &c : cases)
        EXPECT_EQ(sundayAddress(c.season, QString::fromUtf8(c.title)), c.address) << c.title;
}

TEST(OnlineTextLink, RowsWithoutAPageOpenNothing)
{
    // Seasons -1 and 5 lie outside the table, and week 34 of ordinary time has no page.
    EXPECT_TRUE(sundayAddress(-1, "1st Week - Sunday A").isEmpty());
    EXPECT_TRUE(sundayAddress(5, "1st Week - Sunday A").isEmpty());
    EXPECT_TRUE(sundayAddress(4, "34th Week - Sunday A").isEmpty());
    // A row beyond the web titles of the list shown.
    EXPECT_TRUE(MainWinOnlineLink::onlineTextUrl(LinkRow { 0, 0, 1, { "1st Week - Sunday A" }, {} }).isEmpty());
    // List kind 1 opens nothing even with a title and a date key.
    EXPECT_TRUE(MainWinOnlineLink::onlineTextUrl(LinkRow { 1, 0, 0, { "1st Week - Sunday A" }, "25.1." }).isEmpty());
    // A dated row needs a row of 0 or more, a non-empty key and a month from 1 to 12.
    EXPECT_TRUE(datedAddress(2, -1, "25.1.").isEmpty());
    EXPECT_TRUE(datedAddress(3, 0, "").isEmpty());
    EXPECT_TRUE(datedAddress(3, 0, "25.13.").isEmpty());
}

TEST(OnlineTextLink, DatedRowsGiveSaintsPagesByRow)
{
    const struct
    {
        int lectKind;
        int row;
        const char *key;
        const char *address;
    } cases[] = {
        { 2, 0, "2.2.", "/texts/tbsaints1.html#2febr" },
        { 2, 7, "25.1.", "/texts/tbsaints1.html#25jan" },
        { 2, 8, "25.1.", "/texts/tbsaints2.html#25jan" },
        { 2, 17, "8.12.", "/texts/tbsaints2.html#8dicember" },
        { 3, 18, "6.8.A", "/texts/tbsaints3.html#6august" },
        { 3, 30, "9.9.", "/texts/tbsaints3.html#9september" },
        { 3, 31, "9.9.", "/texts/tbsaints4.html#9september" },
        { 2, 39, "9.9.", "/texts/tbsaints4.html#9september" },
        { 2, 40, "2.2.", "/texts/tbsaints5.html#2febr" },
        { 3, 181, "31.12.", "/texts/tbsaints5.html#31dicember" },
    };
    // The page is chosen by row alone: rows 0 to 7 give page 1, 8 to 17 page 2, 18 to 30 page 3,
    // 31 to 39 page 4 and 40 onward page 5, for both kinds 2 and 3. The anchor is the day followed
    // by the month word; for example "6.8.A" gives 6august, with the trailing letter ignored.
    for (const auto &c : cases)
        EXPECT_EQ(datedAddress(c.lectKind, c.row, c.key), c.address) << c.row << " " << c.key;
}

TEST(OnlineTextLink, MonthWords)
{
    const struct
    {
        const char *month;
        const char *word;
    } cases[] = { { "1", "jan" }, { "2", "febr" }, { "9", "september" }, { "12", "dicember" }, { "12.7", "dicember" },
        { "0", "" }, { "x", "" }, { "13", "" }, { "-1", "" } };
    // Only the leading number counts, so "12.7" still gives dicember; 0, 13, negative and
    // non-numeric input give an empty word.
    for (const auto &c : cases)
        EXPECT_EQ(MainWinOnlineLink::returnMonth(c.month), c.word) << c.month;
}

TEST(OnlineTextLink, OpensTheWholeAddressThroughTheDesktop)
{
    // Creates the application object before a URL handler is registered.
    ensureApplication();
    UrlCatcher catcher;
    QDesktopServices::setUrlHandler(QStringLiteral("https"), &catcher, "open");
    // Row 1 of the Lent season picks the second title, Palm Sunday, so this opens the palms anchor
    // on the second Lent page. The kind-1 row after it opens nothing.
    MainWinOnlineLink::openOnlineText(LinkRow { 0, 2, 1, { "Ash Wednesday", "Holy Week - Palm Sunday B" }, {} });
    MainWinOnlineLink::openOnlineText(LinkRow { 1, 2, 0, { "Ash Wednesday" }, {} });
    MainWinOnlineLink::openOnlineText(LinkRow { 2, -1, 0, {}, "2.2." });
    // Removed before catcher goes out of scope, so the registration never points at a destroyed
    // object.
    QDesktopServices::unsetUrlHandler(QStringLiteral("https"));

    ASSERT_EQ(catcher.opened.size(), 2);
    EXPECT_EQ(catcher.opened[0].toString(), "https://www.nortavel.org/texts/tblent2.html#palms");
    EXPECT_EQ(catcher.opened[1].toString(), "https://www.nortavel.org/texts/tbsaints1.html#2febr");
}

TEST(OnlineTextLink, TrianglePointsDownInOrange)
{
    // The image is 7 by 7 with an alpha channel: the top row is transparent, row 1 is orange from
    // x 1 to 5, the tip is at (3, 5), and the bottom corners stay transparent.
    const QImage triangle = MainWinOnlineLink::setTrianglePct();
    ASSERT_EQ(triangle.size(), QSize(7, 7));
    EXPECT_TRUE(triangle.hasAlphaChannel());
    const QRgb orange = qRgb(0xFF, 0x80, 0x00);
    for (int x = 0; x < 7; ++x)
        EXPECT_EQ(qAlpha(triangle.pixel(x, 0)), 0) << x;
    for (int x = 1; x < 6; ++x)
        EXPECT_EQ(triangle.pixel(x, 1), orange) << x;
    EXPECT_EQ(triangle.pixel(3, 5), orange);
    for (const QPoint corner : { QPoint(0, 6), QPoint(6, 6), QPoint(0, 5), QPoint(6, 5) })
        EXPECT_EQ(qAlpha(triangle.pixel(corner)), 0) << corner.x() << "," << corner.y();
}

} // namespace

#include "onlinetextlink_test.moc"
