#include <QApplication>
#include <memory>

#include "app/CMainFrame.h"
#include "app/CTvmmfcverApp.h"
#include "app/IdleReport.h"
#include "app/ProgramStyle.h"

int main(int argc, char** argv) {
    QApplication qt(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("Norvail"));
    QApplication::setApplicationName(QStringLiteral("Tavimo"));
    QApplication::setStyle(new tavimo::ProgramStyle);
    tavimo::CTvmmfcverApp app;
    if (!app.InitInstance(QApplication::arguments().mid(1))) {
        return 1;
    }
    std::unique_ptr<tavimo::IdleReport> idle;
    if (qEnvironmentVariableIsSet("TAVIMO_QUIT_WHEN_IDLE") && app.mainFrame() != nullptr) {
        idle = std::make_unique<tavimo::IdleReport>(*app.mainFrame());
    }
    const int code = QApplication::exec();
    app.ExitInstance();
    return code;
}
