#pragma once

#include <QString>

// English title lists of the main window's Mass and Office lists. A season
// list holds five blocks joined by "*" (Advent, Christmas Time, Lent, Easter
// Time, Ordinary Time); every block but the last ends with a line feed. Line i
// of a block titles entry i of the matching reading table.
namespace MainWinTitleLists {

QString sundayAll();
QString weeksAll();
QString weeksAllLit();
QString weeksOptAll();
QString solemnAll();
QString solemnAllLit();

} // namespace MainWinTitleLists
