#include <QApplication>
#include <QIcon>

#include "app/CTvmmfcverApp.h"

int main(int argc, char** argv) {
    QApplication qt(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("Norvail"));
    QApplication::setApplicationName(QStringLiteral("Tavimo"));
    // The desktop entry and icon that the package installs (resources/desktop).
    QGuiApplication::setDesktopFileName(QStringLiteral(TAVIMO_APP_ID));
    QApplication::setWindowIcon(QIcon::fromTheme(QStringLiteral(TAVIMO_APP_ID)));
    tavimo::CTvmmfcverApp app;
    if (!app.InitInstance(QApplication::arguments().mid(1))) {
        return 1;
    }
    const int code = QApplication::exec();
    app.ExitInstance();
    return code;
}
