/*
 * Builds the menu bar from the MenuTree rows and keeps every action and menu in hashes keyed by
 * the case-folded name. Triggering an item runs the handler bound to its name and then refreshes
 * the bar. A refresh writes captions, enabled states and check marks from a MenuLook. Refreshes
 * happen when a menu is about to show, after each command, and on each shortcut-override event
 * seen by the application-wide event filter. A single shared instance is held through a QPointer,
 * so the pointer clears when the bar is deleted and the next request builds a new one.
 */
#include "mainmenubar.h"

#include "menulook.h"
#include "menutree.h"

#include <QApplication>
#include <QMenu>

namespace {

// Cleared automatically when the bar is destroyed, which lets instance() rebuild it.
QPointer<MainMenuBar> shared;

QAction::MenuRole menuRole(MenuTree::Role role)
{
    switch (role) {
    case MenuTree::Role::Preferences:
        return QAction::PreferencesRole;
    case MenuTree::Role::Quit:
        return QAction::QuitRole;
    case MenuTree::Role::About:
        return QAction::AboutRole;
    default:
        return QAction::NoRole;
    }
}

// Items that carry a check mark in a browse view.
bool markable(const QString &name)
{
    static const QStringList names { "viewAdvent", "viewXsmass", "viewLent", "viewEaster", "viewOrdinary", "viewSaints",
        "viewMemories", "subAdventSunday", "subAdventWeek", "subXsmasSunday", "subXsmasWeek", "subLentSunday",
        "subLentWeek", "subEasterSunday", "subEasterWeek", "subOrdSunday", "subOrdWeek" };
    return names.contains(name);
}

} // namespace

MainMenuBar *MainMenuBar::instance()
{
    if (!shared)
        shared = new MainMenuBar;
    return shared;
}

MainMenuBar::MainMenuBar()
{
    setObjectName(QStringLiteral("MainMenuBar"));
    build();
    // Shortcuts are looked up after the focus widget is offered the key as
    // a shortcut override: the state is brought up to date there.
    qApp->installEventFilter(this);
}

void MainMenuBar::build()
{
    for (const MenuTree::Row &row : MenuTree::rows()) {
        const QString name = QLatin1String(row.name);
        const QString caption = row.caption ? row.caption(QString()) : QLatin1String(row.literal);
        QAction *action = nullptr;
        // A child looks its parent up in m_menus, so the rows must list each menu before its
        // items.
        QWidget *parent = row.parent ? static_cast<QWidget *>(m_menus.value(key(QLatin1String(row.parent)))) : this;
        if (MenuTree::isMenu(row.name)) {
            auto *menu = new QMenu(caption, parent);
            menu->setObjectName(name);
            connect(menu, &QMenu::aboutToShow, this, &MainMenuBar::refresh);
            m_menus.insert(key(name), menu);
            action = menu->menuAction();
        } else if (caption == QLatin1String("-")) {
            action = new QAction(parent);
            action->setSeparator(true);
        } else {
            action = new QAction(caption, parent);
            action->setMenuRole(menuRole(row.role));
            if (row.shortcut)
                action->setShortcut(QKeySequence(QLatin1String(row.shortcut)));
            if (row.role == MenuTree::Role::Quit) {
                // Quitting closes the main window, whose close writes the settings.
                connect(action, &QAction::triggered, this, [this] {
                    if (QWidget *main = window(); main && main != this)
                        main->close();
                    else
                        QCoreApplication::quit();
                });
            } else {
                connect(action, &QAction::triggered, this, [this, name] {
                    dispatch(name);
                    refresh();
                });
            }
        }
        action->setObjectName(name);
        // Only the View-menu lists get a check mark; every other item stays uncheckable, and apply
        // leaves it unchecked.
        action->setCheckable(markable(name));
        // Holds only until the first refresh, which sets every non-separator item from the look.
        action->setEnabled(row.autoEnable);
        m_items.insert(key(name), action);
        if (row.parent)
            m_menus.value(key(QLatin1String(row.parent)))->addAction(action);
        else
            addAction(action);
    }
}

QAction *MainMenuBar::item(const QString &name) const
{
    return m_items.value(key(name));
}

QMenu *MainMenuBar::menu(const QString &name) const
{
    return m_menus.value(key(name));
}

void MainMenuBar::removeItem(const QString &name)
{
    QAction *action = item(name);
    if (!action)
        return;
    QMenu *removed = menu(name);
    // True when the object is the removed menu or lies below it. When the name is a plain item,
    // removed is null and nothing counts as inside.
    const auto inside = [removed](const QObject *object) {
        for (const QObject *o = object; o && removed; o = o->parent())
            if (o == removed)
                return true;
        return false;
    };
    // The hash entries go before the delete so that no name keeps a pointer to a deleted action or
    // menu.
    m_items.removeIf([&](const auto &entry) { return entry.value() == action || inside(entry.value()); });
    m_menus.removeIf([&](const auto &entry) { return inside(entry.value()); });
    // A menu takes its items, its submenus and its own entry in the bar with it.
    if (removed)
        delete removed;
    else
        delete action;
}

void MainMenuBar::addMenuHandler(const QString &key, Handler handler)
{
    m_handlers.insert(MainMenuBar::key(key), std::move(handler));
}

bool MainMenuBar::dispatch(const QString &name)
{
    const auto found = m_handlers.constFind(key(name));
    // The handler's own result is passed on, so a handler that returns false reports the item as
    // unhandled.
    return found != m_handlers.cend() && (*found)();
}

void MainMenuBar::setLookSource(std::function<MenuLook()> source)
{
    m_lookSource = std::move(source);
}

void MainMenuBar::refresh()
{
    // A look source, once set, replaces the options-only look completely.
    if (m_lookSource) {
        apply(m_lookSource());
        return;
    }
    apply(menuLook(optionMenuInputs()));
}

void MainMenuBar::apply(const MenuLook &look)
{
    // Captions for names that have no item are ignored.
    for (auto it = look.captions.cbegin(); it != look.captions.cend(); ++it)
        if (QAction *action = item(it.key()))
            action->setText(it.value());
    for (QAction *action : std::as_const(m_items)) {
        if (action->isSeparator())
            continue;
        const QString name = action->objectName();
        action->setEnabled(look.isEnabled(name));
        if (action->isCheckable())
            action->setChecked(look.isChecked(name));
    }
}

bool MainMenuBar::eventFilter(QObject *watched, QEvent *event)
{
    // Only refreshes; the event still goes through the base filter, so shortcut handling goes on
    // unchanged.
    if (event->type() == QEvent::ShortcutOverride)
        refresh();
    return QMenuBar::eventFilter(watched, event);
}
