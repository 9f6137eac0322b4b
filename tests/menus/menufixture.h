#pragma once

#include "app/app.h"
#include "app/mainwin_fixture.h"
#include "app/messageboxes.h"
#include "core/settingsfile.h"
#include "core/userfolders.h"
#include "menus/mainmenubar.h"
#include "widgets/timer.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QTest>
#include <algorithm>

// A started program: the application's start-up, then the main window opened
// on its settings file and filled for the fixed clock.
class MenuTest : public MainWinTest
{
protected:
    void SetUp() override
    {
        ensureApplication();
        ASSERT_TRUE(m_runtime.isValid());
        m_app = std::make_unique<App>(m_runtime.path());
        App::AddMenuHandlers();
        ASSERT_TRUE(m_app->Event_Open());
        MainWinTest::SetUp();
        SettingsRecord earlier;
        earlier.options.pCheckUpdate = false;
        ASSERT_TRUE(QDir().mkpath(UserFolders::preferencesFolder()));
        QFile file(UserFolders::settingsFilePath());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(SettingsFile::encode(earlier));
        file.close();
        win->Event_Open();
        win->show();
        ASSERT_TRUE(QTest::qWaitFor([this] { return win->TimerToday->mode() == Timer::Mode::Multiple; }, 2000));
        bar = qobject_cast<MainMenuBar *>(win->menuBar());
        ASSERT_NE(bar, nullptr);
    }

    void TearDown() override
    {
        win.reset();
        m_app.reset();
        MainWinTest::TearDown();
    }

    // Opens the menus that lead to the item, as the user does, and chooses it
    // when it is offered.
    bool choose(const char *name)
    {
        QAction *action = bar->item(QLatin1String(name));
        if (!action)
            return false;
        QList<QMenu *> path;
        for (QObject *o = action->parent(); o; o = o->parent())
            if (auto *menu = qobject_cast<QMenu *>(o))
                path.prepend(menu);
        if (bar->menu(QLatin1String(name)) == path.value(path.size() - 1))
            path.removeLast(); // a submenu's own entry lies in its parent
        for (QMenu *menu : path)
            menu->popup(QPoint(10, 10));
        // A disabled submenu does not open: nothing in it can be chosen.
        const bool offered = action->isEnabled()
            && std::all_of(path.cbegin(), path.cend(), [](QMenu *m) { return m->menuAction()->isEnabled(); });
        if (offered)
            action->trigger();
        for (QMenu *menu : path)
            menu->hide();
        return offered;
    }

    // Opens a menu and reads the items it shows checked.
    QStringList marksIn(const char *menuName)
    {
        QMenu *menu = bar->menu(QLatin1String(menuName));
        menu->popup(QPoint(10, 10));
        QStringList marks;
        for (QAction *action : menu->findChildren<QAction *>())
            if (action->isChecked())
                marks.append(action->objectName());
        menu->hide();
        marks.sort();
        return marks;
    }

    MainMenuBar *bar = nullptr;
    MessageBoxAnswerer user;

private:
    QTemporaryDir m_runtime;
    std::unique_ptr<App> m_app;
};
