#pragma once

#include <QDialog>
#include <QFont>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "bee/BeeView.h"
#include "platform/Clock.h"
#include "platform/Prompter.h"
#include "platform/Random.h"

class QComboBox;
class QLabel;
class QPushButton;

namespace tavimo {

class AppState;
class BeeEngine;
class AnswerLog;
class AnswerEdit;
class BeeProgressSlider;
class TrafficLight;
class TwoStateButton;
class DialogSound;
class WindowScheduler;
class SoundPlayer;
class SoundSystem;
class WaveOutput;

// What the main frame (or a test) hands the bee window.
struct BeeDialogOptions {
    bool textMode = false;
    // Poor-quality sound device notices shown so far in this run of the program.
    int poorDeviceNotices = 0;
    // The sound devices and the output to play through; the Qt sound system when null.
    SoundSystem* soundSystem = nullptr;
    WaveOutput* waveOutput = nullptr;
};

// "Dictionary Spelling Bee" (dialog 140): the window in which a bee runs, in dictionary or text
// mode. The step machine is the engine's; this class draws what it shows and hands it the
// window's clicks, keys and time-up through the Qt scheduler. Object names are control ids.
class BeeDialog : public QDialog, private BeeView {
    Q_OBJECT
  public:
    BeeDialog(AppState& state, Prompter& prompter, Clock& clock, const BeeDialogOptions& options,
              QWidget* parent = nullptr);
    ~BeeDialog() override;

    // The notice count after the dialog, for the main frame to take back.
    int poorDeviceNotices() const;
    // Where a wrongly spelt word goes when a scrap-pad window is open.
    void setScrapPadSink(std::function<void(const std::string&)> sink) {
        m_scrapPadSink = std::move(sink);
    }

    BeeEngine& engine() { return *m_engine; }
    WindowScheduler& scheduler() { return *m_scheduler; }
    AnswerEdit* answerBox() const { return m_answer; }
    QWidget* stopButton() const;
    int colourScheme() const { return m_scheme; }
    const QFont& displayFont() const { return m_displayFont; }

    void done(int result) override;

  protected:
    void keyPressEvent(QKeyEvent* event) override;

  private:
    void createWidgets();
    void connectWidgets();
    void loadFromRecord();
    void saveToRecord();
    TwoStateButton* addButton(int id, int captionId, int onCaptionId, int symbol, int nameId = 0);
    void drawButton(TwoStateButton* button, const QString& off, const QString& on, int symbol);
    void onClick(int id, std::function<void()> action);
    void applyScheme();
    void selectRow(QComboBox* box, int row);

    // BeeView.
    void ShowText(std::string_view text) override;
    void SetLight(int state) override;
    void SetSliderRange(int low, int high) override;
    void SetSliderPosition(int position) override;
    void SetAnswerText(std::string_view text) override;
    std::string_view AnswerText() override;
    void LockAnswerBox() override;
    void UnlockAnswerBox() override;
    void OpenAnswerBox(int limitMs) override;
    void FocusAnswerBox() override;
    void FocusStopButton() override;
    void SetDefaultCaption(std::string_view caption) override;
    void ShowLabels(const BeeLabels& labels) override;
    void ShowLearnMode(std::string_view name) override;
    void ShowSwitch(BeeSwitch which, bool on) override;
    void ShowListValues(int listSize, int minLetters, int maxLetters, int category) override;
    void ShowColourScheme(int scheme) override;
    void SetTextMode(std::string_view title) override;
    void AddToOpenScrapPads(std::string_view word) override;
    void ShowSummary(const std::vector<std::string>& lines) override;
    void ShowAnswerMarks(const LetterAlignment& alignment, std::string_view note) override;
    void CloseWindow() override;

    AppState& m_state;
    Prompter& m_prompter;
    Clock& m_clock;
    const bool m_textMode;
    int m_poorDeviceNotices = 0;
    std::function<void(const std::string&)> m_scrapPadSink;

    std::unique_ptr<DialogSound> m_sound;
    SoundSystem* m_system = nullptr;
    StdRandom m_random;
    std::unique_ptr<SoundPlayer> m_player;
    std::unique_ptr<WindowScheduler> m_scheduler;
    std::unique_ptr<AnswerLog> m_answerLog;
    std::unique_ptr<BeeEngine> m_engine;

    std::map<int, TwoStateButton*> m_buttons;
    QPushButton* m_default = nullptr;
    QLabel* m_display = nullptr;
    QLabel* m_summary = nullptr;
    QLabel* m_marks = nullptr;
    QLabel* m_learnName = nullptr;
    QLabel* m_score = nullptr;
    QLabel* m_listSize = nullptr;
    QLabel* m_levelProgress = nullptr;
    QLabel* m_levelName = nullptr;
    AnswerEdit* m_answer = nullptr;
    BeeProgressSlider* m_slider = nullptr;
    TrafficLight* m_light = nullptr;
    QComboBox* m_listSizeBox = nullptr;
    QComboBox* m_minimumBox = nullptr;
    QComboBox* m_maximumBox = nullptr;
    QComboBox* m_categoryBox = nullptr;
    QFont m_displayFont;
    std::string m_answerText;
    int m_scheme = 0;
    bool m_closedByEngine = false;
};

}  // namespace tavimo
