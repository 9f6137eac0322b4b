#pragma once

#include <QString>

// The folder of the pages shown by the help and documents windows: a new
// folder for every run, readable by the user alone, so that no page left by
// another run or put there by someone else is ever shown. Removed whole at exit.
namespace HelpFolder {

// The folder, created on first use; empty when it cannot be created.
QString path();
// Removes the folder with everything in it; the next path() makes a new one.
void remove();

// Creates the folders under root instead of the user's runtime folder
// (tests); a null string goes back to the system's.
void overrideRoot(const QString &root);

} // namespace HelpFolder
