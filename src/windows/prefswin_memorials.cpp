// The Memorials page of the Options window: the partial-precedence option and
// the memorials celebrated as feasts, at most one per date.
#include "app/mainwin.h"
#include "calendar/clock.h"
#include "core/module1options.h"
#include "mass/memorialpicks.h"
#include "prefswin.h"
#include "text/module1texts.h"
#include "text/prefswintexts.h"
#include "text/script.h"
#include "text/textutil.h"
#include "widgets/label.h"
#include "widgets/timer.h"

#include <QApplication>
#include <QCheckBox>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>

namespace {

// Index of the main window's lectBtn entry for the feasts-and-solemnities list, checked in
// memorialBox_Action.
constexpr int feastsAndSolemnities = 2;

} // namespace

QList<bool> PrefsWin::tickedRows() const
{
    // One entry per row in list order, true when that row is checked; an empty list gives an empty
    // result.
    QList<bool> ticked;
    for (int row = 0; row < Listbox1->count(); ++row)
        ticked.append(Listbox1->item(row)->checkState() == Qt::Checked);
    return ticked;
}

void PrefsWin::loadMemories()
{
    // The titles arrive one per line, and row i is matched to identityLines entry i to decide its
    // tick.
    const QStringList titles = TextUtil::lines(Module1::kMemoriesAll(Module1::options.lang()));
    // Blocks itemChanged so that filling and ticking rows does not run Listbox1_CellAction.
    const QSignalBlocker quiet(Listbox1);
    Listbox1->clear();
    for (qsizetype i = 0; i < titles.size(); ++i) {
        auto *item = new QListWidgetItem(titles.at(i), Listbox1);
        const bool picked = Module1::options.pOptMemories.contains(m_memorials.identityLines.value(i));
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
        item->setCheckState(picked ? Qt::Checked : Qt::Unchecked);
    }
    setTotMem();
}

void PrefsWin::setTotMem()
{
    const qsizetype n = tickedRows().count(true);
    const QString l = Module1::options.lang();
    // The singular text is used only when exactly one row is ticked, so 0 and 2 both take the
    // plural form.
    const QString text = n == 1 ? PrefsWinTexts::kCelebrTicked(l) : PrefsWinTexts::kCelebrsTicked(l);
    const QString number = QString::number(n);
    // In Bangla mode the count is shown in Indic digits.
    Label10->setCaption(text + (Module1::banglaMode() ? Module1::ReturnIndicNmb(number) : number));
    untickBtn->setEnabled(n > 0);
}

void PrefsWin::doResetting(int row)
{
    const QDate today = Clock::instance().now().date();
    // Only a memorial whose date is today makes the main window rebuild.
    if (m_mainWin && MemorialPicks::fallsOn(m_memorials, row, today.day(), today.month()))
        m_mainWin->TimerReset->setMode(Timer::Mode::Single);
}

void PrefsWin::Listbox1_CellAction(QListWidgetItem *item)
{
    const int row = Listbox1->row(item);
    QList<bool> ticked = tickedRows();
    // A tick moves the date's tick here; an untick leaves the others be.
    const qsizetype other
        = ticked.value(row) ? MemorialPicks::otherTickedOfDate(m_memorials, ticked, row) : qsizetype(-1);
    // For example, if rows 3 and 7 share a date and row 3 is ticked, ticking row 7 unticks row 3
    // and beeps.
    if (other >= 0) {
        {
            // Blocked so that unticking the other row does not run this handler again.
            const QSignalBlocker quiet(Listbox1);
            Listbox1->item(int(other))->setCheckState(Qt::Unchecked);
        }
        ticked[other] = false;
        QApplication::beep();
    }
    setTotMem();
    // The keys are stored from the corrected ticks, not from the list as it stood before.
    Module1::options.pOptMemories = MemorialPicks::keysOf(m_memorials, ticked);
    // Only the clicked row is tested against today.
    doResetting(row);
}

void PrefsWin::untickBtn_Action()
{
    const QList<bool> ticked = tickedRows();
    // Each ticked row is tested against today before the ticks are cleared.
    for (int row = 0; row < ticked.size(); ++row)
        if (ticked.at(row))
            doResetting(row);
    {
        const QSignalBlocker quiet(Listbox1);
        for (int row = 0; row < Listbox1->count(); ++row)
            Listbox1->item(row)->setCheckState(Qt::Unchecked);
    }
    setTotMem();
    // Cleared directly, since no tick is left to store.
    Module1::options.pOptMemories.clear();
    Listbox1->setCurrentRow(-1);
    Listbox1->scrollToTop();
}

void PrefsWin::memorialBox_Action(bool on)
{
    Module1::options.pMemoryOpt = on;
    // Only a change by the user rebuilds the list shown, not the opening.
    if (inited && m_mainWin && m_mainWin->lectBtn[feastsAndSolemnities]->isChecked())
        m_mainWin->TimerReset->setMode(Timer::Mode::Single);
}
