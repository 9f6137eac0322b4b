#include "app.h"

#include <QApplication>
#include <QMainWindow>

int main(int argc, char *argv[])
{
    QApplication qapp(argc, argv);
    App app;
    if (!app.Event_Open())
        return 0; // another copy is running: leave it undisturbed

    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Tamberlo"));
    window.resize(920, 480);
    window.setMinimumSize(920, 400);
    window.show();
    const int result = qapp.exec();

    app.Event_Close();
    return result;
}
