#pragma once

#include <QString>
#include <vector>

// The rows of the menu bar's tree, in the order they are built: each item's
// name, parent, caption when built, shortcut and whether it is enabled
// whenever nothing disables it.
namespace MenuTree {

enum class Role
{
    Plain,
    Preferences,
    Quit,
    About
};

struct Row
{
    const char *name;
    const char *parent; // nullptr: a menu of the bar
    QString (*caption)(const QString &lang); // nullptr: the literal below
    const char *literal; // "-" makes a separator
    const char *shortcut;
    bool autoEnable;
    Role role = Role::Plain;
};

const std::vector<Row> &rows();

// Names that are menus or submenus: they hold the rows that name them as parent.
bool isMenu(const char *name);

} // namespace MenuTree
