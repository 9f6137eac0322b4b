#include "app/label.h"
#include "app/listbox.h"
#include "app/popupmenu.h"
#include "app/timer.h"
#include "calendar/yearanchors.h"
#include "mainwin_fixture.h"
#include "module1state.h"
#include "text/books.h"
#include "text/module1texts.h"

#include <QMessageBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>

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
        EXPECT_FALSE(win->isAuto);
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
        EXPECT_EQ(win->evenOddBtn.chosen(), c.moment.date().year() % 2 == 0 ? 1 : 0);
        EXPECT_EQ(win->TimerToday->mode(), Timer::Mode::Multiple);
        EXPECT_FALSE(win->resetBtn[0]->isEnabled());
    }
}

} // namespace
