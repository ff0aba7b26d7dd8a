#pragma once

#include "settings/PropertyPage.h"
#include "settings/StartupInfo.h"

class QButtonGroup;

namespace tavimo {

// "User List Options": mode, repeat option, level and language.
class ListOptionsPage : public PropertyPage {
    Q_OBJECT
  public:
    ListOptionsPage(ListOptions& copy, QWidget* parent = nullptr);
    bool onKillActive() override;

  protected:
    void onSetActive(bool first) override;

  private:
    ListOptions& m_copy;
    QButtonGroup* m_groups[4] = {};
};

}  // namespace tavimo
