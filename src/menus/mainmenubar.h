#pragma once

#include "menulook.h"

#include <QHash>
#include <QMenuBar>
#include <QPointer>
#include <functional>

class QMenu;

// The program's one menu bar, shared by the application and the main window.
// Every item is reached by its name, letter case ignored; commands are bound
// to names, and what the items show is derived from the program's state
// before any menu opens or any shortcut is looked up.
class MainMenuBar : public QMenuBar
{
    Q_OBJECT

public:
    using Handler = std::function<bool()>;

    // The shared bar, built at the first request; a new one is built once the
    // window that held it has gone.
    static MainMenuBar *instance();

    // The item of that name, letter case ignored; nullptr when there is none.
    QAction *item(const QString &name) const;
    // The menu or submenu of that name; nullptr when there is none.
    QMenu *menu(const QString &name) const;
    // Takes an item out of the bar; a menu goes with its items.
    void removeItem(const QString &name);

    // Binds handler to the item named key (letter case ignored). A key with no
    // item is kept and has no effect.
    void addMenuHandler(const QString &key, Handler handler);
    // Runs the command bound to the item's name; false when none is bound or
    // the command leaves the item unhandled.
    bool dispatch(const QString &name);

    // Where the state behind the look comes from; without it the look follows
    // the options alone.
    void setLookSource(std::function<MenuLook()> source);
    // Shows the look derived from the present state.
    void refresh();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    MainMenuBar();
    void build();
    void apply(const MenuLook &look);
    static QString key(const QString &name) { return name.toCaseFolded(); }

    QHash<QString, QAction *> m_items;
    QHash<QString, QMenu *> m_menus;
    QHash<QString, Handler> m_handlers;
    std::function<MenuLook()> m_lookSource;
};
