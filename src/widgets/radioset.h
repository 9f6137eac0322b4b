#pragma once

#include <QObject>
#include <QRadioButton>
#include <vector>

// A control set of radio buttons: one radio group on a canvas of its own,
// told apart by index, sharing one handler that gets the member's index. The
// handler runs whenever the user checks a member, by mouse, keyboard or
// assistive technology.
class RadioSet : public QObject
{
    Q_OBJECT

public:
    explicit RadioSet(QObject *parent = nullptr);

    // Adds the member with the next index.
    void add(QRadioButton *button);
    QRadioButton *operator[](int index) const { return at(index); }
    QRadioButton *at(int index) const;
    int size() const { return static_cast<int>(m_buttons.size()); }
    // The chosen member, -1 for none.
    int chosen() const;

    // Chooses a member from code and always raises action(), also for the
    // member already chosen. Other sets are left alone.
    void choose(int index);

signals:
    void action(int index);

private:
    std::vector<QRadioButton *> m_buttons;
};

inline void choose(RadioSet &buttons, int index)
{
    buttons.choose(index);
}
