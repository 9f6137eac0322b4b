// The roles this benchmark program plays as a fresh child process. Each
// writes its measures to its standard output as numbers separated by spaces.
#include "app/app.h"
#include "app/mainwin.h"
#include "calendar/clock.h"
#include "core/mainwinprefs.h"
#include "core/module1options.h"
#include "core/userfolders.h"
#include "paintwatch.h"
#include "selfprocess.h"
#include "text/bibletextfile.h"
#include "widgets/listbox.h"

#include <QApplication>
#include <QFile>
#include <QTableWidget>
#include <chrono>
#include <cstdio>
#include <cstring>

namespace {

using Steady = std::chrono::steady_clock;

double msBetween(Steady::time_point start, Steady::time_point end)
{
    return std::chrono::duration<double, std::milli>(end - start).count();
}

double msSince(Steady::time_point start)
{
    return msBetween(start, Steady::now());
}

// Resident memory in kB.
long residentKb()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n'))
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toLong();
    return -1;
}

const QSize kWindowSize(MainWin::designWidth, MainWin::designHeight);

// The comparison: a bare table window of the program's size with the longest
// list's number of rows, shown until its first paint.
int bare(int argc, char **argv)
{
    BenchApplication app(argc, argv);
    const auto start = Steady::now();
    QTableWidget table(241, 5);
    for (int r = 0; r < 241; ++r)
        for (int c = 0; c < 5; ++c)
            table.setItem(r, c, new QTableWidgetItem(QStringLiteral("Row %1 cell %2").arg(r).arg(c)));
    table.resize(kWindowSize);
    PaintWatch watch([] { return true; });
    table.viewport()->installEventFilter(&watch);
    table.show();
    if (!waitFor(watch))
        return 1;
    std::printf("%f %s\n", msBetween(start, watch.paintedAt), SelfProcess::stamp(watch.paintedAt).constData());
    return 0;
}

// The settings of a user who turned the Bible text on or left it off, written
// under configRoot before the start-up children read them.
int prepareConfig(int argc, char **argv, const QString &configRoot, bool bible)
{
    QCoreApplication app(argc, argv);
    UserFolders::overrideConfigRoot(configRoot);
    Module1::options.pBanglaTxt = bible;
    return MainWinPrefs::writePrefs({ QRect(QPoint(40, 40), kWindowSize) }).ok() ? 0 : 1;
}

// The main window opened at a fixed moment with the settings under
// configRoot (Bible text on when bible is), until its Mass list is filled and
// painted.
int startup(
    int argc, char **argv, const QDateTime &moment, const QString &configRoot, const QString &runtimeDir, bool bible)
{
    BenchApplication app(argc, argv);
    UserFolders::overrideConfigRoot(configRoot);
    FixedClock clock(moment);
    Clock::install(&clock);
    // As the program starts: the shared menu bar is built before any window.
    App program(runtimeDir);
    App::AddMenuHandlers();
    if (!program.Event_Open())
        return 1;

    const auto start = Steady::now();
    MainWin window;
    PaintWatch watch([&window] { return window.massBox->list().rowCount() > 0; });
    window.massBox->viewport()->installEventFilter(&watch);
    window.Event_Open();
    window.show();
    if (!waitFor(watch))
        return 1;
    if (bible && window.arrayPair.isEmpty())
        return 1;
    std::printf("%f %d %s\n", msBetween(start, watch.paintedAt), window.massBox->list().rowCount(),
        SelfProcess::stamp(watch.paintedAt).constData());
    Clock::install(nullptr);
    return 0;
}

// Loading the Bible text, and what it adds to the resident memory.
int bibleLoad(const QString &dir)
{
    const long before = residentKb();
    const auto start = Steady::now();
    const BibleTextFile::Result result = BibleTextFile::load(dir);
    const double ms = msSince(start);
    if (!result.ok())
        return 1;
    std::printf("%f %ld %lld\n", ms, residentKb() - before, qlonglong(result.pairs.size()));
    return 0;
}

} // namespace

int SelfProcess::runChildRole(int argc, char **argv)
{
    if (argc < 3 || std::strcmp(argv[1], "--child") != 0)
        return -1;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    const QByteArray role = argv[2];
    int qtArgc = 1;
    if (role == "bare")
        return bare(qtArgc, argv);
    if (role == "prepare-config" && argc >= 5)
        return prepareConfig(qtArgc, argv, QString::fromUtf8(argv[3]), std::strcmp(argv[4], "1") == 0);
    if (role == "startup" && argc >= 7)
        return startup(qtArgc, argv, QDateTime::fromString(QString::fromUtf8(argv[3]), Qt::ISODate),
            QString::fromUtf8(argv[4]), QString::fromUtf8(argv[5]), std::strcmp(argv[6], "1") == 0);
    if (role == "bible-load" && argc >= 4)
        return bibleLoad(QString::fromUtf8(argv[3]));
    return 2;
}
