#pragma once

#include <QApplication>
#include <QEvent>
#include <QStringList>
#include <QTimer>
#include <QWidget>

// Runs the application's event loop as the program does, and returns its
// exit code; 2 when it was still running after three seconds.
inline int runUntilQuit()
{
    QTimer watchdog;
    watchdog.setSingleShot(true);
    QObject::connect(&watchdog, &QTimer::timeout, [] { QCoreApplication::exit(2); });
    watchdog.start(3000);
    return QApplication::exec();
}

// While it lives, notes the class of every window that is shown.
class WindowsShown : public QObject
{
public:
    WindowsShown() { qApp->installEventFilter(this); }
    ~WindowsShown() override { qApp->removeEventFilter(this); }

    QStringList names;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        auto *widget = qobject_cast<QWidget *>(watched);
        if (event->type() == QEvent::Show && widget && widget->isWindow())
            names.append(QString::fromLatin1(widget->metaObject()->className()));
        return false;
    }
};
