#pragma once

#include <QApplication>

// The widget tests need one application object for the whole test program.
inline void ensureApplication()
{
    if (QApplication::instance())
        return;
    static int argc = 1;
    static char name[] = "app_tests";
    static char *argv[] = { name, nullptr };
    static QApplication *application = new QApplication(argc, argv);
    Q_UNUSED(application);
}
