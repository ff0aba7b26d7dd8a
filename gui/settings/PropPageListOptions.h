#pragma once

#include "settings/CPropertyPage.h"
#include "settings/StartupInfo.h"

class QButtonGroup;

namespace tavimo {

// "User List Options": mode, repeat option, level and language.
class PropPageListOptions : public CPropertyPage {
    Q_OBJECT
  public:
    PropPageListOptions(ListOptions& copy, QWidget* parent = nullptr);
    bool onKillActive() override;

  protected:
    void onSetActive(bool first) override;

  private:
    ListOptions& m_copy;
    QButtonGroup* m_groups[4] = {};
};

}  // namespace tavimo
