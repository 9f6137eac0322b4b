#pragma once

#include <QByteArray>
#include <QStringList>
#include <chrono>

// Runs this benchmark program again as a fresh process in one of its child
// roles (see children.cpp), so that a measure starts from a cold process as a
// user's start does.
namespace SelfProcess {

struct Outcome
{
    bool ok = false; // started and exited with status 0
    QByteArray output; // what the child wrote to its standard output
    double wallMs = 0; // from the spawn to the child's exit
    std::chrono::steady_clock::time_point spawnedAt; // just before the spawn
};

// A moment of the child as it writes it (steady clock, shared by all processes).
QByteArray stamp(std::chrono::steady_clock::time_point moment);
// Milliseconds from the spawn to a moment the child wrote with stamp(); negative if unreadable.
double msFromSpawn(const Outcome &outcome, const QByteArray &childStamp);

Outcome run(const QStringList &args);

// The role named by argv, or -1 when argv names none; runs it and returns its exit status.
int runChildRole(int argc, char **argv);

} // namespace SelfProcess
