#include <QApplication>
#include <QWidget>

#include "AppTranslations.h"
#include "GuiMainFn.h"
#include "SupportLibrary.h"

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("tallix"));
    // Every loop of the program ends through a window's own Close.
    QApplication::setQuitOnLastWindowClosed(false);

    // Registered here rather than by static initialisers, which a static
    // library may drop: the library's tables (and image list) first, so that
    // their texts come before the application's.
    RegisterSupportLibrary();
    RegisterAppTranslations();

    GuiMainFn_();

    // Nothing should still be open after a regular quit; whatever is, goes
    // now, without running any window's close handling.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible())
            w->hide();
    return 0;
}
