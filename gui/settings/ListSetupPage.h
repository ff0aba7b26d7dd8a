#pragma once

#include "settings/PropertyPage.h"
#include "settings/StartupInfo.h"

class QButtonGroup;
class QLineEdit;

namespace tavimo {

class TextSpinBox;

// "User List Setup": word lengths, list size, start letter, pre-defined start, list type.
class ListSetupPage : public PropertyPage {
    Q_OBJECT
  public:
    ListSetupPage(ListSetup& copy, const ListSetup& stored, QWidget* parent = nullptr);
    bool onKillActive() override;

  protected:
    void onSetActive(bool first) override;

  private:
    ListSetup& m_copy;
    const ListSetup m_stored;
    TextSpinBox* m_min = nullptr;
    TextSpinBox* m_max = nullptr;
    TextSpinBox* m_size = nullptr;
    QLineEdit* m_letter = nullptr;
    QLineEdit* m_start = nullptr;
    QButtonGroup* m_type = nullptr;
};

// Makes `edit` show what is typed in upper case.
void MakeUpperCaseEdit(QLineEdit* edit);

}  // namespace tavimo
