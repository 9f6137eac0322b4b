/*
 * Starts the running executable again through /proc/self/exe, with "--child" ahead of the given
 * arguments. It gathers the child's standard output through a pipe, then its exit status. stamp
 * and msFromSpawn turn steady-clock moments into decimal text and back, so a moment printed by the
 * child can be measured from the spawnedAt that run records.
 */
#include "selfprocess.h"

#include <QFile>
#include <chrono>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char **environ;

namespace SelfProcess {

Outcome run(const QStringList &args)
{
    Outcome outcome;
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0)
        return outcome;
    // argv points into argBytes' buffers. Neither vector grows after the pointers are taken, and
    // both outlive posix_spawn.
    std::vector<QByteArray> argBytes { QByteArrayLiteral("/proc/self/exe"), QByteArrayLiteral("--child") };
    for (const QString &arg : args)
        argBytes.push_back(arg.toUtf8());
    std::vector<char *> argv;
    for (QByteArray &arg : argBytes)
        argv.push_back(arg.data());
    argv.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // In the child, standard output becomes the pipe's write end, and the read end is closed
    // there.
    posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, pipeEnds[0]);
    outcome.spawnedAt = std::chrono::steady_clock::now();
    pid_t child = 0;
    const int spawned = posix_spawn(&child, "/proc/self/exe", &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // The parent drops its write end; otherwise read would never see end of file.
    close(pipeEnds[1]);
    if (spawned != 0) {
        close(pipeEnds[0]);
        return outcome;
    }
    char buffer[4096];
    ssize_t got = 0;
    // Reads 4096-byte chunks until the child closes its standard output or exits.
    while ((got = read(pipeEnds[0], buffer, sizeof buffer)) > 0)
        outcome.output.append(buffer, got);
    close(pipeEnds[0]);
    int status = 0;
    waitpid(child, &status, 0);
    outcome.wallMs
        = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - outcome.spawnedAt).count();
    // A failed pipe or spawn returns earlier with ok still false; a signal or a non-zero status
    // also gives false.
    outcome.ok = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    return outcome;
}

QByteArray stamp(std::chrono::steady_clock::time_point moment)
{
    return QByteArray::number(qlonglong(std::chrono::nanoseconds(moment.time_since_epoch()).count()));
}

double msFromSpawn(const Outcome &outcome, const QByteArray &childStamp)
{
    bool ok = false;
    // trimmed drops the child's newline. Empty or non-numeric text fails toLongLong and yields -1.
    const qlonglong ns = childStamp.trimmed().toLongLong(&ok);
    if (!ok)
        return -1;
    const std::chrono::steady_clock::time_point moment { std::chrono::nanoseconds(ns) };
    return std::chrono::duration<double, std::milli>(moment - outcome.spawnedAt).count();
}

} // namespace SelfProcess
