#pragma once

#include "core/module1options.h"
#include "core/userfolders.h"
#include "text/localization.h"

// Saves the options of the global module and the user folders and puts them
// back when the test ends.
class Module1State
{
public:
    Module1State()
        : m_options(Module1::options)
        , m_screen(Module1::pScreen)
        , m_prefs(Module1::prefsSettings)
        , m_prefsOrig(Module1::prefsSettingsOrig)
    { }
    ~Module1State()
    {
        Module1::options = m_options;
        Module1::pScreen = m_screen;
        Module1::prefsSettings = m_prefs;
        Module1::prefsSettingsOrig = m_prefsOrig;
        UserFolders::overrideConfigRoot(QString());
        Localization::overrideInterfaceLanguage(QString());
    }
    Module1State(const Module1State &) = delete;
    Module1State &operator=(const Module1State &) = delete;

private:
    Module1::Options m_options;
    int m_screen;
    QString m_prefs;
    QString m_prefsOrig;
};
