#pragma once

#include "settings/CPropertyPage.h"
#include "settings/StartupInfo.h"

class QButtonGroup;
class QLineEdit;

namespace tavimo {

class CSpinEdit;

// "User List Setup": word lengths, list size, start letter, pre-defined start, list type.
class PropPageListSetup : public CPropertyPage {
    Q_OBJECT
  public:
    PropPageListSetup(ListSetup& copy, const ListSetup& stored, QWidget* parent = nullptr);
    bool onKillActive() override;

  protected:
    void onSetActive(bool first) override;

  private:
    ListSetup& m_copy;
    const ListSetup m_stored;
    CSpinEdit* m_min = nullptr;
    CSpinEdit* m_max = nullptr;
    CSpinEdit* m_size = nullptr;
    QLineEdit* m_letter = nullptr;
    QLineEdit* m_start = nullptr;
    QButtonGroup* m_type = nullptr;
};

// Makes `edit` show what is typed in upper case.
void MakeUpperCaseEdit(QLineEdit* edit);

}  // namespace tavimo
