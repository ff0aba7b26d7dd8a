#pragma once

#include <QDialog>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "browse/BrowseView.h"
#include "platform/Clock.h"
#include "platform/Prompter.h"
#include "platform/Random.h"

class QComboBox;
class QLabel;
class QPushButton;

namespace tavimo {

class AppState;
class BrowseEngine;
class AnswerEdit;
class BrowseStatusStrip;
class LetterSlider;
class TwoStateButton;
class DialogSound;
class WindowScheduler;
class SoundPlayer;
class SoundSystem;
class WaveOutput;

// What the main frame (or a test) hands the browse dialog.
struct BrowseDialogOptions {
    // Poor-quality sound device notices shown so far in this run of the program.
    int poorDeviceNotices = 0;
    // The sound devices and the output to play through; the Qt sound system when null.
    SoundSystem* soundSystem = nullptr;
    WaveOutput* waveOutput = nullptr;
};

// "Browse the dictionary" (dialog 136): paging through the dictionary, the timed and fast
// shows, the letter slider, another category, Save to Pad and the practice test. The commands
// and the step machine are the engine's; this class draws what it shows and hands it the
// dialog's clicks, keys, slider, list and time-up through the Qt scheduler. Object names are
// control ids.
class BrowseDialog : public QDialog, private BrowseView {
    Q_OBJECT
  public:
    BrowseDialog(AppState& state, Prompter& prompter, Clock& clock,
                 const BrowseDialogOptions& options, QWidget* parent = nullptr);
    ~BrowseDialog() override;

    // Where Save to Pad hands the word while the scrap pad window is open; true when the
    // window took it.
    void setScrapPadSink(std::function<bool(const std::string&)> sink);

    // Chooses the sound device and opens the engine; false when the dialog ended at once
    // (its message has been shown). exec() starts it first.
    bool start();
    int exec() override;
    void done(int result) override;
    void reject() override;

    int poorDeviceNotices() const { return m_poorDeviceNotices; }
    BrowseEngine& engine() { return *m_engine; }
    WindowScheduler& scheduler() { return *m_scheduler; }
    AnswerEdit* box() const { return m_box; }
    LetterSlider* slider() const { return m_slider; }
    TwoStateButton* button(int id) const { return m_buttons.at(id); }
    BrowseStatusStrip* strip() const { return m_strip; }

  protected:
    void keyPressEvent(QKeyEvent* event) override;

  private:
    void createWidgets();
    void connectWidgets();
    void loadFromRecord();
    void saveToRecord();
    TwoStateButton* addButton(int id, int captionId, int nameId, bool latched);
    void onClick(int id, std::function<void()> action);

    // BrowseView.
    void SetBoxText(std::string_view text) override;
    std::string_view BoxText() override;
    void LockBox() override;
    void OpenBox(int limitMs) override;
    void SetCaretVisible(bool visible) override;
    void ShowDisplay(std::string_view text) override;
    void ShowAnswerMarks(const LetterAlignment& alignment, std::string_view note) override;
    void ShowSpeed(int speed) override;
    void ShowTransport(int pattern, int play, int fast, int bee, int stripColour) override;
    void ShowButtonState(int id, int state) override;
    void SetSliderPosition(int position) override;
    void ShowCategories(const std::vector<std::string>& names) override;
    void SelectCategory(int index) override;
    void Repaint() override;
    void Focus(int id) override;
    void CloseDialog(bool ok) override;

    AppState& m_state;
    Prompter& m_prompter;
    Clock& m_clock;
    int m_poorDeviceNotices = 0;

    std::unique_ptr<DialogSound> m_sound;
    StdRandom m_random;
    std::unique_ptr<SoundPlayer> m_player;
    std::unique_ptr<WindowScheduler> m_scheduler;
    std::unique_ptr<BrowseEngine> m_engine;

    std::map<int, TwoStateButton*> m_buttons;
    TwoStateButton* m_sayAgain = nullptr;
    QPushButton* m_default = nullptr;
    QLabel* m_display = nullptr;
    QLabel* m_marks = nullptr;
    QLabel* m_speed = nullptr;
    AnswerEdit* m_box = nullptr;
    LetterSlider* m_slider = nullptr;
    BrowseStatusStrip* m_strip = nullptr;
    QComboBox* m_category = nullptr;
    std::string m_boxText;
    bool m_started = false;
    bool m_ended = false;
};

}  // namespace tavimo
