#pragma once

#include <QCoreApplication>
#include <memory>

namespace tavimo {

// The Qt application object a module needs when a terminal program (tavimo-admin), which has
// none, uses it: made when the process has no application object yet, for as long as this
// object. Header only: each module holds its own.
template <class Application>
class TerminalQtApplication {
  public:
    TerminalQtApplication() {
        if (QCoreApplication::instance() == nullptr) {
            m_app = std::make_unique<Application>(m_argc, m_argv);
        }
    }

  private:
    int m_argc = 1;
    char m_name[16] = "tavimo-admin";
    char* m_argv[2] = {m_name, nullptr};
    std::unique_ptr<Application> m_app;
};

}  // namespace tavimo
