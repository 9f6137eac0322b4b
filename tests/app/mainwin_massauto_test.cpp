#include "calendar/yearanchors.h"
#include "core/module1state.h"
#include "mainwin_fixture.h"
#include "text/books.h"
#include "text/module1texts.h"
#include "widgets/label.h"
#include "widgets/listbox.h"
#include "widgets/popupmenu.h"
#include "widgets/timer.h"

#include <QMessageBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTextEdit>

using namespace Qt::StringLiterals;

namespace {

QDateTime at(int y, int m, int d, int h, int min, int s = 0)
{
    return QDateTime(QDate(y, m, d), QTime(h, min, s));
}

// The real main window filled by its start-up timer and driven by its clock
// watch on a simulated clock.
class MassAutoTest : public MainWinTest
{
protected:
    void SetUp() override
    {
        MainWinTest::SetUp();
        UserFolders::overrideConfigRoot(m_config.path());
        Module1::fillBookTables();
        m_lectIdx = Module1::lectIdx;
        Module1::pPonjika.clear();
    }
    void TearDown() override
    {
        for (QWidget *window : QApplication::topLevelWidgets()) {
            if (qobject_cast<QMessageBox *>(window))
                delete window;
        }
        Module1::lectIdx = m_lectIdx;
        Module1::pPonjika.clear();
        MainWinTest::TearDown();
    }

    void fillAt(const QDateTime &moment)
    {
        clock.setNow(moment);
        win->todayDate = moment;
        win->Timer1_Action();
    }
    void tickAt(const QDateTime &moment)
    {
        clock.setNow(moment);
        win->TimerToday_Action();
    }

    ListModel &list() { return win->massBox->list(); }
    QString selectedTitle() { return list().cell(list().listIndex(), 0); }

    struct Shown
    {
        int kind;
        int season;
        QString title;
        QString notice;
    };
    // The list kind, the season (Sunday and weekday lists), the selected
    // row's title and the notice under the list.
    void expectShown(const Shown &expected)
    {
        EXPECT_EQ(win->lectBtn.chosen(), expected.kind);
        if (expected.kind <= 1)
            EXPECT_EQ(win->PopupMenu1->listIndex(), expected.season);
        EXPECT_EQ(selectedTitle().toStdString(), expected.title.toStdString());
        EXPECT_EQ(win->Label2->caption().toStdString(), expected.notice.toStdString());
        EXPECT_TRUE(win->inited);
    }

private:
    Module1State m_state;
    QTemporaryDir m_config;
    int m_lectIdx = 0;
};

const QString kVigil = u"Vigil Evening Mass"_s;
const QString kMoved = u"This year this Solemnity is celebrated on this date."_s;

TEST_F(MassAutoTest, FirstFillShowsTodaysCelebration)
{
    const struct
    {
        QDateTime moment;
        Shown shown;
    } cases[] = {
        { at(2024, 12, 8, 10, 0), { SundayList, 0, u"2nd Week - Sunday"_s, {} } },
        { at(2024, 12, 8, 16, 0), { FeastsList, 0, u"8 December - Immaculate Conception, Solemnity"_s, kVigil } },
        { at(2024, 12, 9, 10, 0), { FeastsList, 0, u"8 December - Immaculate Conception, Solemnity"_s, kMoved } },
        { at(2025, 6, 19, 9, 0), { SundayList, 4, u"Corpus Christi, Solemnity"_s, {} } },
        { at(2025, 6, 18, 15, 59), { WeekdayList, 4, u"11th Week - Wednesday"_s, {} } },
        { at(2025, 6, 18, 16, 0), { SundayList, 4, u"Corpus Christi, Solemnity"_s, kVigil } },
        { at(2025, 12, 13, 15, 59), { WeekdayList, 0, u"2nd Week - Saturday"_s, {} } },
        { at(2025, 12, 13, 16, 0), { SundayList, 0, u"3rd Week - Sunday"_s, kVigil } },
        { at(2025, 12, 24, 20, 59), { SundayList, 1, u"Christmas - Vigil, Solemnity"_s, {} } },
        { at(2025, 12, 24, 21, 0), { SundayList, 1, u"Christmas - Midnight, Solemnity"_s, {} } },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.moment.toString(Qt::ISODate).toStdString());
        Module1::pPonjika.clear();
        fillAt(c.moment);
        expectShown(c.shown);
        EXPECT_FALSE(win->isAuto); // the list build took today's row
        EXPECT_EQ(win->evenOddBtn.chosen(), c.moment.date().year() % 2 == 0 ? 1 : 0);
        EXPECT_EQ(win->TimerToday->mode(), Timer::Mode::Multiple);
        EXPECT_FALSE(win->resetBtn[0]->isEnabled());
    }
}

// The clock watch across the moments at which the page changes, and across
// ones at which it must not rebuild anything.
TEST_F(MassAutoTest, ClockWatchFollowsTheSelectedRow)
{
    struct Step
    {
        QDateTime moment;
        bool rebuilt;
        Shown shown;
    };
    const struct
    {
        QDateTime start;
        std::vector<Step> steps;
    } runs[] = {
        { at(2025, 12, 13, 15, 59, 0),
            {
                { at(2025, 12, 13, 15, 59, 59), false, { WeekdayList, 0, u"2nd Week - Saturday"_s, {} } },
                { at(2025, 12, 13, 16, 0, 0), true, { SundayList, 0, u"3rd Week - Sunday"_s, kVigil } },
                { at(2025, 12, 13, 16, 0, 1), false, { SundayList, 0, u"3rd Week - Sunday"_s, kVigil } },
                { at(2025, 12, 13, 17, 0, 0), false, { SundayList, 0, u"3rd Week - Sunday"_s, kVigil } },
            } },
        // The row changes with the decision unchanged.
        { at(2024, 12, 8, 15, 59, 0),
            {
                { at(2024, 12, 8, 16, 0, 0), true,
                    { FeastsList, 0, u"8 December - Immaculate Conception, Solemnity"_s, kVigil } },
            } },
        { at(2025, 12, 24, 23, 59, 0),
            {
                { at(2025, 12, 24, 23, 59, 59), false, { SundayList, 1, u"Christmas - Midnight, Solemnity"_s, {} } },
                { at(2025, 12, 25, 0, 0, 0), true, { SundayList, 1, u"Christmas - Midnight, Solemnity"_s, {} } },
                { at(2025, 12, 25, 0, 59, 59), false, { SundayList, 1, u"Christmas - Midnight, Solemnity"_s, {} } },
                { at(2025, 12, 25, 1, 0, 0), true, { SundayList, 1, u"Christmas - Dawn, Solemnity"_s, {} } },
            } },
        // St Joseph kept on the Saturday before Palm Sunday, then that Saturday's
        // weekday, then the Palm Sunday vigil.
        { at(2035, 3, 17, 14, 59, 0),
            {
                { at(2035, 3, 17, 14, 59, 59), false,
                    { FeastsList, 0, u"19 March - St Joseph, Husband of the Blessed Virgin Mary, Solemnity"_s,
                        kMoved } },
                { at(2035, 3, 17, 15, 0, 0), true, { WeekdayList, 2, u"5th Week - Saturday"_s, {} } },
                { at(2035, 3, 17, 16, 0, 0), true, { SundayList, 2, u"Holy Week - Palm Sunday"_s, kVigil } },
            } },
        // An ordinary Tuesday: 16:00 changes nothing; midnight moves to the next weekday.
        { at(2026, 3, 10, 15, 59, 0),
            {
                { at(2026, 3, 10, 16, 0, 0), false, { WeekdayList, 2, u"3rd Week - Tuesday"_s, {} } },
                { at(2026, 3, 10, 23, 59, 59), false, { WeekdayList, 2, u"3rd Week - Tuesday"_s, {} } },
                { at(2026, 3, 11, 0, 0, 0), true, { WeekdayList, 2, u"3rd Week - Wednesday"_s, {} } },
            } },
    };
    for (const auto &run : runs) {
        SCOPED_TRACE(run.start.toString(Qt::ISODate).toStdString());
        Module1::pPonjika.clear();
        fillAt(run.start);
        for (const Step &step : run.steps) {
            SCOPED_TRACE(step.moment.toString(Qt::ISODate).toStdString());
            QSignalSpy rebuilds(&list(), &QAbstractItemModel::modelReset);
            tickAt(step.moment);
            EXPECT_EQ(!rebuilds.isEmpty(), step.rebuilt);
            expectShown(step.shown);
            if (step.rebuilt) {
                EXPECT_FALSE(win->isAuto);
                EXPECT_EQ(win->todayDate, step.moment);
                EXPECT_EQ(win->Label1->caption(), win->dateText(step.moment));
                EXPECT_EQ(win->Label1bis->caption(), win->Label1->caption());
            }
        }
    }
}

TEST_F(MassAutoTest, NewYearComputesTheAnchorsOfTheNewYear)
{
    fillAt(at(2025, 12, 31, 23, 59, 59));
    expectShown({ SundayList, 1, u"Mary, Mother of God, Solemnity"_s, kVigil });
    tickAt(at(2026, 1, 1, 0, 0, 0));
    expectShown({ SundayList, 1, u"Mary, Mother of God, Solemnity"_s, {} });
    EXPECT_EQ(Module1::anchorDate(Module1::EasterAnchor, 2026), QDate(2026, 4, 5));
    EXPECT_EQ(Module1::corpusDate.date(), QDate(2026, 6, 4));
    EXPECT_EQ(win->evenOddBtn.chosen(), 1);

    // 11 January 2026, the Baptism of the Lord: the next day is Ordinary Time.
    tickAt(at(2026, 1, 12, 0, 0, 0));
    expectShown({ WeekdayList, 4, u"1st Week - Monday"_s, {} });
}

// Without the Bible text the first fill says so once and fills the lists.
TEST_F(MassAutoTest, FirstFillWithoutTheBibleTextTellsOnce)
{
    const auto messages = [] {
        int count = 0;
        for (QWidget *window : QApplication::topLevelWidgets()) {
            if (qobject_cast<QMessageBox *>(window) && window->isVisible())
                ++count;
        }
        return count;
    };
    Module1::pBanglaTxt = true;
    fillAt(at(2026, 3, 10, 9, 30));
    EXPECT_EQ(messages(), 1);
    EXPECT_FALSE(Module1::pBanglaTxt);
    EXPECT_FALSE(win->bibleInited);
    EXPECT_TRUE(win->textFld->isHidden());
    expectShown({ WeekdayList, 2, u"3rd Week - Tuesday"_s, {} });

    fillAt(at(2026, 3, 10, 9, 31));
    EXPECT_EQ(messages(), 1);
}

} // namespace
