#pragma once

#include <QString>

// The folders where the program keeps its files for the user.
namespace UserFolders {

// "Tamberlo" inside the user's configuration folder; not created here.
QString preferencesFolder();
// The settings file inside the preferences folder.
QString settingsFilePath();

// Puts the configuration folder elsewhere (tests); a null string goes back
// to the system's.
void overrideConfigRoot(const QString &root);

} // namespace UserFolders
