/*
 * Starts the program: the application's lock and tables first, then the main window and the event
 * loop, and the application's clean-up once the loop has ended.
 */
#include "app.h"
#include "mainwin.h"

#include <QApplication>
#include <QMessageBox>

int main(int argc, char *argv[])
{
    QApplication qapp(argc, argv);
    App app;
    App::AddMenuHandlers();
    if (!app.Event_Open()) {
        if (app.lockProblem().isEmpty())
            return 0; // another copy is running: leave it undisturbed
        QMessageBox::critical(nullptr, App::LongVersion(), app.lockProblem());
        return 1;
    }

    MainWin window;
    window.Event_Open();
    window.show();
    QObject::connect(&qapp, &QGuiApplication::applicationStateChanged, [](Qt::ApplicationState state) {
        if (state == Qt::ApplicationActive)
            App::Event_Activate();
    });
    const int result = qapp.exec();

    // Reached only after exec returns, so the lock is held for as long as the window's loop runs.
    app.Event_Close();
    return result;
}
