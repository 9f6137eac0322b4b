#include <QApplication>
#include <QMainWindow>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Tamberlo"));
    window.resize(920, 480);
    window.setMinimumSize(920, 400);
    window.show();
    return app.exec();
}
