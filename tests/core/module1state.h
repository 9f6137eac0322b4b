#pragma once

#include "core/mainwinprefs.h"
#include "core/module1options.h"
#include "core/userfolders.h"
#include "text/localization.h"

// Saves the options of the global module and the user folders and puts them
// back when the test ends.
class Module1State
{
public:
    Module1State()
        : m_options(MainWinPrefs::recordOf(WindowPrefs()))
        , m_bangla(Module1::options.pBangla)
        , m_italian(Module1::options.pItalian)
        , m_screen(Module1::pScreen)
        , m_txtSize(Module1::options.pTxtSize)
        , m_prefs(Module1::prefsSettings)
        , m_prefsOrig(Module1::prefsSettingsOrig)
    { }
    ~Module1State()
    {
        MainWinPrefs::applyToModule1(m_options);
        Module1::options.pBangla = m_bangla;
        Module1::options.pItalian = m_italian;
        Module1::pScreen = m_screen;
        Module1::options.pTxtSize = m_txtSize;
        Module1::prefsSettings = m_prefs;
        Module1::prefsSettingsOrig = m_prefsOrig;
        UserFolders::overrideConfigRoot(QString());
        Localization::overrideInterfaceLanguage(QString());
    }
    Module1State(const Module1State &) = delete;
    Module1State &operator=(const Module1State &) = delete;

private:
    SettingsRecord m_options;
    bool m_bangla;
    bool m_italian;
    int m_screen;
    int m_txtSize;
    QString m_prefs;
    QString m_prefsOrig;
};
