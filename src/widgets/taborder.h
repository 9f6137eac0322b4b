#pragma once

#include <initializer_list>

class QWidget;

// Tab visits the controls in the order given, after any others created before
// the first; for a window whose controls were built in another order than the
// user reads them.
void tabInOrder(std::initializer_list<QWidget *> controls);
