/*
 * Tests the window placement rules, first as plain rectangle functions in Placement checked
 * against a fixed layout of two screens. These cover picking the screen that holds a window,
 * falling back to screen 0, clamping into the usable area, moving below its top, and row overflow.
 * A second group drives real widgets on the primary screen through Module1 and MainWinPlacement.
 * It resets a window's bounds and screen index, moves shown windows down from a timer action, and
 * scrolls a table so the selected row comes first.
 */
#include "core/module1state.h"
#include "core/placement.h"
#include "qtapp.h"
#include "widgets/windowplacement.h"

#include <QGuiApplication>
#include <QHeaderView>
#include <QScreen>
#include <QTableWidget>
#include <QTimer>
#include <gtest/gtest.h>

using Placement::ScreenArea;

namespace {

// Two 1920 x 1080 screens side by side, each with a 40-pixel bar.
const QList<ScreenArea> kTwoScreens = {
    { QRect(0, 0, 1920, 1080), QRect(0, 0, 1920, 1040) },
    { QRect(1920, 0, 1920, 1080), QRect(1920, 40, 1920, 1040) },
};

} // namespace

// A window with zero width or height, or one that lies on no listed screen, gets -1, as does any
// window when the list is empty. Example: at x 1520 and width 1000, 400 pixels lie on screen 0 and
// 600 on screen 1, so 1 is expected.
TEST(Placement, ScreenThatHoldsTheLargestShare)
{
    // The second entry has the same bounds as screen 0 but a null usable rectangle.
    const QList<ScreenArea> overlapping = { kTwoScreens.at(0), { QRect(0, 0, 1920, 1080), QRect() } };
    struct Case
    {
        QRect window;
        QList<ScreenArea> screens;
        int expected;
    } cases[] = {
        { QRect(100, 100, 800, 600), kTwoScreens, 0 },
        { QRect(2000, 100, 800, 600), kTwoScreens, 1 },
        { QRect(1920 - 400, 100, 1000, 600), kTwoScreens, 1 }, // 60 % on the right
        { QRect(1920 - 600, 100, 1000, 600), kTwoScreens, 0 }, // 60 % on the left
        { QRect(1920 - 500, 100, 1000, 600), kTwoScreens, 1 }, // a tie: the higher index
        { QRect(100, -300, 800, 600), kTwoScreens, 0 }, // half above the top
        { QRect(5000, 100, 800, 600), kTwoScreens, -1 }, // a screen no longer attached
        { QRect(100, 100, 0, 600), kTwoScreens, -1 },
        { QRect(100, 100, 800, 0), kTwoScreens, -1 },
        { QRect(100, 100, 800, 600), overlapping, 0 }, // both hold it all: the lower index
        { QRect(100, 100, 800, 600), {}, -1 },
    };
    for (const Case &c : cases)
        EXPECT_EQ(Placement::screenIndexOf(c.window, c.screens), c.expected) << c.window.x() << "," << c.window.y();
}

TEST(Placement, PlacementScreenFallsBackToTheMainScreen)
{
    // When no screen holds the window the result is 0, even if the list holds only a screen
    // elsewhere.
    EXPECT_EQ(Placement::placementScreen(QRect(5000, 0, 800, 600), kTwoScreens), 0);
    EXPECT_EQ(Placement::placementScreen(QRect(2000, 0, 800, 600), kTwoScreens), 1);
    EXPECT_EQ(Placement::placementScreen(QRect(5000, 0, 800, 600), { kTwoScreens.at(1) }), 0);
}

// Only the top-left corner is pulled into the usable area and the size is cut to it. A window that
// only runs past the right or bottom edge is returned unchanged; for example, x 1500 with width
// 920 ends at 2420 and still passes.
TEST(Placement, KeptWithinTheUsableArea)
{
    const QRect usable(0, 40, 1920, 1040);
    struct Case
    {
        const char *what;
        QRect outer;
        QRect expected;
    } cases[] = {
        { "fits", QRect(100, 100, 920, 480), QRect(100, 100, 920, 480) },
        { "above the top", QRect(100, -50, 920, 480), QRect(100, 40, 920, 480) },
        { "left of the area", QRect(-30, 100, 920, 480), QRect(0, 100, 920, 480) },
        { "too wide", QRect(300, 100, 2500, 480), QRect(0, 100, 1920, 480) },
        { "too tall", QRect(100, 300, 920, 1200), QRect(100, 40, 920, 1040) },
        { "beyond the right edge", QRect(1500, 100, 920, 480), QRect(1500, 100, 920, 480) },
        { "beyond the bottom edge", QRect(100, 900, 920, 480), QRect(100, 900, 920, 480) },
    };
    for (const Case &c : cases)
        EXPECT_EQ(Placement::keptWithin(c.outer, usable), c.expected) << c.what;
}

TEST(Placement, MovedBelowTheTop)
{
    const QRect usable(0, 40, 1920, 1040);
    // The rectangle moves only when its top is above the usable top. The height is then cut to the
    // usable height, here 1200 to 1040, while a rectangle already at 40 keeps its full 1200.
    EXPECT_EQ(Placement::belowTop(QRect(10, 0, 920, 480), usable), QRect(10, 40, 920, 480));
    EXPECT_EQ(Placement::belowTop(QRect(10, 0, 920, 1200), usable), QRect(10, 40, 920, 1040));
    EXPECT_EQ(Placement::belowTop(QRect(10, 40, 920, 1200), usable), QRect(10, 40, 920, 1200));
}

TEST(Placement, RowsOverflow)
{
    EXPECT_TRUE(Placement::rowsOverflow(240, 20, 20, 30));
    EXPECT_FALSE(Placement::rowsOverflow(640, 20, 20, 30));
    EXPECT_FALSE(Placement::rowsOverflow(220, 20, 20, 10));
}

class WindowPlacementTest : public ::testing::Test
{
protected:
    // The application object must exist before any widget in these tests is built.
    void SetUp() override { ensureApplication(); }
    Module1State m_state;
};

TEST_F(WindowPlacementTest, ResetBoundsBringsAWindowOntoTheScreen)
{
    const QRect usable = QGuiApplication::primaryScreen()->availableGeometry();
    QWidget window;
    window.setGeometry(usable.left() + 20, usable.top() - 50, 300, 200);
    window.show();
    const QRect before = window.frameGeometry();
    // Screen index 5 does not exist, and resetBounds sets it back to 0. It also moves the frame to
    // the usable top while keeping its left edge and size.
    Module1::pScreen = 5;
    Module1::resetBounds(&window);
    EXPECT_EQ(Module1::pScreen, 0);
    EXPECT_EQ(window.frameGeometry(), QRect(before.left(), usable.top(), before.width(), before.height()));
    EXPECT_EQ(window.size(), QSize(300, 200));

    // A window wider than the usable area is moved to its left edge and cut to its width.
    window.setGeometry(usable.left() + 20, usable.top() + 10, usable.width() + 500, 200);
    Module1::resetBounds(&window);
    EXPECT_EQ(window.frameGeometry().left(), usable.left());
    EXPECT_EQ(window.frameGeometry().width(), usable.width());
    EXPECT_EQ(Module1::GetScreenIndex(&window), 0);
}

TEST_F(WindowPlacementTest, TimerTopsMovesOpenWindowsDownOnce)
{
    const QRect usable = QGuiApplication::primaryScreen()->availableGeometry();
    QWidget mainWin;
    mainWin.setGeometry(usable.left() + 10, usable.top() + 10, 300, 200);
    QWidget other;
    other.setGeometry(usable.left() + 30, usable.top() - 40, 200, usable.height() + 100);
    QWidget hidden;
    hidden.setGeometry(usable.left() + 30, usable.top() - 40, 200, 100);
    mainWin.show();
    other.show();
    QTimer timer;
    // The timer is started so the test can see that the action stops it.
    timer.start(400);
    const QRect mainBefore = mainWin.frameGeometry();
    const QRect otherBefore = other.frameGeometry();

    // Only shown windows that stick out above the top are moved. other drops to the usable top
    // with its height cut to the usable height, mainWin is already inside and stays put, and
    // hidden is never moved.
    MainWinPlacement::TimerTops_Action(&timer, &mainWin);

    EXPECT_FALSE(timer.isActive());
    EXPECT_EQ(mainWin.frameGeometry(), mainBefore);
    EXPECT_EQ(other.frameGeometry(), QRect(otherBefore.left(), usable.top(), otherBefore.width(), usable.height()));
    EXPECT_EQ(hidden.geometry().top(), usable.top() - 40);
}

TEST_F(WindowPlacementTest, SetScrollPosShowsTheSelectedRowFirst)
{
    QTableWidget list(60, 1);
    list.verticalHeader()->setDefaultSectionSize(20);
    list.setSelectionBehavior(QAbstractItemView::SelectRows);
    list.horizontalHeader()->hide();
    // The height leaves room for exactly 12 rows of 20 pixels inside the frame.
    list.resize(200, 12 * 20 + 2 * list.frameWidth());
    list.show();

    Module1::setScrollPos(&list); // no row selected: nothing moves
    EXPECT_EQ(list.rowAt(0), 0);

    list.selectRow(20);
    list.scrollToTop();
    // After the call the selected row 20 is the first visible row, although the list was scrolled
    // to the top.
    Module1::setScrollPos(&list);
    EXPECT_EQ(list.rowAt(0), 20);

    QTableWidget fitting(5, 1);
    fitting.verticalHeader()->setDefaultSectionSize(20);
    fitting.resize(200, 400);
    fitting.show();
    fitting.selectRow(3);
    fitting.scrollToTop();
    // All 5 rows fit in 400 pixels, so the list is not scrolled even though row 3 is selected.
    Module1::setScrollPos(&fitting);
    EXPECT_EQ(fitting.rowAt(0), 0);
}
