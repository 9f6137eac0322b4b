#pragma once

#include <QHash>
#include <QString>
#include <array>

// What the menu bar shows is derived from the program's state alone: every
// caption, the enabled states and the check marks of the Mass lists.
struct MenuInputs
{
    bool pLanguage = false;
    bool pBangla = false;
    bool pBanglaTxt = false;
    int pMassLit = 0; // page shown: 0 Mass, 1 Office
    QString prefsSettingsOrig; // the Options caption in the system's language
    // Open windows that take the main window's pickers or its Bible pane.
    bool manualOpen = false;
    bool tableOpen = false;
    bool calendarOpen = false;
    // The main window's browse view and its Mass pickers.
    bool browsing = false;
    bool feastsChosen = false; // list kind button 2
    bool memorialsChosen = false; // list kind button 3
    int season = -1; // the season picker's row
    std::array<bool, 12> litYear {};
};

struct MenuLook
{
    // By item name.
    QHash<QString, QString> captions;
    // Items absent here are enabled.
    QHash<QString, bool> enabled;
    // Items absent here carry no mark.
    QHash<QString, bool> checked;

    bool isEnabled(const QString &name) const { return enabled.value(name, true); }
    bool isChecked(const QString &name) const { return checked.value(name, false); }
};

MenuLook menuLook(const MenuInputs &in);

// The inputs that come from the options alone; the main window adds its own.
MenuInputs optionMenuInputs();
