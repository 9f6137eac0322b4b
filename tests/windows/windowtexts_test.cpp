// Every secondary window, opened as the user opens it, in each interface
// language: no text cut off, every control named for a screen reader and
// reached with Tab.
#include "app/windowcommands.h"
#include "menus/menufixture.h"
#include "text/localization.h"
#include "uichecks.h"
#include "widgets/pagepanel.h"
#include "windows/abbrevwin.h"
#include "windows/calendarwin.h"
#include "windows/downloadwindow.h"
#include "windows/helpwin.h"
#include "windows/kelvaddocwin.h"
#include "windows/manualmodewin.h"
#include "windows/prefswin.h"
#include "windows/tablewin.h"

#include <QTest>

namespace {

struct Language
{
    const char *name;
    const char *system; // the system's language
    bool banglaFromMenu;
};

class WindowTextsTest : public MenuTest, public ::testing::WithParamInterface<Language>
{
protected:
    void SetUp() override
    {
        Localization::overrideInterfaceLanguage(QString::fromLatin1(GetParam().system));
        MenuTest::SetUp();
        if (GetParam().banglaFromMenu)
            ASSERT_TRUE(choose("banglaMenu"));
    }
    void TearDown() override
    {
        for (QWidget *window : QApplication::topLevelWidgets())
            if (window != win.get() && window->isVisible())
                window->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        MenuTest::TearDown();
        Localization::overrideInterfaceLanguage(QString());
    }

    // The cut texts of a shown window, each with the window's name.
    QStringList cutIn(QWidget *window, const QString &name)
    {
        QStringList faults;
        if (!window) {
            faults.append(name + QStringLiteral(": did not open"));
            return faults;
        }
        QApplication::processEvents();
        for (const QString &fault : UiChecks::cutTexts(window) + UiChecks::cutHeadings(window))
            faults.append(name + QStringLiteral(": ") + fault);
        return faults;
    }

    // The controls of a shown window that a screen reader cannot name or Tab
    // does not reach.
    static QStringList unreachableIn(QWidget *window, const QString &name)
    {
        QStringList faults;
        if (!window)
            return { name + QStringLiteral(": did not open") };
        QApplication::processEvents();
        for (const QString &control : UiChecks::unnamedControls(window))
            faults.append(name + QStringLiteral(": no name: ") + control);
        for (const QString &control : UiChecks::untabbable(window))
            faults.append(name + QStringLiteral(": not reached with Tab: ") + control);
        return faults;
    }

    // A check of each Options page and of the year table, General Calendar,
    // documents and books-of-the-Bible windows.
    template <typename Check> static QStringList inSecondaryWindows(Check check)
    {
        QStringList faults;
        WindowCommands::showPrefs();
        if (PrefsWin *prefs = PrefsWin::openWindow()) {
            for (int page = 0; page < 4; ++page) {
                prefs->PagePanel1->setSelectedPanelIndex(page);
                faults += check(prefs, QStringLiteral("Options page %1").arg(page));
            }
            prefs->close();
        }
        WindowCommands::showTable();
        faults += check(TableWin::openWindow(), QStringLiteral("year table"));
        WindowCommands::showCalendar();
        faults += check(CalendarWin::openWindow(), QStringLiteral("General Calendar"));
        WindowCommands::showDocuments();
        faults += check(KelvadDocWin::openWindow(), QStringLiteral("documents"));
        WindowCommands::toggleAbbrev();
        faults += check(AbbrevWin::openWindow(), QStringLiteral("books of the Bible"));
        return faults;
    }

    // Opens the Manual Mode picker on the page shown.
    ManualModeWin *openPicker()
    {
        win->AutoManualBtn[1]->click();
        return ManualModeWin::openWindow();
    }
    void closePicker()
    {
        if (ManualModeWin *picker = ManualModeWin::openWindow())
            picker->close();
        EXPECT_TRUE(QTest::qWaitFor([this] { return !win->TimerReset->isActive(); }, 2000));
    }
};

TEST_P(WindowTextsTest, NoWindowCutsItsTexts)
{
    QStringList faults;
    faults += inSecondaryWindows([this](QWidget *window, const QString &name) { return cutIn(window, name); });

    faults += cutIn(openPicker(), QStringLiteral("Manual Mode, Mass"));
    closePicker();
    win->LectLitBtn[1]->click();
    faults += cutIn(openPicker(), QStringLiteral("Manual Mode, Office"));
    closePicker();

    DownloadWindow download(win.get());
    download.show();
    faults += cutIn(&download, QStringLiteral("download"));

    EXPECT_TRUE(faults.isEmpty()) << GetParam().name << ":\n" << faults.join(u'\n').toStdString();
}

TEST_P(WindowTextsTest, EveryControlIsNamedAndReachedWithTab)
{
    QStringList faults;
    faults += inSecondaryWindows(&unreachableIn);
    EXPECT_TRUE(choose("helphelp"));
    faults += unreachableIn(HelpWin::openWindow(), QStringLiteral("help"));
    // The main window's lists are named by their titles and take the focus
    // from Tab; their rows are then walked with the arrow keys.
    faults += unreachableIn(win.get(), QStringLiteral("main window"));

    EXPECT_TRUE(faults.isEmpty()) << GetParam().name << ":\n" << faults.join(u'\n').toStdString();
}

INSTANTIATE_TEST_SUITE_P(Languages, WindowTextsTest,
    ::testing::Values(Language { "English", "", false }, Language { "Italian", "it", false },
        Language { "Bangla", "bn", false }, Language { "BanglaFromTheMenu", "", true }),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace
