#pragma once

#include <QCoreApplication>

namespace tavimo::admin {

// The Qt application object the sound backend needs: a core one, since a terminal has no
// display. Lives for the length of one command.
class ConsoleQtApplication {
  public:
    ConsoleQtApplication() : m_app(m_argc, m_argv) {}

  private:
    int m_argc = 1;
    char m_name[16] = "tavimo-admin";
    char* m_argv[2] = {m_name, nullptr};
    QCoreApplication m_app;
};

}  // namespace tavimo::admin
