#pragma once

#include "settings/LearnerSettings.h"
#include "settings/PropertyPage.h"
#include "settings/StartupInfo.h"

class QButtonGroup;
class QCheckBox;

namespace tavimo {

class TextSpinBox;

// "Learn Setup": the learn mode and its timings, and how the learner hears the words (speech
// for words without a recording, dictation), which live in the learner's own settings file.
class LearnSetupPage : public PropertyPage {
    Q_OBJECT
  public:
    LearnSetupPage(LearnSettings& copy, const LearnSettings& stored, LearnerOptions& options,
                   QWidget* parent = nullptr);
    bool onKillActive() override;

  protected:
    void onSetActive(bool first) override;

  private:
    LearnSettings& m_copy;
    const LearnSettings m_stored;
    TextSpinBox* m_numbers[5] = {};
    QButtonGroup* m_mode = nullptr;
    LearnerOptions& m_options;
    QCheckBox* m_speakMissing = nullptr;
    QCheckBox* m_dictation = nullptr;
};

}  // namespace tavimo
