/*
 * Edits the word length limits, list size, start letter, predefined start and list type. The first
 * activation loads the widgets from m_copy. While the user edits or steps the minimum or maximum,
 * rule functions weigh each box against the other. On leaving, LeaveListSetupPage gets all entries
 * with m_copy and m_stored, and its result is shown again. The numbers travel as text and are
 * parsed only where a rule needs them.
 */
#include "settings/ListSetupPage.h"

#include <QButtonGroup>
#include <QFormLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>

#include "app/ControlIds.h"
#include "app/UiText.h"
#include "settings/ListPropertyRules.h"
#include "settings/TextSpinBox.h"
#include "strings/ShellStrings.h"
#include "text/FixedText.h"

namespace tavimo {
namespace {

int NumberIn(const TextSpinBox* box) {
    return TextToNumber(box->value().toStdString());
}

}  // namespace

// textEdited fires for typing but not for setText, so rewriting the text inside the handler does
// not call it again. setText moves the cursor to the end, hence the saved position: typing b
// between A and C gives AbC with the cursor at 2, setText with ABC moves it to 3, and it is put
// back to 2. The edit is also the connection's context, so the handler goes away with it.
void MakeUpperCaseEdit(QLineEdit* edit) {
    QObject::connect(edit, &QLineEdit::textEdited, edit, [edit](const QString& text) {
        const QString upper = text.toUpper();
        if (upper != text) {
            const int cursor = edit->cursorPosition();
            edit->setText(upper);
            edit->setCursorPosition(cursor);
        }
    });
}

ListSetupPage::ListSetupPage(ListSetup& copy, const ListSetup& stored, QWidget* parent)
    : PropertyPage(UiText(ids::kListSetupPageTitle), QStringLiteral("listsetup"), parent),
      m_copy(copy),
      m_stored(stored) {
    setObjectName(ctl::Name(ctl::list_setup::kListPage));
    auto* layout = new QVBoxLayout(this);
    auto* form = new QFormLayout;
    m_min = new TextSpinBox(kMinLettersRule.lo, kMinLettersRule.hi, kMinLettersMaxChars, this);
    m_min->setObjectName(ctl::Name(ctl::list_setup::kMinimum));
    m_max = new TextSpinBox(kMaxLettersRule.lo, kMaxLettersRule.hi, kMaxLettersMaxChars, this);
    m_max->setObjectName(ctl::Name(ctl::list_setup::kMaximum));
    m_size = new TextSpinBox(kListSizeRule.lo, kListSizeRule.hi, 14, this);
    m_size->setObjectName(ctl::Name(ctl::list_setup::kSize));
    m_letter = new QLineEdit(this);
    m_letter->setObjectName(ctl::Name(ctl::list_setup::kStartLetter));
    m_letter->setMaxLength(14);
    m_start = new QLineEdit(this);
    m_start->setObjectName(ctl::Name(ctl::list_setup::kPredefinedStart));
    m_start->setMaxLength(14);
    MakeUpperCaseEdit(m_letter);
    MakeUpperCaseEdit(m_start);
    form->addRow(UiText(ids::kMinimumLetters), m_min);
    form->addRow(UiText(ids::kMaximumLetters), m_max);
    form->addRow(UiText(ids::kListSizeLabel), m_size);
    form->addRow(UiText(ids::kStartLetterLabel), m_letter);
    form->addRow(UiText(ids::kPredefinedLabel), m_start);
    layout->addLayout(form);

    auto* group = new QGroupBox(UiText(ids::kListTypeGroup), this);
    auto* groupLayout = new QVBoxLayout(group);
    m_type = new QButtonGroup(this);
    const std::pair<int, int> buttons[] = {{ctl::list_setup::kFailuresOnly, ids::kTypeFailures},
                                           {ctl::list_setup::kPredefined, ids::kTypePredefined},
                                           {ctl::list_setup::kOneLetter, ids::kTypeOneLetter},
                                           {ctl::list_setup::kRandom, ids::kTypeRandom}};
    int row = 0;
    for (const auto& [id, text] : buttons) {
        auto* radio = new QRadioButton(UiText(text), group);
        radio->setObjectName(ctl::Name(id));
        // Rows count from 0 in table order, so failures only is 0 and random is 3, the numbering
        // view.listType is matched against.
        m_type->addButton(radio, row++);
        groupLayout->addWidget(radio);
    }
    layout->addWidget(group);
    layout->addStretch(1);

    // Only the box being edited is corrected; the other one just serves as input to the rule. An
    // empty result leaves the typed text untouched.
    connect(m_min, &TextSpinBox::edited, this, [this] {
        if (auto fix = MinimumTypingCorrection(m_min->value().toStdString(),
                                               m_max->value().toStdString())) {
            m_min->setValue(QString::fromStdString(*fix));
        }
    });
    connect(m_max, &TextSpinBox::edited, this, [this] {
        if (auto fix = MaximumTypingCorrection(m_min->value().toStdString(),
                                               m_max->value().toStdString())) {
            m_max->setValue(QString::fromStdString(*fix));
        }
    });
    // Each filter looks up the opposite box when it is called instead of capturing a number, so a
    // limit the user has just changed counts for the next step.
    m_min->setStepFilter(
        [this](int step, int value) { return MinimumSpinAllows(step, value, NumberIn(m_max)); });
    m_max->setStepFilter(
        [this](int step, int value) { return MaximumSpinAllows(step, value, NumberIn(m_min)); });
}

void ListSetupPage::onSetActive(bool first) {
    if (!first) {
        return;
    }
    const ListSetupView view = LoadListSetupPage(m_copy);
    m_min->setValue(FromCore(view.minimum));
    m_max->setValue(FromCore(view.maximum));
    m_size->setValue(FromCore(view.size));
    m_letter->setText(FromCore(view.startLetter));
    m_start->setText(FromCore(view.predefined));
    if (QAbstractButton* b = m_type->button(view.listType)) {
        b->setChecked(true);
    }
}

bool ListSetupPage::onKillActive() {
    ListSetupView entered;
    entered.minimum = ToCore(m_min->value());
    entered.maximum = ToCore(m_max->value());
    entered.size = ToCore(m_size->value());
    entered.startLetter = ToCore(m_letter->text());
    entered.predefined = ToCore(m_start->text());
    entered.listType = m_type->checkedId();
    // The result may differ from what was entered, so every widget is refreshed from it. This is
    // the only chance to do so, since onSetActive does not reload on later visits.
    const ListSetupView shown = LeaveListSetupPage(entered, m_copy, m_stored);
    m_min->setValue(FromCore(shown.minimum));
    m_max->setValue(FromCore(shown.maximum));
    m_size->setValue(FromCore(shown.size));
    m_letter->setText(FromCore(shown.startLetter));
    m_start->setText(FromCore(shown.predefined));
    if (QAbstractButton* b = m_type->button(shown.listType)) {
        b->setChecked(true);
    }
    return true;
}

}  // namespace tavimo
