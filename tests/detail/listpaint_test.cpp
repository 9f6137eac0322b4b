/*
 * Tests list cell painting at two levels. The pure ListPaint functions choose a cell's background,
 * a title's colour, the triangle's place and whether a click opens the online text. The
 * ListPainterRender fixture builds a real ListBox with a ListPainter delegate, renders it
 * offscreen and samples pixels to see those choices on screen. Each render test sets
 * Module1::options and the application palette before calling build. The last check of the first
 * render test relies on the options being read again at paint time. TearDown restores the palette
 * saved in SetUp.
 */
#include "core/module1state.h"
#include "detail/listpaint.h"
#include "detail/onlinetextlink.h"
#include "widgets/listbox.h"
#include "widgets/listpainter.h"
#include "widgets/qtapp.h"

#include <QApplication>
#include <QImage>
#include <QPalette>
#include <gtest/gtest.h>
#include <memory>

namespace {

using ListPaint::Side;

// A fill of nullopt means the cell is left unfilled. The cases show that stripes follow row parity
// even past rowCount (row 8 of 3 is striped). An empty list gets no stripe in light mode but the
// odd-row fill in dark mode. With the coloured list, only the Office title column is marked
// painted.
TEST(ListPaintColours, BackgroundsByOptionAppearanceAndRow)
{
    struct Case
    {
        const char *what;
        Side side;
        int row;
        int column;
        int rowCount;
        bool dark;
        bool coloured;
        std::optional<QRgb> fill;
        bool painted;
    };
    const Case cases[] = {
        { "stripe on an even row", Side::Mass, 0, 0, 3, false, false, 0xE4F5FF, false },
        { "stripe, every column", Side::Office, 2, 4, 3, false, false, 0xE4F5FF, false },
        { "odd row plain", Side::Mass, 1, 2, 3, false, false, std::nullopt, false },
        { "dark stripe", Side::Mass, 4, 1, 5, true, false, 0x2E3339, false },
        { "dark odd row", Side::Office, 3, 1, 5, true, false, 0x24292F, false },
        { "stripes follow the row number alone", Side::Mass, 8, 1, 3, false, false, 0xE4F5FF, false },
        { "an empty list has no stripes", Side::Mass, 0, 1, 0, false, false, std::nullopt, false },
        { "an empty list in dark mode", Side::Mass, 0, 1, 0, true, false, 0x24292F, false },
        { "column 1", Side::Mass, 1, 1, 3, false, true, 0xFFFEC2, false },
        { "column 2", Side::Mass, 0, 2, 3, false, true, 0xFEF0C3, false },
        { "column 3", Side::Office, 5, 3, 3, false, true, 0xDAFFCA, false },
        { "column 4", Side::Mass, 1, 4, 3, false, true, 0xCAEDFE, false },
        { "dark column 1", Side::Mass, 0, 1, 3, true, true, 0x3D3D01, false },
        { "dark column 4", Side::Office, 0, 4, 3, true, true, 0x022241, false },
        { "coloured, Mass title column", Side::Mass, 0, 0, 3, false, true, std::nullopt, false },
        { "coloured, Office title column", Side::Office, 0, 0, 3, false, true, std::nullopt, true },
        { "coloured, dark Office title column", Side::Office, 0, 0, 3, true, true, 0x24292F, true },
    };
    for (const Case &c : cases) {
        const ListPaint::CellBackground cell
            = ListPaint::cellBackground(c.side, c.row, c.column, c.rowCount, c.dark, c.coloured);
        EXPECT_EQ(cell.fill, c.fill) << c.what;
        EXPECT_EQ(cell.painted, c.painted) << c.what;
    }
}

// In column 0, a Mass title that names a Monday in English, Italian or Bangla turns red, and so
// does an Office title that names a Sunday. A row tag of 1 turns the title grey, but a red-worthy
// title stays red even then. Selected rows and other columns get no colour.
TEST(ListPaintColours, TitlesGreyWhenSkippedRedOnTheFirstDayOfTheWeek)
{
    struct Case
    {
        Side side;
        int column;
        bool selected;
        int rowTag;
        const char16_t *title;
        std::optional<QRgb> colour;
    };
    const Case cases[] = {
        { Side::Mass, 0, false, 0, u"1st Week - Monday", 0xFF0000 },
        { Side::Mass, 0, false, 0, u"1a Settimana - Lunedì", 0xFF0000 },
        { Side::Mass, 0, false, 0, u"১ম সপ্তাহ - সোমবার", 0xFF0000 },
        { Side::Mass, 0, false, 0, u"2nd Sunday of Lent", std::nullopt },
        { Side::Office, 0, false, 0, u"Easter Sunday", 0xFF0000 },
        { Side::Office, 0, false, 0, u"1a Settimana - Domenica", 0xFF0000 },
        { Side::Office, 0, false, 0, u"রবিবার", 0xFF0000 },
        { Side::Office, 0, false, 0, u"1st Week - Monday", std::nullopt },
        { Side::Mass, 0, false, 1, u"St Blaise", 0x8B8B8B },
        { Side::Mass, 0, false, 1, u"1st Week - Monday", 0xFF0000 }, // red after grey
        { Side::Mass, 0, true, 1, u"St Blaise", std::nullopt },
        { Side::Mass, 0, true, 0, u"1st Week - Monday", std::nullopt },
        { Side::Mass, 1, false, 1, u"1st Week - Monday", std::nullopt },
    };
    for (const Case &c : cases) {
        const QString title = QString::fromUtf16(c.title);
        EXPECT_EQ(ListPaint::titleColour(c.side, c.column, 3, c.selected, c.rowTag, title), c.colour)
            << title.toStdString();
    }
    // Unlike the loop, which always passes a row count of 3, this call passes 0. A tagged Monday
    // title then gets no colour at all.
    EXPECT_FALSE(ListPaint::titleColour(Side::Mass, 0, 0, false, 1, QStringLiteral("Monday")));
}

TEST(ListPaintColours, TrianglePlaceAndItsClickArea)
{
    // The triangle sits 3 pixels inside the right edge and is centred by integer division: 184-7-3
    // = 174, (20-7)/2 = 6 and (21-7)/2 = 7.
    EXPECT_EQ(ListPaint::trianglePlace(QSize(184, 20), QSize(7, 7)), QPoint(174, 6));
    EXPECT_EQ(ListPaint::trianglePlace(QSize(184, 21), QSize(7, 7)), QPoint(174, 7));
    // The triangle needs column 0, the flag set and a non-empty link text; losing any one of these
    // hides it.
    EXPECT_TRUE(ListPaint::showsTriangle(0, 3, true, QStringLiteral("x")));
    EXPECT_FALSE(ListPaint::showsTriangle(0, 3, true, QString()));
    EXPECT_FALSE(ListPaint::showsTriangle(0, 3, false, QStringLiteral("x")));
    EXPECT_FALSE(ListPaint::showsTriangle(1, 3, true, QStringLiteral("x")));
    // A click in column 0 counts only from 12 pixels before the right edge: x=172 of 184 opens the
    // text and x=171 does not. The flag must also be set.
    EXPECT_TRUE(ListPaint::opensOnlineText(true, 0, 172, 184));
    EXPECT_FALSE(ListPaint::opensOnlineText(true, 0, 171, 184));
    EXPECT_FALSE(ListPaint::opensOnlineText(false, 0, 180, 184));
    EXPECT_FALSE(ListPaint::opensOnlineText(true, 1, 180, 184));
}

// Rows rendered offscreen through the painter, as the lists show them.
class ListPainterRender : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The application must exist before its palette is read or the triangle image is made.
        ensureApplication();
        m_palette = QApplication::palette();
        // Only this image's size is used by the tests, passed to trianglePlace to find where the
        // painter drew it.
        triangle = MainWinOnlineLink::setTrianglePct();
    }
    void TearDown() override
    {
        // The list is destroyed before the palette is restored, so no widget repaints between the
        // two steps.
        list.reset();
        QApplication::setPalette(m_palette);
    }

    static void setDark(bool dark)
    {
        QPalette p = QApplication::palette();
        p.setColor(QPalette::Window, dark ? QColor(0x2A, 0x2A, 0x2A) : QColor(0xEF, 0xEF, 0xEF));
        p.setColor(QPalette::WindowText, dark ? QColor(0xE8, 0xE8, 0xE8) : QColor(0, 0, 0));
        p.setColor(QPalette::Base, dark ? QColor(0x20, 0x20, 0x20) : QColor(0xFF, 0xFF, 0xFF));
        p.setColor(QPalette::Text, dark ? QColor(0xE8, 0xE8, 0xE8) : QColor(0, 0, 0));
        // The highlight is the same in both modes; the selection test compares backgrounds against
        // this colour.
        p.setColor(QPalette::Highlight, QColor(0x30, 0x8C, 0xC6));
        QApplication::setPalette(p);
    }

    // Titles in column 0, a link mark in column 5 (not shown) on row 0.
    void build(Side side, const QStringList &titles, int skippedRow = -1)
    {
        // Replaces any earlier list, so a test may call build twice and the first list is
        // discarded.
        list = std::make_unique<ListBox>();
        list->list().setColumnCount(6);
        // The 0% width hides column 5, which holds only the link text that makes row 0 show the
        // triangle.
        list->list().setColumnWidths(QStringLiteral("40%,15%,15%,15%,15%,0%"));
        // The painter keeps the address of the fixture's triangle member, which lives as long as
        // the fixture, and is parented to the list.
        list->setItemDelegate(new ListPainter(side, &triangle, list.get()));
        list->setDefaultRowHeight(20);
        for (const QString &title : titles)
            list->list().addRow({ title });
        list->list().setCell(0, 5, QStringLiteral("link"));
        // A row tag of 1 marks the skipped row that the title colour turns grey.
        if (skippedRow >= 0)
            list->list().setRowTag(skippedRow, 1);
        // The height is 20 per row plus 30, so every row is on screen. processEvents lets showing
        // and layout finish before any grab.
        list->resize(805, 20 * int(titles.size()) + 30);
        list->show();
        QApplication::processEvents();
    }

    // Converting to RGB32 gives pixel() values of the form 0xFFRRGGBB; callers mask them to 24
    // bits.
    QImage render() const { return list->viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32); }

    QRect cell(int row, int column) const { return list->visualRect(list->list().index(row, column)); }

    // A point of the cell that no text reaches.
    QRgb background(const QImage &image, int row, int column) const
    {
        const QRect r = cell(row, column);
        // Samples 20 pixels left of the cell's right edge at mid-height, past the end of
        // left-aligned titles and clear of the triangle, which spans x 174–180 in a 184-wide cell.
        return image.pixel(r.right() - 20, r.center().y()) & 0xFFFFFF;
    }

    // The darkest pixel of a cell's text: the colour the text was drawn in.
    static QRgb ink(const QImage &image, const QRect &r)
    {
        // Starting above the largest possible sum of 765 means the first pixel is always taken. A
        // cell with no text therefore returns its background. Only the left half is scanned, so
        // the triangle is never mistaken for ink.
        QRgb darkest = 0xFFFFFF;
        int least = 3 * 255 + 1;
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x < r.left() + r.width() / 2; ++x) {
                const QRgb p = image.pixel(x, y);
                const int sum = qRed(p) + qGreen(p) + qBlue(p);
                if (sum < least) {
                    least = sum;
                    darkest = p & 0xFFFFFF;
                }
            }
        return darkest;
    }

    // The tolerance allows for anti-aliased text, whose darkest pixel may be a blend of ink and
    // background.
    static bool near(QRgb a, QRgb b, int tolerance = 40)
    {
        return std::abs(qRed(a) - qRed(b)) <= tolerance && std::abs(qGreen(a) - qGreen(b)) <= tolerance
            && std::abs(qBlue(a) - qBlue(b)) <= tolerance;
    }

    QImage triangle;
    std::unique_ptr<ListBox> list;
    Module1State state;

private:
    QPalette m_palette;
};

TEST_F(ListPainterRender, StripesGreyAndRedTitlesAndTheTriangle)
{
    setDark(false);
    Module1::options.pClrList = false;
    Module1::options.pBanglaTriangle = true;
    // Row 2 is tagged as skipped. Rows 0 and 3 name Mondays, so they expect red; row 1 stays black
    // and row 2 goes grey.
    build(Side::Mass, { "1st Week - Monday", "1st Week - Tuesday", "St Blaise", "2nd Week - Monday" }, 2);
    const QImage image = render();

    EXPECT_EQ(background(image, 0, 2), 0xE4F5FFu);
    EXPECT_EQ(background(image, 1, 2), 0xFFFFFFu);
    EXPECT_EQ(background(image, 2, 4), 0xE4F5FFu);
    EXPECT_EQ(background(image, 3, 1), 0xFFFFFFu);

    EXPECT_TRUE(near(ink(image, cell(0, 0)), 0xFF0000)) << std::hex << ink(image, cell(0, 0));
    EXPECT_TRUE(near(ink(image, cell(1, 0)), 0x000000)) << std::hex << ink(image, cell(1, 0));
    EXPECT_TRUE(near(ink(image, cell(2, 0)), 0x8B8B8B, 20)) << std::hex << ink(image, cell(2, 0));
    EXPECT_TRUE(near(ink(image, cell(3, 0)), 0xFF0000));

    // The orange triangle, 10 pixels from the right edge of the title cell, on
    // the linked row only.
    const QRect first = cell(0, 0);
    // The offset (3,2) lands inside the 7x7 triangle image at its drawn place. Row 0 alone has a
    // link, so only its cell should show orange there.
    const QPoint tip = first.topLeft() + ListPaint::trianglePlace(first.size(), triangle.size()) + QPoint(3, 2);
    EXPECT_EQ(image.pixel(tip) & 0xFFFFFF, 0xFF8000u);
    const QRect second = cell(1, 0);
    const QPoint none = second.topLeft() + ListPaint::trianglePlace(second.size(), triangle.size()) + QPoint(3, 2);
    EXPECT_NE(image.pixel(none) & 0xFFFFFF, 0xFF8000u);

    // Off, no triangle.
    Module1::options.pBanglaTriangle = false;
    // Renders again without rebuilding, so the change shows only if the option is read at paint
    // time.
    EXPECT_NE(render().pixel(tip) & 0xFFFFFF, 0xFF8000u);
}

TEST_F(ListPainterRender, SelectedRowsKeepTheListsColours)
{
    setDark(false);
    Module1::options.pClrList = true;
    // Row 0 is both skipped and selected, which checks that selection wins over the grey and red
    // title colours.
    build(Side::Office, { "1st Week - Sunday", "1st Week - Monday" }, 0);
    list->setListIndex(0);
    QImage image = render();
    // No grey or red on the selected title; coloured columns under the
    // highlight; the Office title cell is not highlighted.
    EXPECT_FALSE(near(ink(image, cell(0, 0)), 0xFF0000));
    EXPECT_FALSE(near(ink(image, cell(0, 0)), 0x8B8B8B, 20));
    EXPECT_NE(background(image, 0, 0), QColor(0x30, 0x8C, 0xC6).rgb() & 0xFFFFFF);
    // Row 1 is unselected, so its coloured columns keep their fills; the expected values match the
    // pure column 1 and column 3 cases.
    EXPECT_EQ(background(image, 1, 1), 0xFFFEC2u);
    EXPECT_EQ(background(image, 1, 3), 0xDAFFCAu);

    // The Mass list highlights its selected title cell.
    build(Side::Mass, { "Ash Wednesday", "1st Sunday of Lent" });
    list->setListIndex(0);
    image = render();
    EXPECT_TRUE(near(background(image, 0, 0), QColor(0x30, 0x8C, 0xC6).rgb(), 30))
        << std::hex << background(image, 0, 0);
}

TEST_F(ListPainterRender, DarkModeFillsEveryCell)
{
    setDark(true);
    Module1::options.pClrList = false;
    build(Side::Office, { "a", "b", "c" });
    QImage image = render();
    // With no colours, dark mode still fills every cell with the stripe or odd-row colour, the
    // title column included (row 2, column 0).
    EXPECT_EQ(background(image, 0, 1), 0x2E3339u);
    EXPECT_EQ(background(image, 1, 1), 0x24292Fu);
    EXPECT_EQ(background(image, 2, 0), 0x2E3339u);

    Module1::options.pClrList = true;
    // Same list re-rendered with the coloured option. The Office title cell keeps the plain dark
    // fill while the other columns take their dark column colours.
    image = render();
    EXPECT_EQ(background(image, 1, 0), 0x24292Fu);
    EXPECT_EQ(background(image, 1, 2), 0x3B0500u);
    EXPECT_EQ(background(image, 2, 4), 0x022241u);
}

} // namespace
