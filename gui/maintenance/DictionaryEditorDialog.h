#pragma once

#include <QDialog>
#include <memory>

#include "maintenance/DictEditorView.h"
#include "platform/Prompter.h"
#include "platform/Random.h"

class QButtonGroup;
class QComboBox;
class QLabel;
class QLineEdit;
class QListView;
class QPushButton;

namespace tavimo {

class AppState;
class TwoStateButton;
class DialogSound;
class DictEditor;
class EditorWordListModel;
class WindowScheduler;
class SoundSystem;
class WaveInput;
class WaveOutput;

// What the main frame (or a test) hands the editor.
struct DictionaryEditorOptions {
    // Poor-quality sound device notices shown so far in this run of the program.
    int poorDeviceNotices = 0;
    // The sound devices, the output to play through and the input to record from; the Qt sound
    // system when null.
    SoundSystem* soundSystem = nullptr;
    WaveOutput* waveOutput = nullptr;
    WaveInput* waveInput = nullptr;
};

// "Dictionary Editor" (dialog 128): looks up, adds, amends and erases single words, moves them
// between categories, shows any user's status for a word and records, plays and links the
// word's sound. The rules are core's DictEditor; this class draws what it shows and hands it the
// window's clicks. Object names are the control ids.
class DictionaryEditorDialog : public QDialog, private DictEditorView {
    Q_OBJECT
  public:
    DictionaryEditorDialog(AppState& state, Prompter& prompter,
                           const DictionaryEditorOptions& options = {}, QWidget* parent = nullptr);
    ~DictionaryEditorDialog() override;

    // The notice count after the dialog, for the main frame to take back.
    int poorDeviceNotices() const;
    DictEditor& editor() { return *m_editor; }
    EditorWordListModel* wordModel() const { return m_model; }
    QListView* wordList() const { return m_list; }
    // True once the deferred start-up has run.
    bool started() const { return m_started; }

    void done(int result) override;

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    void createWidgets();
    void connectWidgets();
    void loadFromRecord();
    void deferredStart();
    void chooseSoundFile();
    EditorRadios radios() const;
    std::string wordBox() const;
    std::string wavePath() const;
    // Runs `action` unless a recording runs.
    void whenIdle(const std::function<void()>& action);

    // DictEditorView.
    void SetWordBox(std::string_view text) override;
    void FocusWordBox() override;
    void ShowMessageLine(std::string_view text) override;
    void ShowCategoryNames(const std::vector<std::string>& names) override;
    void ShowCategory(int category) override;
    void ShowUserNames(const std::vector<std::string>& names, int selected) override;
    void ShowLanguage(unsigned language) override;
    void ShowSoundOn(unsigned soundOn) override;
    void ShowMarker(std::string_view text) override;
    void ShowStatusLine(std::string_view text) override;
    void ShowSoundStatus(std::string_view text) override;
    void SetWordList(std::vector<std::string> words) override;
    void SetWavePath(std::string_view path) override;
    void ShowRecordButton(int state) override;
    void Beep() override;
    void CloseWindow() override;

    AppState& m_state;
    Prompter& m_prompter;
    int m_poorDeviceNotices = 0;
    std::unique_ptr<DialogSound> m_dialogSound;
    std::unique_ptr<WindowScheduler> m_soundWait;
    SoundSystem* m_system = nullptr;
    StdRandom m_random;
    std::unique_ptr<DictEditor> m_editor;
    bool m_startPosted = false;
    bool m_started = false;
    bool m_filling = false;

    QLineEdit* m_word = nullptr;
    QLabel* m_message = nullptr;
    QComboBox* m_category = nullptr;
    QComboBox* m_user = nullptr;
    QLabel* m_status = nullptr;
    QLabel* m_soundStatus = nullptr;
    QLabel* m_marker = nullptr;
    QLineEdit* m_wave = nullptr;
    QListView* m_list = nullptr;
    EditorWordListModel* m_model = nullptr;
    QButtonGroup* m_language = nullptr;
    QButtonGroup* m_sound = nullptr;
    TwoStateButton* m_record = nullptr;
};

}  // namespace tavimo
