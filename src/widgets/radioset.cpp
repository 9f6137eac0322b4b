/*
 * Keeps radio buttons in a vector, where a button's position is its index, and turns each button's
 * check into action(index). choose checks a member from code with that member's toggled signal
 * blocked and then raises action itself, so the handler runs once even when the member was already
 * checked.
 */
#include "radioset.h"

#include <QSignalBlocker>

RadioSet::RadioSet(QObject *parent)
    : QObject(parent)
{ }

void RadioSet::add(QRadioButton *button)
{
    // Taken before push_back, so the index equals the button's position in m_buttons.
    const int index = size();
    m_buttons.push_back(button);
    // The check itself, not the click: keyboard and assistive technology check
    // a button without clicking it.
    connect(button, &QAbstractButton::toggled, this, [this, index](bool checked) {
        // Only a check raises action; the unchecking of the previously chosen member is ignored.
        if (checked)
            emit action(index);
    });
}

QRadioButton *RadioSet::at(int index) const
{
    return index >= 0 && index < size() ? m_buttons[index] : nullptr;
}

int RadioSet::chosen() const
{
    for (int i = 0; i < size(); ++i)
        if (m_buttons[i]->isChecked())
            return i;
    return -1;
}

void RadioSet::choose(int index)
{
    QRadioButton *button = at(index);
    if (!button)
        return;
    {
        // Only this button is blocked; another member's toggled(false) still arrives and is
        // dropped by the check in add.
        const QSignalBlocker quiet(button);
        button->setChecked(true);
    }
    emit action(index);
}
