#pragma once

#include <QMainWindow>

class QMdiArea;

namespace tavimo {

class AppState;

// The program's main window: a multiple-document frame over the one AppState.
class CMainFrame : public QMainWindow {
    Q_OBJECT
public:
    explicit CMainFrame(AppState& state, QWidget* parent = nullptr);

    QMdiArea* mdiArea() const { return m_mdi; }

private:
    AppState& m_state;
    QMdiArea* m_mdi = nullptr;
};

}  // namespace tavimo
