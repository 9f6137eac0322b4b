#include "app.h"
#include "mainwin.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication qapp(argc, argv);
    App app;
    if (!app.Event_Open())
        return 0; // another copy is running: leave it undisturbed

    MainWin window;
    window.Event_Open();
    window.show();
    const int result = qapp.exec();

    app.Event_Close();
    return result;
}
