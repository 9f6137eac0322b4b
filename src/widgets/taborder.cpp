/*
 * Calls QWidget::setTabOrder on each consecutive pair, so every control follows the one before it
 * in the list.
 */
#include "taborder.h"

#include <QWidget>

void tabInOrder(std::initializer_list<QWidget *> controls)
{
    QWidget *previous = nullptr;
    for (QWidget *control : controls) {
        if (previous)
            QWidget::setTabOrder(previous, control);
        previous = control;
    }
}
