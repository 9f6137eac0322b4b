#pragma once

#include "core/singleinstance.h"
#include "version.h"

#include <QDateTime>
#include <QString>

// The application: its version, the start-up steps that run before the main
// window exists, and the clean-up after it has closed.
class App
{
public:
    static constexpr int MajorVersion = KelvadVersion::majorNumber;
    static constexpr int MinorVersion = KelvadVersion::minorNumber;
    static constexpr int BugVersion = KelvadVersion::patchNumber;
    static constexpr int NonReleaseVersion = KelvadVersion::buildNumber;
    static constexpr int StageCode = 3; // final release
    static QString ShortVersion();
    static QString LongVersion();
    static QDateTime BuildDate();

    // "MutexKelvad" and the version digits: one running copy per version.
    static QString singleInstanceName();

    // runtimeFolder: where the single-instance lock lives; empty for the
    // user's runtime folder.
    explicit App(const QString &runtimeFolder = QString());

    // The shared menu bar with the application's commands; before any window
    // exists.
    static void AddMenuHandlers();
    // Runs before the main window is created. False: the program must end,
    // quietly when another instance runs, or telling the user lockProblem()
    // when the single-instance lock cannot be taken at all.
    bool Event_Open();
    QString lockProblem() const { return mMutex.problem(); }
    // Runs after the main window has closed.
    void Event_Close();
    // The application became active: an open Manual Mode picker comes to the
    // front after the main window, so that it stays in front of it.
    static void Event_Activate();

private:
    QString m_runtimeFolder;
    SingleInstance mMutex;
};
