#pragma once

#include <QMainWindow>

namespace tavimo {

// A main window that keeps its placement in the platform profile (company "Norvail",
// application "Tavimo", section "Window size": "Rect", "icon", "max") and restores it the first
// time it is shown.
class PersistentMainWindow : public QMainWindow {
    Q_OBJECT
  public:
    explicit PersistentMainWindow(QWidget* parent = nullptr);

    // The first call shows the window with the stored placement (a normal window at 10, 10,
    // 500, 400 when there is none); later calls only show it.
    void ActivateFrame();
    // Stores the placement; done when the window closes.
    void SavePlacement();

  signals:
    // The window accepted a close: the program is ending.
    void closed();

  protected:
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

  private:
    void rememberNormalGeometry();
    // The size at which every top toolbar, the menu bar and the status bar show whole; never
    // smaller than the default window.
    QSize wholeBarsSize() const;

    bool m_firstActivate = true;
    bool m_placementSaved = false;
    bool m_restoreMaximized = false;
    QRect m_normal;
};

}  // namespace tavimo
