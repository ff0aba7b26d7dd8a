#pragma once

#include <QToolBar>

class QComboBox;
class QPushButton;

namespace tavimo {

class AppState;
class Prompter;

// The bar under the toolbars with the category, user, list-size, minimum and maximum boxes and
// the List Setup and User and Category buttons. The rules of filling, choosing and following
// a change are core's (MainFrameRules); this only draws them. It is a toolbar, so the boxes
// that do not fit a narrow window move into its extension menu.
class DialogBar : public QToolBar {
    Q_OBJECT
  public:
    DialogBar(AppState& state, Prompter& prompter, QWidget* parent = nullptr);

    // Refills every box from the record.
    void fill();
    void refillUsers();
    void refillCategories();
    // Re-selects the boxes for the current user without refilling.
    void resync();
    void resyncLists();
    // Enables the bar's button for a command as the frame's rules enable the command itself
    // (List Setup and User and Category are greyed in a read-only run, like their menu items).
    void setCommandEnabled(int command, bool enabled);

    QComboBox* categoryBox() const { return m_category; }
    QComboBox* userBox() const { return m_user; }
    QComboBox* listSizeBox() const { return m_listSize; }
    QComboBox* minimumBox() const { return m_minimum; }
    QComboBox* maximumBox() const { return m_maximum; }

  signals:
    void commandRequested(int command);
    // The current user changed through the user box.
    void userChanged();
    // A choice changed a setting shown elsewhere (status panes).
    void settingsChanged();

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    void createWidgets();
    void connectWidgets();
    void select(QComboBox* box, int row);
    // From the bar's first show on, `box` is sized to its contents at every change.
    void followContents(QComboBox* box);

    AppState& m_state;
    Prompter& m_prompter;
    bool m_shown = false;
    QComboBox* m_category = nullptr;
    QComboBox* m_user = nullptr;
    QComboBox* m_listSize = nullptr;
    QComboBox* m_minimum = nullptr;
    QComboBox* m_maximum = nullptr;
    QPushButton* m_listSetup = nullptr;
    QPushButton* m_userSetup = nullptr;
};

}  // namespace tavimo
