#pragma once

#include <QDialog>
#include <functional>
#include <optional>
#include <string>

class QLineEdit;

namespace tavimo {

// "Input Dictionary Category": asks for the name of a new category. Its result is the text
// typed, or "Free" when that is empty or longer than 24 characters.
class CategoryNameDialog : public QDialog {
    Q_OBJECT
  public:
    explicit CategoryNameDialog(QWidget* parent = nullptr);

    // The result as code page 1252 text.
    std::string result() const;

    // Shows the dialog modally over `parent`: nothing for Cancel, else the result.
    static std::function<std::optional<std::string>()> Asker(QWidget* parent);

  private:
    QLineEdit* m_edit = nullptr;
};

}  // namespace tavimo
