#pragma once

#include <string>

#include "settings/ListPropertyRules.h"
#include "settings/PropertyPage.h"

class QCheckBox;

namespace tavimo {

class TextSpinBox;

// "Promotion  threshold": the scores at which an Automatic bee promotes or demotes, and the
// promotion sounds switch.
class PromotionThresholdPage : public PropertyPage {
    Q_OBJECT
  public:
    PromotionThresholdPage(std::string& promotion, std::string& demotion, bool& sounds,
                           QWidget* parent = nullptr);
    bool onKillActive() override;

  protected:
    void onSetActive(bool first) override;

  private:
    std::string& m_promotionCopy;
    std::string& m_demotionCopy;
    bool& m_soundsCopy;
    PromotionPage m_page;
    TextSpinBox* m_promotion = nullptr;
    TextSpinBox* m_demotion = nullptr;
    QCheckBox* m_sounds = nullptr;
};

}  // namespace tavimo
