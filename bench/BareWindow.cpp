// The reference of the start-up benchmark: a bare Qt Widgets window, linked with Qt Widgets
// only, shown at the size given (the program's main window's), plus one plain read of the file
// named; "idle" on standard output once it is painted (the same rule as the program's,
// app/IdleReport.h), then it exits. With --text it also shows the least text a main window
// has: a menu bar with two menus, a toolbar with one button, a status bar message and a label,
// which is what drawing any text at all costs (the font, the shaper and the rasteriser).
// Usage: tavimo_bare_window FILE WIDTH HEIGHT [--text]
#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QStatusBar>
#include <QToolBar>
#include <cstdlib>
#include <fstream>
#include <string_view>
#include <vector>

#include "app/IdleReport.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    if (argc < 4) {
        return 2;
    }
    QMainWindow window;
    if (argc > 4 && std::string_view(argv[4]) == "--text") {
        window.menuBar()->addMenu(QStringLiteral("&File"))->addAction(QStringLiteral("E&xit"));
        window.menuBar()->addMenu(QStringLiteral("&Help"));
        window.addToolBar(QStringLiteral("Main"))->addAction(QStringLiteral("Bee"));
        window.statusBar()->showMessage(QStringLiteral("Ready"));
        window.setCentralWidget(new QLabel(QStringLiteral("Hello")));
    }
    window.resize(std::atoi(argv[2]), std::atoi(argv[3]));
    window.show();
    tavimo::IdleReport idle(window);
    std::ifstream file(argv[1], std::ios::binary | std::ios::ate);
    std::vector<char> bytes(static_cast<std::size_t>(file.tellg()));
    file.seekg(0);
    if (!file.read(bytes.data(), static_cast<std::streamsize>(bytes.size()))) {
        return 1;
    }
    return QApplication::exec();
}
