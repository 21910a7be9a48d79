/*
 * Starts Qt, shows the main window and runs the event loop.
 */
#include "Form1.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    zupel::Form1 window;
    window.show();
    return QApplication::exec();
}
