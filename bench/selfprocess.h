#pragma once

#include <QByteArray>
#include <QStringList>

// Runs this benchmark program again as a fresh process in one of its child
// roles (see children.cpp), so that a measure starts from a cold process as a
// user's start does.
namespace SelfProcess {

struct Outcome
{
    bool ok = false; // started and exited with status 0
    QByteArray output; // what the child wrote to its standard output
    double wallMs = 0; // from the spawn to the child's exit
};

Outcome run(const QStringList &args);

// The role named by argv, or -1 when argv names none; runs it and returns its exit status.
int runChildRole(int argc, char **argv);

} // namespace SelfProcess
