// The update check: silent after start, or asked for by the user.
#include "app.h"
#include "mainwin.h"
#include "windows/updatedialogs.h"

#include <QVersionNumber>

void MainWin::TimerCheckUpdates_Action()
{
    doCheckUpdates(false);
}

void MainWin::doCheckUpdates(bool showMsg)
{
    if (!m_updates)
        m_updates = new UpdateDialogs(this, QVersionNumber(App::MajorVersion, App::MinorVersion, App::BugVersion));
    m_updates->doCheckUpdates(showMsg);
}
