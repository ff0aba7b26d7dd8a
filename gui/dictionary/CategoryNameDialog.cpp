/*
 * Builds a one-field modal prompt and turns what was typed into a category name;
 * CategoryNameFromInput makes the final decision on the text, after its conversion by ToCore.
 */
#include "dictionary/CategoryNameDialog.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include "app/ControlIds.h"
#include "app/UiText.h"
#include "settings/UserRules.h"
#include "strings/CategoryStrings.h"

namespace tavimo {

CategoryNameDialog::CategoryNameDialog(QWidget* parent) : QDialog(parent) {
    setObjectName(ctl::Name(ctl::input_category::kDialog));
    setWindowTitle(UiText(ids::kInputCategoryTitle));
    setProperty("helpTopic", QStringLiteral("usersetup"));
    auto* layout = new QVBoxLayout(this);
    auto* label = new QLabel(UiText(ids::kInputCategoryPrompt), this);
    m_edit = new QLineEdit(this);
    m_edit->setObjectName(ctl::Name(ctl::input_category::kName));
    m_edit->setMaxLength(kMaxCategoryNameLength);
    label->setBuddy(m_edit);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    layout->addWidget(label);
    layout->addWidget(m_edit);
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

std::string CategoryNameDialog::result() const {
    return CategoryNameFromInput(ToCore(m_edit->text()));
}

// The returned function keeps only the `parent` pointer, so the parent must outlive it. Each call
// builds a new dialog with an empty field. Cancel gives nullopt, whereas OK on an empty field
// still gives a name, so callers must test the optional and not the string.
std::function<std::optional<std::string>()> CategoryNameDialog::Asker(QWidget* parent) {
    return [parent]() -> std::optional<std::string> {
        CategoryNameDialog dialog(parent);
        if (dialog.exec() != QDialog::Accepted) {
            return std::nullopt;
        }
        return dialog.result();
    };
}

}  // namespace tavimo
