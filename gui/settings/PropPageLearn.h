/*
 * Page whose edits go through a reference, so the LearnSettings object passed as `copy` must
 * outlive the page.
 */
#pragma once

#include "settings/CPropertyPage.h"
#include "settings/StartupInfo.h"

class QButtonGroup;

namespace tavimo {

class CSpinEdit;

// "Learn Setup": the learn mode and its timings.
class PropPageLearn : public CPropertyPage {
    Q_OBJECT
  public:
    PropPageLearn(LearnSettings& copy, const LearnSettings& stored, QWidget* parent = nullptr);
    bool onKillActive() override;

  protected:
    void onSetActive(bool first) override;

  private:
    LearnSettings& m_copy;
    // Held by value, so later changes to the caller's object do not reach it.
    const LearnSettings m_stored;
    CSpinEdit* m_numbers[5] = {};
    QButtonGroup* m_mode = nullptr;
};

}  // namespace tavimo
