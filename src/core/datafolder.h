#pragma once

#include <QString>

// The folder of the program's data files, where the Bible text is looked for:
// the source tree's data folder for a program run from its build tree, the
// installed data folder otherwise.
QString dataFolder(const QString &programDir);
