#pragma once

#include <string>

#include "settings/CPropertyPage.h"
#include "settings/ListPropertyRules.h"

class QCheckBox;

namespace tavimo {

class CSpinEdit;

// "Promotion  threshold": the scores at which an Automatic bee promotes or demotes, and the
// promotion sounds switch.
class cpropertypromotion : public CPropertyPage {
    Q_OBJECT
  public:
    cpropertypromotion(std::string& promotion, std::string& demotion, bool& sounds,
                       QWidget* parent = nullptr);
    bool onKillActive() override;

  protected:
    void onSetActive(bool first) override;

  private:
    std::string& m_promotionCopy;
    std::string& m_demotionCopy;
    bool& m_soundsCopy;
    PromotionPage m_page;
    CSpinEdit* m_promotion = nullptr;
    CSpinEdit* m_demotion = nullptr;
    QCheckBox* m_sounds = nullptr;
};

}  // namespace tavimo
