#include "window/frmZemblesOnVorran.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    frmZemblesOnVorran window;
    window.show();
    return app.exec();
}
