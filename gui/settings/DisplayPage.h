#pragma once

#include "settings/PropertyPage.h"
#include "settings/StartupInfo.h"

class QButtonGroup;
class QCheckBox;

namespace tavimo {

class TextSpinBox;

// "Display": the bee's timings, the letter case and blanking a word that has a recording.
class DisplayPage : public PropertyPage {
    Q_OBJECT
  public:
    DisplayPage(DisplaySettings& copy, const DisplaySettings& stored, QWidget* parent = nullptr);
    bool onKillActive() override;

  protected:
    void onSetActive(bool first) override;

  private:
    DisplaySettings& m_copy;
    const DisplaySettings m_stored;
    TextSpinBox* m_numbers[4] = {};
    QButtonGroup* m_case = nullptr;
    QCheckBox* m_blank = nullptr;
};

}  // namespace tavimo
