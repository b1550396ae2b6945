#include "shell/Module1.h"

#include <QApplication>
#include <QMainWindow>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    Module1::DbPath = Module1::DbPathFor(QCoreApplication::applicationDirPath());
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Quorin V1.1 - Dravimo"));
    window.setFixedSize(640, 450);
    window.show();
    const int code = app.exec();
    Module1::CloseDb();
    return code;
}
