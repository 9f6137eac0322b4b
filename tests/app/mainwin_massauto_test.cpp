#include "bibletextwriter.h"
#include "calendar/yearanchors.h"
#include "core/datafolder.h"
#include "core/module1state.h"
#include "mainwin_fixture.h"
#include "mass/massmemorialindex.h"
#include "syntheticbible.h"
#include "text/bibletextfile.h"
#include "text/bookindex.h"
#include "text/books.h"
#include "text/module1texts.h"
#include "widgets/label.h"
#include "widgets/listbox.h"
#include "widgets/popupmenu.h"
#include "widgets/timer.h"

#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QPushButton>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTextEdit>
#include <utility>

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

// A clock that moves on by a minute every time it is read.
class TickingClock final : public Clock
{
public:
    explicit TickingClock(const QDateTime &start)
        : m_next(start)
    { }
    QDateTime now() const override { return std::exchange(m_next, m_next.addSecs(60)); }

private:
    mutable QDateTime m_next;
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

// Moments at which a priest or a reader found the page wrong: the cycle of
// the Christmas list, the vigil of a solemnity on Sunday, All Souls on a
// Sunday, the Easter Vigil's rubrics and the moved Annunciation.
TEST_F(MassAutoTest, CorrectedMoments)
{
    const struct
    {
        QDateTime moment;
        Shown shown;
        QString heading; // first heading of the list; "" not checked
        QString baptismGospel; // last cell of the Baptism row; "" not checked
    } cases[] = {
        { at(2024, 12, 29, 10, 0), { SundayList, 1, u"Holy Family, Feast"_s, {} }, u"Day (Year C)"_s,
            u"Lk 3:15-16, 21-22"_s },
        { at(2025, 1, 5, 10, 0), { SundayList, 1, u"2nd Week - Sunday"_s, {} }, u"Day (Year C)"_s,
            u"Lk 3:15-16, 21-22"_s },
        { at(2025, 12, 28, 10, 0), { SundayList, 1, u"Holy Family, Feast"_s, {} }, u"Day (Year A)"_s, u"Mt 3:13-17"_s },
        { at(2027, 1, 1, 10, 0), { SundayList, 1, u"Mary, Mother of God, Solemnity"_s, {} }, u"Day (Year B)"_s,
            u"Mk 1:7-11"_s },
        { at(2025, 6, 28, 17, 0),
            { FeastsList, 0, u"29 June - Ss Peter and Paul, Apostles, Solemnity (Vigil)"_s, kVigil }, {}, {} },
        { at(2025, 11, 2, 10, 0), { FeastsList, 0, u"2 November - All Souls Day-3rd, ranked with solemnities"_s, {} },
            {}, {} },
        { at(2025, 4, 19, 20, 0), { SundayList, 3, u"Easter Vigil, Solemnity"_s, {} }, {}, {} },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.moment.toString(Qt::ISODate).toStdString());
        Module1::pPonjika.clear();
        fillAt(c.moment);
        expectShown(c.shown);
        EXPECT_FALSE(list().rowTag(list().listIndex()).isValid()); // not greyed
        if (!c.heading.isEmpty())
            EXPECT_EQ(list().heading().section(u'\t', 0, 0), c.heading);
        if (!c.baptismGospel.isEmpty())
            EXPECT_EQ(list().cell(8, 4), c.baptismGospel);
    }
    // The renewal of baptismal promises stands in the Creed's place.
    EXPECT_TRUE(win->Label6->isVisibleTo(win.get()));
    EXPECT_FALSE(win->Label7->isVisibleTo(win.get()));
}

// A chosen memorial gives way to the Annunciation moved to its day.
TEST_F(MassAutoTest, MovedAnnunciationOverAChosenMemorial)
{
    const QStringList keys = Module1::kMemoriesAll(u"it"_s).split(u'\n');
    const Module1::MemorialIndex memorials = Module1::massMemorialIndex();
    Module1::options.pOptMemories = { keys.value(memorials.dateKeys.indexOf(u"5.4."_s)) };
    fillAt(at(2027, 4, 5, 10, 0));
    expectShown({ FeastsList, 0, u"25 March - Annunciation of the Lord, Solemnity"_s, kMoved });
}

// Every step of the automatic selection works on the moment it read first,
// even when the clock passes midnight or the evening boundary meanwhile.
TEST_F(MassAutoTest, AutomaticSelectionKeepsTheMomentItRead)
{
    const struct
    {
        QDateTime moment;
        Shown shown;
    } cases[] = {
        { at(2025, 12, 11, 23, 59), { WeekdayList, 0, u"2nd Week - Thursday"_s, {} } },
        { at(2025, 12, 13, 15, 59), { WeekdayList, 0, u"2nd Week - Saturday"_s, {} } },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.moment.toString(Qt::ISODate).toStdString());
        fillAt(c.moment.addSecs(-3600));
        const TickingClock ticking(c.moment);
        const ScopedClock useTicking(ticking);
        win->isAuto = true;
        win->ResetAuto();
        expectShown(c.shown);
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
        // St Joseph kept on the Saturday before Palm Sunday until the Palm Sunday vigil.
        { at(2035, 3, 17, 14, 59, 0),
            {
                { at(2035, 3, 17, 14, 59, 59), false,
                    { FeastsList, 0, u"19 March - St Joseph, Husband of the Blessed Virgin Mary, Solemnity"_s,
                        kMoved } },
                { at(2035, 3, 17, 15, 0, 0), false,
                    { FeastsList, 0, u"19 March - St Joseph, Husband of the Blessed Virgin Mary, Solemnity"_s,
                        kMoved } },
                { at(2035, 3, 17, 16, 0, 0), true, { SundayList, 2, u"Holy Week - Palm Sunday"_s, kVigil } },
            } },
        // The Immaculate Heart on the Saturday before Ss Peter and Paul on a
        // Sunday: the vigil Mass from 16:00.
        { at(2025, 6, 28, 15, 59, 0),
            {
                { at(2025, 6, 28, 15, 59, 59), false,
                    { FeastsList, 0, u"28 June - Immaculate Heart of the Blessed Virgin Mary, Memorial"_s, {} } },
                { at(2025, 6, 28, 16, 0, 0), true,
                    { FeastsList, 0, u"29 June - Ss Peter and Paul, Apostles, Solemnity (Vigil)"_s, kVigil } },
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
    const QString dataDir = dataFolder(QCoreApplication::applicationDirPath());
    if (QFile::exists(QDir(dataDir).filePath(BibleTextFile::fileName())))
        GTEST_SKIP() << "the data folder holds a Bible text (made for the benchmarks)";
    Module1::options.pBanglaTxt = true;
    fillAt(at(2026, 3, 10, 9, 30));
    EXPECT_EQ(messages(), 1);
    EXPECT_FALSE(Module1::options.pBanglaTxt);
    EXPECT_FALSE(win->bibleInited);
    EXPECT_TRUE(win->textFld->isHidden());
    expectShown({ WeekdayList, 2, u"3rd Week - Tuesday"_s, {} });

    fillAt(at(2026, 3, 10, 9, 31));
    EXPECT_EQ(messages(), 1);
}

// Opening on any day with the generated Bible text, which has the chapters and
// verses of the real one, in the data folder and the Bible text on: today's
// Mass row shows its verses, and no reference is reported as faulty.
TEST_F(MassAutoTest, OpeningWithTheBibleTextFindsEveryReading)
{
    const auto restoreBooks = qScopeGuard([saved = Module1::serialBooks] { Module1::serialBooks = saved; });
    QTemporaryDir data;
    QFile file(QDir(data.path()).filePath(BibleTextFile::fileName()));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(BibleTextWriter::write(syntheticBible()));
    file.close();
    Module1::options.pBanglaTxt = true;
    ASSERT_TRUE(win->initWin(data.path(), Module1::options).isEmpty());

    // A day in every fortnight of a year, the days of Holy Week and some
    // whose readings run into a later chapter, and days of other years.
    QList<QDateTime> moments;
    for (QDate day(2026, 1, 3); day.year() == 2026; day = day.addDays(15))
        moments.append(QDateTime(day, QTime(9, 30)));
    moments += { at(2026, 2, 18, 9, 0), at(2026, 3, 29, 9, 0), at(2026, 4, 2, 18, 0), at(2026, 4, 3, 15, 0),
        at(2026, 4, 4, 21, 0), at(2026, 4, 5, 9, 0), at(2026, 5, 24, 9, 0), at(2026, 12, 25, 0, 30),
        at(2025, 12, 6, 9, 0), at(2025, 10, 6, 9, 0), at(2025, 8, 10, 9, 0), at(2027, 3, 21, 9, 0),
        at(2028, 6, 29, 9, 0), at(2029, 11, 1, 9, 0), at(2030, 1, 6, 9, 0) };
    QStringList faulty;
    for (const QDateTime &moment : moments) {
        fillAt(moment);
        QCoreApplication::processEvents();
        const QString day = moment.toString(Qt::ISODate) + u' ' + selectedTitle();
        for (QMessageBox *box : win->findChildren<QMessageBox *>()) {
            if (box->isVisible())
                faulty.append(day + QStringLiteral(": ") + box->text());
            delete box;
        }
        if (list().listIndex() >= 0 && win->textFld->toPlainText().isEmpty())
            faulty.append(day + QStringLiteral(" (no verses)"));
    }
    EXPECT_EQ(faulty.join(u'\n').toStdString(), "");
}

} // namespace
