#pragma once

#include <QApplication>
#include <QTemporaryFile>

// The widget tests need one application object for the whole test program.
// On the offscreen platform it gets a desktop-sized screen, on which the main
// window fits.
inline void ensureApplication()
{
    if (QApplication::instance())
        return;
    if (qgetenv("QT_QPA_PLATFORM") == "offscreen") {
        // One file per test program, which runs in parallel with others.
        static QTemporaryFile config;
        if (config.open()) {
            config.write(R"({"screens": [{"name": "test", "x": 0, "y": 0, "width": 1280, "height": 800,)"
                         R"( "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})");
            config.flush();
            qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + config.fileName().toLocal8Bit());
        }
    }
    static int argc = 1;
    static char name[] = "app_tests";
    static char *argv[] = { name, nullptr };
    static QApplication *application = new QApplication(argc, argv);
    Q_UNUSED(application);
}
