#pragma once

#include <QApplication>

// The one application object of the benchmark process, offscreen unless told otherwise.
inline void ensureApplication()
{
    if (QApplication::instance())
        return;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "bench";
    static char *argv[] = { name, nullptr };
    static QApplication *application = new QApplication(argc, argv);
    Q_UNUSED(application);
}
