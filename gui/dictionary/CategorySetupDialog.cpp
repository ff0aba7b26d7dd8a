/*
 * Lets the user pick a source and a destination category and start one of five operations on them.
 * The constructor builds the widgets, connects them and fills both boxes from the startup record.
 * A button click goes through run(), which hands the remembered rows and the typed text to a core
 * operation, then reloads the boxes. The row numbers in m_fromIndex and m_toIndex are shared by
 * all these steps and must match the order of CategoryNames.
 */
#include "dictionary/CategorySetupDialog.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/AppState.h"
#include "app/ControlIds.h"
#include "app/HelpWindow.h"
#include "app/UiText.h"
#include "dictionary/Categories.h"
#include "settings/UserRules.h"
#include "strings/CategoryStrings.h"
#include "strings/MaintenanceStrings.h"

namespace tavimo {
namespace {}  // namespace

// The order matters: connectWidgets() finds the buttons by the names createWidgets() gave them,
// and loadFromRecord() needs the boxes to exist. `state` and `prompter` are kept as references and
// must outlive the dialog.
CategorySetupDialog::CategorySetupDialog(AppState& state, Prompter& prompter, QWidget* parent)
    : QDialog(parent), m_state(state), m_prompter(prompter) {
    setObjectName(ctl::Name(ctl::category_setup::kDialog));
    setWindowTitle(UiText(ids::kCategorySetupTitle));
    setProperty("helpTopic", QStringLiteral("categorysetup"));
    createWidgets();
    connectWidgets();
    loadFromRecord();
}

void CategorySetupDialog::createWidgets() {
    m_from = new QComboBox(this);
    m_from->setObjectName(ctl::Name(ctl::category_setup::kFrom));
    m_from->setEditable(true);
    // Without this, Enter would add the typed text as a new row, and rows would no longer
    // correspond to the record's categories.
    m_from->setInsertPolicy(QComboBox::NoInsert);
    m_from->lineEdit()->setMaxLength(static_cast<int>(kCategoryNameMax) + 8);
    m_from->setMaxVisibleItems(16);
    m_to = new QComboBox(this);
    m_to->setObjectName(ctl::Name(ctl::category_setup::kTo));
    m_to->setMaxVisibleItems(16);

    auto* grid = new QGridLayout;
    grid->addWidget(new QLabel(UiText(ids::kSetupEditHint), this), 0, 1);
    auto* fromLabel = new QLabel(UiText(ids::kSetupFromLabel), this);
    fromLabel->setBuddy(m_from);
    grid->addWidget(fromLabel, 1, 0);
    grid->addWidget(m_from, 1, 1);
    grid->addWidget(new QLabel(UiText(ids::kSetupDestination), this), 2, 1);
    auto* toLabel = new QLabel(UiText(ids::kSetupToLabel), this);
    toLabel->setBuddy(m_to);
    grid->addWidget(toLabel, 3, 0);
    grid->addWidget(m_to, 3, 1);
    grid->setColumnStretch(1, 1);

    auto* buttons = new QHBoxLayout;
    for (const auto& [id, text] : {std::pair{ctl::category_setup::kNew, ids::kSetupNew},
                                   std::pair{ctl::category_setup::kRename, ids::kSetupRename},
                                   std::pair{ctl::category_setup::kCombine, ids::kSetupCombine},
                                   std::pair{ctl::category_setup::kMove, ids::kSetupMove},
                                   std::pair{ctl::category_setup::kDelete, ids::kSetupDelete}}) {
        auto* b = new QPushButton(UiText(text), this);
        b->setObjectName(ctl::Name(id));
        // Buttons in a dialog are auto-default unless told otherwise, and Enter in the From box
        // could then start an operation.
        b->setAutoDefault(false);
        buttons->addWidget(b);
    }
    auto* box = new QDialogButtonBox(QDialogButtonBox::Ok, this);
    auto* help = box->addButton(UiText(ids::kSetupHelp), QDialogButtonBox::HelpRole);
    help->setObjectName(ctl::Name(ctl::category_setup::kHelp));
    connect(box, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(help, &QPushButton::clicked, this, [this] { ShowHelpFor(this); });

    auto* important = new QLabel(UiText(ids::kSetupImportantHint), this);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(important);
    layout->addLayout(grid);
    layout->addLayout(buttons);
    layout->addWidget(box);
}

void CategorySetupDialog::connectWidgets() {
    // `activated` reports the user's choice, not setCurrentIndex() calls. Typing a new name does
    // not emit it, so m_fromIndex still points at the category being edited while the box shows
    // different text.
    connect(m_from, &QComboBox::activated, this, [this](int row) { m_fromIndex = row; });
    connect(m_to, &QComboBox::activated, this, [this](int row) { m_toIndex = row; });
    for (int id :
         {ctl::category_setup::kNew, ctl::category_setup::kRename, ctl::category_setup::kCombine,
          ctl::category_setup::kMove, ctl::category_setup::kDelete}) {
        connect(findChild<QPushButton*>(ctl::Name(id)), &QPushButton::clicked, this,
                [this, id] { run(id); });
    }
}

// Resets both selections to the starting row and rebuilds the lists. Without a startup record the
// boxes stay empty, though the two index fields still hold the starting row.
void CategorySetupDialog::loadFromRecord() {
    const int start = CategorySetupStart(m_state);
    m_fromIndex = start;
    m_toIndex = start;
    const StartupInfo* info = m_state.GetStartupInfo();
    // The blockers last until the method returns, so clearing, filling and selecting send no
    // signals from the boxes.
    const QSignalBlocker blockFrom(m_from);
    const QSignalBlocker blockTo(m_to);
    m_from->clear();
    m_to->clear();
    if (info != nullptr) {
        for (const std::string& name : CategoryNames(*info)) {
            m_from->addItem(FromCore(name));
            m_to->addItem(FromCore(name));
        }
    }
    m_from->setCurrentIndex(m_fromIndex);
    m_to->setCurrentIndex(m_toIndex);
}

void CategorySetupDialog::run(int button) {
    // The text is read first because the reload below replaces whatever was typed.
    const std::string text = ToCore(m_from->currentText());
    switch (button) {
        case ctl::category_setup::kNew:
            NewCategory(m_state, m_prompter, m_fromIndex, text);
            break;
        case ctl::category_setup::kRename:
            RenameCategory(m_state, m_prompter, m_fromIndex, text);
            break;
        case ctl::category_setup::kMove:
            MoveCategory(m_state, m_prompter, m_fromIndex, m_toIndex, text);
            break;
        case ctl::category_setup::kCombine:
            CombineCategories(m_state, m_prompter, m_fromIndex, m_toIndex, text);
            break;
        case ctl::category_setup::kDelete:
            DeleteCategory(m_state, m_prompter, m_fromIndex, text);
            break;
        default:
            return;
    }
    // loadFromRecord() overwrites both indexes with the starting row, so they are saved first and
    // put back after it. With From at row 3 and To at row 5, both boxes briefly go to the starting
    // row and then return to 3 and 5, showing the names the record now holds there.
    const int from = m_fromIndex;
    const int to = m_toIndex;
    loadFromRecord();
    m_fromIndex = from;
    m_toIndex = to;
    m_from->setCurrentIndex(from);
    m_to->setCurrentIndex(to);
}

}  // namespace tavimo
