#include <QApplication>

#include "TopWindow.h"

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("tallix"));
    QApplication::setQuitOnLastWindowClosed(false);
    TopWindow w;
    w.Title(QStringLiteral("Tallix V2.1"));
    w.SetLayoutSize(QSize(692, 480));
    w.OpenMain();
    w.Run();
    return 0;
}
