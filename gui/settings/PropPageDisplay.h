#pragma once

#include "settings/CPropertyPage.h"
#include "settings/StartupInfo.h"

class QButtonGroup;
class QCheckBox;

namespace tavimo {

class CSpinEdit;

// "Display": the bee's timings, the letter case and blanking a word that has a recording.
class PropPageDisplay : public CPropertyPage {
    Q_OBJECT
  public:
    PropPageDisplay(DisplaySettings& copy, const DisplaySettings& stored,
                    QWidget* parent = nullptr);
    bool onKillActive() override;

  protected:
    void onSetActive(bool first) override;

  private:
    DisplaySettings& m_copy;
    const DisplaySettings m_stored;
    CSpinEdit* m_numbers[4] = {};
    QButtonGroup* m_case = nullptr;
    QCheckBox* m_blank = nullptr;
};

}  // namespace tavimo
