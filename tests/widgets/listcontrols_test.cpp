#include "qtapp.h"
#include "widgets/caption.h"
#include "widgets/label.h"
#include "widgets/listbox.h"
#include "widgets/popupmenu.h"
#include "widgets/radioset.h"

#include <QScreen>
#include <QSignalSpy>
#include <QStyledItemDelegate>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// A list of two equal columns, shown at the given size.
void showTwoColumns(ListBox &box, QSize size)
{
    box.list().setColumnCount(2);
    box.list().setColumnWidths(QStringLiteral("50%, 50%"));
    box.resize(size);
    box.show();
}

} // namespace

TEST(ListModel, KeepsCellTagsRowTagsHeadingAndChecksAccess)
{
    ListModel list;
    list.setColumnCount(3);
    list.setHeading(QStringLiteral("Day\tFirst reading\tGospel"));
    list.addRow({ QStringLiteral("Monday"), QStringLiteral("Is 2:1-5"), QStringLiteral("Mt 8:5-11") });
    list.setCellTag(0, 1, QStringLiteral("যিশা*২:১-৫"));
    list.setRowTag(0, 1);

    EXPECT_EQ(list.heading(), QStringLiteral("Day\tFirst reading\tGospel"));
    EXPECT_EQ(list.cell(0, 2), QStringLiteral("Mt 8:5-11"));
    EXPECT_EQ(list.cellTag(0, 1).toString(), QStringLiteral("যিশা*২:১-৫"));
    EXPECT_EQ(list.rowTag(0).toInt(), 1);
    EXPECT_EQ(list.data(list.index(0, 1), ListModel::TagRole).toString(), QStringLiteral("যিশা*২:১-৫"));
    // Out of range reads nothing and writes nothing.
    EXPECT_TRUE(list.cell(1, 0).isEmpty());
    EXPECT_TRUE(list.cell(0, 3).isEmpty());
    EXPECT_FALSE(list.rowTag(-1).isValid());
    list.setCell(5, 0, QStringLiteral("x"));
    EXPECT_EQ(list.rowCount(), 1);
    list.setListIndex(4);
    EXPECT_EQ(list.listIndex(), -1);
}

TEST(ListModel, ColumnWidthsInPercentShareWhatIsLeft)
{
    ListModel list;
    list.setColumnCount(5);
    list.setColumnWidths(QStringLiteral("20%"));
    for (double p : list.columnPercents())
        EXPECT_DOUBLE_EQ(p, 20.0);
    list.setColumnWidths(QStringLiteral("40%, 15%"));
    const std::vector<double> percents = list.columnPercents();
    EXPECT_DOUBLE_EQ(percents[0], 40.0);
    EXPECT_DOUBLE_EQ(percents[1], 15.0);
    EXPECT_DOUBLE_EQ(percents[4], 15.0);
}

TEST(ListBox, SelectingFromCodeRunsTheHandlerAlsoForTheSameRow)
{
    ensureApplication();
    ListBox box;
    showTwoColumns(box, QSize(400, 200));
    for (int i = 0; i < 3; ++i)
        box.list().addRow({ QString::number(i), QStringLiteral("x") });
    QSignalSpy changes(&box, &ListBox::changed);

    selectRow(&box, 1);
    selectRow(&box, 1);
    EXPECT_EQ(changes.count(), 2);
    EXPECT_EQ(box.listIndex(), 1);
    EXPECT_EQ(box.selectionModel()->selectedRows().first().row(), 1);
    EXPECT_EQ(box.columnWidth(0), box.viewport()->width() / 2);

    selectRow(&box, -1);
    EXPECT_EQ(changes.count(), 3);
    EXPECT_TRUE(box.selectionModel()->selectedRows().isEmpty());

    // The user's click reaches the same handler.
    const QRect row2 = box.visualRect(box.list().index(2, 0));
    QTest::mouseClick(box.viewport(), Qt::LeftButton, {}, row2.center());
    EXPECT_EQ(changes.count(), 4);
    EXPECT_EQ(box.listIndex(), 2);

    // Emptying the list drops the selection without running the handler.
    box.list().removeAllRows();
    EXPECT_EQ(box.listIndex(), -1);
    EXPECT_EQ(changes.count(), 4);
}

TEST(PopupMenu, ChoosingFromCodeRunsTheHandlerAndRowsShowOneAmpersand)
{
    ensureApplication();
    PopupMenu menu;
    menu.addRow(QStringLiteral("Advent"));
    menu.addRow(QStringLiteral("Feasts && Solemnities"));
    menu.addSeparator();
    QSignalSpy changes(&menu, &PopupMenu::changed);

    setListIndex(&menu, 1);
    setListIndex(&menu, 1);
    EXPECT_EQ(changes.count(), 2);
    EXPECT_EQ(menu.itemText(1), QStringLiteral("Feasts & Solemnities"));
    EXPECT_EQ(menu.selectedText(), QStringLiteral("Feasts && Solemnities"));
    EXPECT_EQ(menu.rowText(2), QStringLiteral("-"));

    // A choice that is not made through setListIndex (the user's) is seen too.
    menu.setCurrentIndex(0);
    EXPECT_EQ(changes.count(), 3);
    setListIndex(&menu, 7);
    EXPECT_EQ(menu.listIndex(), -1);
}

TEST(RadioSet, ChoosingRunsTheHandlerEachTimeAndLeavesOtherSetsAlone)
{
    ensureApplication();
    QWidget canvasA, canvasB;
    RadioSet a, b;
    for (int i = 0; i < 3; ++i)
        a.add(new QRadioButton(QStringLiteral("&A%1").arg(i), &canvasA));
    for (int i = 0; i < 2; ++i)
        b.add(new QRadioButton(QStringLiteral("B%1").arg(i), &canvasB));
    QSignalSpy actions(&a, &RadioSet::action);

    choose(b, 1);
    choose(a, 2);
    choose(a, 2);
    ASSERT_EQ(actions.count(), 2);
    EXPECT_EQ(actions.at(1).at(0).toInt(), 2);
    EXPECT_EQ(a.chosen(), 2);
    EXPECT_EQ(b.chosen(), 1);
    choose(a, 0);
    EXPECT_EQ(a.chosen(), 0);
    EXPECT_EQ(b.chosen(), 1);

    // A click of the user reaches the same handler, and so does a check
    // without a click (keyboard, assistive technology), once each.
    a[1]->click();
    EXPECT_EQ(actions.count(), 4);
    EXPECT_EQ(actions.last().at(0).toInt(), 1);
    a[2]->toggle();
    EXPECT_EQ(actions.count(), 5);
    EXPECT_EQ(actions.last().at(0).toInt(), 2);
    a[2]->toggle(); // a radio button cannot be unchecked by itself
    EXPECT_EQ(actions.count(), 5);
    EXPECT_EQ(a.chosen(), 2);
    // Buttons keep "&" as the access key.
    EXPECT_EQ(a[0]->text(), QStringLiteral("&A0"));
}

TEST(Label, ShowsTheLiteralAmpersandAndKeepsItsCaption)
{
    ensureApplication();
    Label label;
    label.setCaption(QStringLiteral("Feasts && Solemnities"));
    EXPECT_EQ(label.text(), QStringLiteral("Feasts & Solemnities"));
    EXPECT_EQ(label.caption(), QStringLiteral("Feasts && Solemnities"));
    EXPECT_EQ(Caption::literal(QStringLiteral("A && B && C")), QStringLiteral("A & B & C"));
}

namespace {

// Counts the cells the list measures.
class CountingDelegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        ++measured;
        return QStyledItemDelegate::sizeHint(option, index);
    }
    mutable int measured = 0;
};

} // namespace

// Measures the rows still waiting, as the idle program does.
void measurePending(const ListBox &box)
{
    while (box.rowsPending())
        QApplication::processEvents();
}

// A batch's rows in sight are measured at once and the others while idle,
// each once; then only a changed row is measured again, and selecting
// measures nothing. Rows are as tall as their wrapped text.
TEST(ListBox, MeasuresEachChangedRowOnceAndWrapsItsText)
{
    ensureApplication();
    ListBox box;
    auto *delegate = new CountingDelegate(&box);
    box.setItemDelegate(delegate);
    showTwoColumns(box, QSize(300, 200));
    QApplication::processEvents();

    const QString longText = QStringLiteral("words enough to need more than one line in half of the list");
    {
        const ListModel::Batch batch(box.list());
        for (int i = 0; i < 200; ++i) {
            box.list().addRow({ QString::number(i) });
            box.list().setCell(i, 1, i == 7 ? longText : QStringLiteral("x"));
        }
    }
    EXPECT_EQ(delegate->measured, 0);
    box.viewport()->repaint();
    EXPECT_TRUE(box.rowsPending());
    EXPECT_GT(delegate->measured, 0);
    EXPECT_LT(delegate->measured, 40);
    EXPECT_GT(box.rowHeight(7), box.rowHeight(6));
    measurePending(box);
    EXPECT_EQ(delegate->measured, 200 * 2);

    delegate->measured = 0;
    selectRow(&box, 150);
    selectRow(&box, 3);
    EXPECT_EQ(delegate->measured, 0);

    box.list().setCell(6, 1, longText);
    measurePending(box);
    EXPECT_EQ(delegate->measured, 2);
    EXPECT_EQ(box.rowHeight(6), box.rowHeight(7));

    // A row far down the list has its height when the list is scrolled to it,
    // before the idle measuring reaches it.
    {
        const ListModel::Batch batch(box.list());
        box.list().setCell(180, 1, longText);
    }
    selectRow(&box, 180);
    EXPECT_TRUE(box.rowsPending());
    EXPECT_GT(box.rowHeight(180), box.rowHeight(181));
    measurePending(box);

    // A least height keeps short rows at it and lets long ones grow.
    box.setDefaultRowHeight(40);
    measurePending(box);
    EXPECT_EQ(box.rowHeight(0), 40);
    EXPECT_GE(box.rowHeight(7), 40);
}

namespace {

// Counts the paints of a widget.
class PaintCounter : public QObject
{
public:
    int paints = 0;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            ++paints;
        return QObject::eventFilter(watched, event);
    }
};

} // namespace

// A new fill is painted once, its rows in sight already at their measured
// heights: what the paint left on screen is the list as it stands.
TEST(ListBox, PaintsANewFillOnceAtItsMeasuredHeights)
{
    ensureApplication();
    ListBox box;
    showTwoColumns(box, QSize(300, 200));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&box));
    QTest::qWait(20);

    PaintCounter counter;
    box.viewport()->installEventFilter(&counter);
    const QString longText = QStringLiteral("words enough to need more than one line in half of the list");
    {
        const ListModel::Batch batch(box.list());
        for (int i = 0; i < 200; ++i)
            box.list().addRow({ QString::number(i), i == 2 ? longText : QStringLiteral("x") });
    }
    measurePending(box);
    QTest::qWait(50);
    EXPECT_EQ(counter.paints, 1);
    EXPECT_GT(box.rowHeight(2), box.rowHeight(1));

    const QImage shown = box.screen()->grabWindow(box.winId()).toImage().convertToFormat(QImage::Format_RGB32);
    const QImage fresh = box.grab().toImage().convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(shown, fresh);
}
