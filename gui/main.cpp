#include <QApplication>

#include "app/CTvmmfcverApp.h"

int main(int argc, char** argv) {
    QApplication qt(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("Norvail"));
    QApplication::setApplicationName(QStringLiteral("Tavimo"));
    tavimo::CTvmmfcverApp app;
    if (!app.InitInstance(QApplication::arguments().mid(1))) {
        return 1;
    }
    const int code = QApplication::exec();
    app.ExitInstance();
    return code;
}
