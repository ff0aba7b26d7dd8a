/*
 * Sets up the main window with an MDI area as its central widget, a File menu that can close it
 * and a status bar.
 */
#include "app/CMainFrame.h"

#include <QMdiArea>
#include <QMenuBar>
#include <QStatusBar>

#include "app/AppState.h"
#include "app/QtPrompter.h"
#include "strings/AppStrings.h"

namespace tavimo {

CMainFrame::CMainFrame(AppState& state, QWidget* parent) : QMainWindow(parent), m_state(state) {
    setObjectName(QStringLiteral("CMainFrame"));
    // LoadString returns a std::string, which FromCore converts for Qt.
    setWindowTitle(FromCore(LoadString(ids::kApplicationTitle)));
    m_mdi = new QMdiArea(this);
    setCentralWidget(m_mdi);
    auto* file = menuBar()->addMenu(tr("&File"));
    file->addAction(tr("E&xit"), QKeySequence::Quit, this, &QWidget::close);
    statusBar()->showMessage(tr("Ready"));
    resize(800, 600);
}

}  // namespace tavimo
