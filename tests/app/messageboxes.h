#pragma once

#include "widgets/qtapp.h"

#include <QApplication>
#include <QMessageBox>
#include <QObject>
#include <QStringList>
#include <QTimer>
#include <algorithm>

// While it lives, dismisses every message box that comes up, as a user
// pressing Escape would, and keeps "objectName: text" of each.
class MessageBoxAnswerer : public QObject
{
public:
    MessageBoxAnswerer()
    {
        ensureApplication(); // a timer needs it
        // A timer still fires inside the nested loop of a modal box.
        m_timer.setInterval(10);
        connect(&m_timer, &QTimer::timeout, this, &MessageBoxAnswerer::answer);
        m_timer.start();
    }

    QStringList seen;

    int count(const QString &objectName) const
    {
        const QString prefix = objectName + u':';
        return static_cast<int>(
            std::count_if(seen.cbegin(), seen.cend(), [&](const QString &s) { return s.startsWith(prefix); }));
    }

private:
    void answer()
    {
        for (QWidget *window : QApplication::topLevelWidgets()) {
            auto *box = qobject_cast<QMessageBox *>(window);
            if (box && box->isVisible()) {
                seen.append(box->objectName() + QStringLiteral(": ") + box->text());
                box->reject();
            }
        }
    }

    QTimer m_timer;
};
