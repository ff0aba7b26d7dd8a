/*
 * Turns picks in a tool bar's boxes into calls on the shared application state, and brings the
 * boxes back into line with that state. A pick travels from a box's activated signal to a Choose
 * function, which returns the row the box has to show; that row is selected and a signal tells the
 * rest of the program. Construction puts items into the three number boxes, while the user and
 * category boxes stay empty until fill or their own refill method runs. The resync methods read
 * the state again without touching the items.
 */
#include "app/DialogBar.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>

#include "app/AppState.h"
#include "app/CommandTable.h"
#include "app/ControlIds.h"
#include "app/MainFrameRules.h"
#include "app/NumberBox.h"
#include "app/UiText.h"
#include "settings/UserRules.h"
#include "strings/ShellStrings.h"

namespace tavimo {
namespace {

// Each box is sized to its contents when first shown (Qt's default); a box whose contents change
// after that follows them from then on (followContents). Sized to its contents from the start,
// a box makes its list's popup at once, which the first window does not show.
QComboBox* MakeBox(int id, QWidget* parent) {
    auto* box = new QComboBox(parent);
    box->setObjectName(ctl::Name(id));
    return box;
}

}  // namespace

DialogBar::DialogBar(AppState& state, Prompter& prompter, QWidget* parent)
    : QToolBar(UiText(ids::kDialogBarName), parent), m_state(state), m_prompter(prompter) {
    setObjectName(ctl::Name(ctl::frame::kDialogBar));
    createWidgets();
    connectWidgets();
}

void DialogBar::createWidgets() {
    auto labelled = [&](int labelId, QComboBox* box) {
        auto* label = new QLabel(QStringLiteral(" ") + UiText(labelId) + QStringLiteral(" "), this);
        label->setBuddy(box);
        addWidget(label);
        addWidget(box);
    };
    m_category = MakeBox(ctl::frame::kCategory, this);
    m_category->setMinimumContentsLength(16);
    m_category->setMaxVisibleItems(20);
    m_user = MakeBox(ctl::frame::kUser, this);
    m_user->setMinimumContentsLength(12);
    m_listSize = MakeBox(ctl::frame::kListSize, this);
    m_minimum = MakeBox(ctl::frame::kMinimum, this);
    m_maximum = MakeBox(ctl::frame::kMaximum, this);
    FillNumberBox(m_listSize, kListSizeLimit);
    FillNumberBox(m_minimum, kMinLettersLimit);
    FillNumberBox(m_maximum, kMaxLettersLimit);
    labelled(ids::kBarCategory, m_category);
    labelled(ids::kBarUser, m_user);
    labelled(ids::kBarListSize, m_listSize);
    labelled(ids::kBarMin, m_minimum);
    labelled(ids::kBarMax, m_maximum);
    m_listSetup = new QPushButton(UiText(ids::kBarListSetup), this);
    // The command number as object name is what setCommandEnabled compares with; under another
    // name the button would no longer follow its command.
    m_listSetup->setObjectName(QString::number(cmd::kListProperties));
    m_userSetup = new QPushButton(UiText(ids::kBarUserAndCategory), this);
    m_userSetup->setObjectName(QString::number(cmd::kUserSetup));
    for (auto [button, command] :
         {std::pair{m_listSetup, cmd::kListProperties}, std::pair{m_userSetup, cmd::kUserSetup}}) {
        // A command without a table row or without a prompt leaves its button with no tips, but
        // the button is still added.
        if (const CommandRow* row = FindCommand(command); row != nullptr && row->promptId) {
            button->setToolTip(UiText(row->promptId));
            button->setStatusTip(UiText(row->promptId));
        }
        addWidget(button);
    }
}

void DialogBar::connectWidgets() {
    connect(m_category, &QComboBox::activated, this, [this](int row) {
        // The row shown afterwards is the one ChooseCategory returns, which need not be the row
        // picked. Qt emits activated for user actions and not for setCurrentIndex, so this
        // selection does not run the handler again.
        select(m_category, ChooseCategory(m_state, row));
        emit settingsChanged();
    });
    connect(m_user, &QComboBox::activated, this, [this](int row) {
        const UserChoice choice = ChooseUser(m_state, row, m_prompter);
        // Done even when the user did not change, because the box already shows the picked row and
        // has to go back to whatever row ChooseUser settled on.
        select(m_user, choice.row);
        if (choice.changed) {
            // Comes before the signal, so that receivers of userChanged find the other boxes
            // already showing the new user's values.
            resync();
            emit userChanged();
        }
    });
    connect(m_listSize, &QComboBox::activated, this, [this](int row) {
        select(m_listSize, ChooseListSize(m_state, row));
        emit settingsChanged();
    });
    connect(m_minimum, &QComboBox::activated, this, [this](int row) {
        select(m_minimum, ChooseMinimum(m_state, row));
        emit settingsChanged();
    });
    connect(m_maximum, &QComboBox::activated, this, [this](int row) {
        select(m_maximum, ChooseMaximum(m_state, row));
        emit settingsChanged();
    });
    connect(m_listSetup, &QPushButton::clicked, this,
            [this] { emit commandRequested(cmd::kListProperties); });
    connect(m_userSetup, &QPushButton::clicked, this,
            [this] { emit commandRequested(cmd::kUserSetup); });
}

void DialogBar::setCommandEnabled(int command, bool enabled) {
    for (QPushButton* button : {m_listSetup, m_userSetup}) {
        if (button->objectName() == QString::number(command)) {
            button->setEnabled(enabled);
        }
    }
}

void DialogBar::select(QComboBox* box, int row) {
    const QSignalBlocker block(box);
    // A row outside the list clears the selection: with three items, rows 0 to 2 are selected,
    // while 3 or -1 leaves the box with no current item.
    box->setCurrentIndex(row >= 0 && row < box->count() ? row : -1);
}

void DialogBar::showEvent(QShowEvent* event) {
    // Set at the first show and not reset when the bar is hidden, so later refills keep sizing the
    // boxes to their contents.
    m_shown = true;
    QToolBar::showEvent(event);
}

void DialogBar::followContents(QComboBox* box) {
    if (m_shown) {
        box->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    }
}

void DialogBar::refillUsers() {
    followContents(m_user);
    const StartupInfo* info = m_state.GetStartupInfo();
    // Clearing and adding items moves the current index, which would otherwise send change signals
    // halfway through the refill. The blocker inside select restores the state it found, so the
    // box stays blocked until this method returns.
    const QSignalBlocker block(m_user);
    m_user->clear();
    if (info != nullptr) {
        for (const std::string& name : UserNames(*info)) {
            m_user->addItem(FromCore(name));
        }
    }
    // The current user's number serves directly as a row, so the names have to be added in the
    // order of those numbers. Without startup info the box is empty and nothing is selected.
    select(m_user, m_state.GetCurrentUser());
}

void DialogBar::refillCategories() {
    followContents(m_category);
    const StartupInfo* info = m_state.GetStartupInfo();
    const QSignalBlocker block(m_category);
    m_category->clear();
    if (info != nullptr) {
        for (const std::string& name : CategoryNames(*info)) {
            m_category->addItem(FromCore(name));
        }
    }
    select(m_category, FillDialogBar(m_state).category);
}

void DialogBar::fill() {
    refillUsers();
    refillCategories();
    // The category is left out here because refillCategories has just selected it.
    const DialogBarSelection sel = FillDialogBar(m_state);
    select(m_listSize, sel.listSize);
    select(m_minimum, sel.minimum);
    select(m_maximum, sel.maximum);
}

void DialogBar::resync() {
    // The user box is not touched, so a caller that changed the current user by another way has to
    // select it through refillUsers.
    const DialogBarSelection sel = ResyncDialogBar(m_state);
    select(m_category, sel.category);
    select(m_listSize, sel.listSize);
    select(m_minimum, sel.minimum);
    select(m_maximum, sel.maximum);
}

void DialogBar::resyncLists() {
    // Leaves the category box as it is, unlike resync.
    const DialogBarSelection sel = ResyncDialogBar(m_state);
    select(m_listSize, sel.listSize);
    select(m_minimum, sel.minimum);
    select(m_maximum, sel.maximum);
}

}  // namespace tavimo
