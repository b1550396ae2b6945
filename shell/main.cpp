/*
 * Creates the Qt application, names it, and runs Module1::Main.
 */
#include "shell/Module1.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Quorin"));
    return Module1::Main();
}
