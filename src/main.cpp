#include "services/fonts.h"
#include "window/frmZemblesOnVorran.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    // Must run before the window is built, since its fonts are chosen at creation.
    SubstituteWindowsFonts();
    frmZemblesOnVorran window;
    window.show();
    return app.exec();
}
