#include "qtapp.h"
#include "widgets/popupmenu.h"

#include <QAbstractItemView>
#include <QScreen>
#include <QStyle>
#include <QStyleFactory>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

namespace {

const QString shortRow = QStringLiteral("Serif");
const QString longRow = QStringLiteral("Extraordinarily Long Font Family Name Condensed");

// A narrow picker with one short and one long row, shown on the offscreen screen.
class NarrowPopupMenu : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ensureApplication();
        menu.addRow(shortRow);
        menu.addRow(longRow);
        menu.setGeometry(10, 10, 98, 20);
        menu.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&menu));
    }

    const bool m_application = (ensureApplication(), true);
    PopupMenu menu;
};

} // namespace

// In every style: some widen the open list to its rows, others keep the box's width.
TEST_F(NarrowPopupMenu, OpenListShowsTheWidestRowWhole)
{
    QAbstractItemView *list = menu.view();
    for (const QString &key : QStyleFactory::keys()) {
        SCOPED_TRACE(key.toStdString());
        const std::unique_ptr<QStyle> style(QStyleFactory::create(key));
        menu.setStyle(style.get());
        menu.showPopup();
        ASSERT_TRUE(list->isVisible());
        EXPECT_GE(list->viewport()->width(), list->fontMetrics().horizontalAdvance(longRow));
        menu.hidePopup();
        menu.setStyle(nullptr);
    }

    // Never wider than the screen.
    menu.addRow(QString(600, u'W'));
    menu.showPopup();
    EXPECT_LE(list->window()->width(), menu.screen()->availableGeometry().width());
    menu.hidePopup();
}

TEST_F(NarrowPopupMenu, ACutRowIsToldInFullBesideTheOwnersTip)
{
    const QString tip = QStringLiteral("Bangla text font");
    menu.setToolTip(tip);
    EXPECT_EQ(menu.toolTip(), tip); // the short row fits

    menu.setListIndex(1);
    EXPECT_EQ(menu.toolTip(), tip + u'\n' + longRow);
    EXPECT_EQ(menu.accessibleDescription(), tip + u'\n' + longRow);

    // Wide enough again: the owner's own texts come back.
    menu.resize(menu.fontMetrics().horizontalAdvance(longRow) + 80, 20);
    EXPECT_EQ(menu.toolTip(), tip);
    EXPECT_TRUE(menu.accessibleDescription().isEmpty());

    // The owner changes the tip while the row is cut; the user picks rows.
    menu.resize(98, 20);
    const QString newTip = QStringLiteral("Font of the Bible text");
    menu.setToolTip(newTip);
    EXPECT_EQ(menu.toolTip(), newTip + u'\n' + longRow);
    menu.setCurrentIndex(0); // as a choice in the open list
    EXPECT_EQ(menu.toolTip(), newTip);
    menu.removeAllRows();
    EXPECT_EQ(menu.toolTip(), newTip);

    // Without a tip of its own the full text stands alone.
    PopupMenu bare;
    bare.addRow(longRow);
    bare.resize(98, 20);
    bare.show(); // a hidden box is measured when it is shown
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&bare));
    EXPECT_EQ(bare.toolTip(), longRow);
    EXPECT_EQ(bare.accessibleDescription(), longRow);
}
