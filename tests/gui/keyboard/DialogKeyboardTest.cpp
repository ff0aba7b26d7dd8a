// The dictionary's headers use the name `slots`, which Qt makes a macro: they come first.
#include "gui/EveryDialog.h"

#include <QAbstractItemView>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QButtonGroup>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTextBrowser>
#include <QWizard>
#include <QtTest>
#include <algorithm>
#include <fstream>
#include <map>

#include "app/AboutDialog.h"
#include "app/AccessibleNaming.h"
#include "app/AccessibleState.h"
#include "app/ControlIds.h"
#include "app/HelpWindow.h"
#include "app/WelcomeDialog.h"
#include "bee/BeeDialog.h"
#include "browse/BrowseDialog.h"
#include "core/sound/FakeSound.h"
#include "dictionary/CategoryNameDialog.h"
#include "dictionary/CategorySetupDialog.h"
#include "dictionary/StatusResetDialog.h"
#include "maintenance/BulkTransferDialog.h"
#include "maintenance/DictionaryEditorDialog.h"
#include "maintenance/TwoStateButton.h"
#include "records/GenerateHistoryDialog.h"
#include "settings/ListSetupSheet.h"
#include "settings/NewUserWizard.h"
#include "settings/StartupInfoFile.h"
#include "settings/UserSetupSheet.h"
#include "sound/PlaybackDeviceDialog.h"
#include "sound/RecordSetupDialog.h"
#include "support/LearnerInstallation.h"
#include "support/ScriptedPrompter.h"
#include "transfer/DownloadDialog.h"
#include "transfer/ImportDictionaryWizard.h"

using namespace tavimo;

namespace {

// Whether `w` is a control a user works: it must take the keyboard focus by Tab.
bool IsControl(const QWidget* w) {
    // A null parent is fine here, since qobject_cast of null gives null and the tests below then
    // fail.
    const QWidget* parent = w->parentWidget();
    // Parts of a control (a spin box's or a combo box's line edit, a view's scroll bars, a tab
    // bar's scroll buttons) follow the control they belong to.
    if (qobject_cast<const QAbstractSpinBox*>(parent) || qobject_cast<const QComboBox*>(parent) ||
        qobject_cast<const QTabBar*>(parent) || qobject_cast<const QScrollBar*>(w)) {
        // Scroll bars must be ruled out here because QScrollBar derives from QAbstractSlider and
        // would otherwise pass the class test at the end.
        return false;
    }
    // An indicator (the bee's progress slider) takes no input at all.
    if (w->focusPolicy() == Qt::NoFocus && w->testAttribute(Qt::WA_TransparentForMouseEvents)) {
        // Both conditions are needed. A slider that refuses focus but still takes the mouse stays
        // a control, and is reported as unreachable.
        return false;
    }
    return qobject_cast<const QAbstractButton*>(w) || qobject_cast<const QLineEdit*>(w) ||
           qobject_cast<const QComboBox*>(w) || qobject_cast<const QAbstractSpinBox*>(w) ||
           qobject_cast<const QAbstractItemView*>(w) || qobject_cast<const QAbstractSlider*>(w) ||
           qobject_cast<const QPlainTextEdit*>(w);
}

// A radio button of an exclusive set is reached with the arrow keys once Tab has reached the
// set (Qt lets only the checked one take the focus by Tab).
bool ReachedThroughItsSet(const QWidget* w) {
    // The set is the radio button's exclusive QButtonGroup if it has one, otherwise the radio
    // buttons directly under the same parent. The answer is true when another member can take the
    // focus by Tab, because the arrow keys lead on from there.
    const auto* radio = qobject_cast<const QRadioButton*>(w);
    if (radio == nullptr) {
        return false;
    }
    QList<QAbstractButton*> set;
    if (radio->group() != nullptr && radio->group()->exclusive()) {
        set = radio->group()->buttons();
    } else if (radio->autoExclusive() && radio->parentWidget() != nullptr) {
        for (QRadioButton* r :
             radio->parentWidget()->findChildren<QRadioButton*>(Qt::FindDirectChildrenOnly)) {
            set << r;
        }
    }
    for (const QAbstractButton* b : set) {
        // isVisible() is false for everything in a dialog that is not on screen, so the dialog
        // must be shown before this is asked. A radio button alone in its set finds no other
        // member and gives false.
        if (b != w && b->isVisible() && b->isEnabled() && (b->focusPolicy() & Qt::TabFocus)) {
            return true;
        }
    }
    return false;
}

// Names a widget for the problem list by class, caption and object name, for example: QPushButton
// "&OK" (okButton). Widgets other than buttons and labels get an empty caption.
QString Describe(const QWidget* w) {
    QString text;
    if (auto* b = qobject_cast<const QAbstractButton*>(w)) {
        text = b->text();
    } else if (auto* l = qobject_cast<const QLabel*>(w)) {
        text = l->text();
    }
    // The three texts go into one arg() call, which fills all places in one pass. With chained
    // calls a caption that itself holds "%3" would be filled in too.
    return QStringLiteral("%1 \"%2\" (%3)")
        .arg(QString::fromLatin1(w->metaObject()->className()), text, w->objectName());
}

// Whether Tab stops on `w` in `dialog`'s shown page (each radio button of a set counts: Tab
// stops on the set's checked one, and the set stands where its buttons stand).
bool IsTabStop(const QWidget* w, const QDialog& dialog) {
    return IsControl(w) && w->isVisibleTo(&dialog) && w->isEnabled() &&
           (w->focusPolicy() & Qt::TabFocus);
}

bool HoldsTabStops(const QWidget* w, const QDialog& dialog) {
    const QList<QWidget*> inside = w->findChildren<QWidget*>();
    return std::any_of(inside.cbegin(), inside.cend(),
                       [&](const QWidget* c) { return IsTabStop(c, dialog); });
}

void ReadingOrder(const QWidget* container, const QDialog& dialog, std::vector<QWidget*>& out);

// What a layout or a window part lays out side by side or one below the other: a control, a
// nested layout, or a widget holding controls (a group box, a page), each read whole.
struct ReadUnit {
    QWidget* widget = nullptr;
    const QLayout* layout = nullptr;
    QRect rect;
};

// Reads `units` top to bottom, and those side by side (the middle of one within the height of
// the row's first) left to right.
void ReadUnits(std::vector<ReadUnit> units, const QDialog& dialog, std::vector<QWidget*>& out);

void ReadLayout(const QLayout* layout, const QDialog& dialog, std::vector<QWidget*>& out) {
    const QWidget* owner = layout->parentWidget();
    std::vector<ReadUnit> units;
    for (int i = 0; i < layout->count(); ++i) {
        QLayoutItem* item = layout->itemAt(i);
        const QRect rect(owner->mapTo(&dialog, item->geometry().topLeft()),
                         item->geometry().size());
        if (const QLayout* nested = item->layout()) {
            units.push_back({nullptr, nested, rect});
        } else if (QWidget* w = item->widget();
                   w != nullptr && w->isVisibleTo(&dialog) &&
                   (IsTabStop(w, dialog) || (!IsControl(w) && HoldsTabStops(w, dialog)))) {
            units.push_back({w, nullptr, rect});
        }
    }
    ReadUnits(std::move(units), dialog, out);
}

void ReadUnits(std::vector<ReadUnit> units, const QDialog& dialog, std::vector<QWidget*>& out) {
    std::stable_sort(units.begin(), units.end(), [](const ReadUnit& a, const ReadUnit& b) {
        return a.rect.top() < b.rect.top();
    });
    for (std::size_t row = 0; row < units.size();) {
        std::size_t end = row + 1;
        while (end < units.size() && units[end].rect.center().y() <= units[row].rect.bottom()) {
            ++end;
        }
        std::stable_sort(
            units.begin() + row, units.begin() + end,
            [](const ReadUnit& a, const ReadUnit& b) { return a.rect.left() < b.rect.left(); });
        for (std::size_t i = row; i < end; ++i) {
            if (units[i].layout != nullptr) {
                ReadLayout(units[i].layout, dialog, out);
            } else if (IsTabStop(units[i].widget, dialog)) {
                out.push_back(units[i].widget);
            } else {
                ReadingOrder(units[i].widget, dialog, out);
            }
        }
        row = end;
    }
}

// The Tab stops inside `container` in reading order, by its layout where it has one.
void ReadingOrder(const QWidget* container, const QDialog& dialog, std::vector<QWidget*>& out) {
    if (container->layout() != nullptr) {
        ReadLayout(container->layout(), dialog, out);
        return;
    }
    std::vector<ReadUnit> units;
    for (QWidget* w : container->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (!w->isWindow() && w->isVisibleTo(&dialog) &&
            (IsTabStop(w, dialog) || (!IsControl(w) && HoldsTabStops(w, dialog)))) {
            units.push_back({w, nullptr, QRect(w->mapTo(&dialog, QPoint(0, 0)), w->size())});
        }
    }
    ReadUnits(std::move(units), dialog, out);
}

// Where the Tab chain of `dialog`'s shown page leaves its reading order.
QStringList TabOrderProblems(QDialog& dialog) {
    std::vector<QWidget*> reading;
    ReadingOrder(&dialog, dialog, reading);
    // A control the reading never comes to (outside every layout) has no place to check.
    QStringList problems;
    for (QWidget* w : dialog.findChildren<QWidget*>()) {
        if (IsTabStop(w, dialog) && std::find(reading.begin(), reading.end(), w) == reading.end()) {
            problems << QStringLiteral("outside the reading order: ") + Describe(w);
        }
    }
    if (!problems.isEmpty() || reading.size() < 2) {
        return problems;
    }
    std::vector<QWidget*> chain;
    QWidget* w = reading.front();
    do {
        if (std::find(reading.begin(), reading.end(), w) != reading.end()) {
            chain.push_back(w);
        }
        w = w->nextInFocusChain();
    } while (w != reading.front() && chain.size() < reading.size());
    for (std::size_t i = 0; i < reading.size(); ++i) {
        if (i >= chain.size() || chain[i] != reading[i]) {
            return {QStringLiteral("Tab reaches %1 where the eye reads %2")
                        .arg(i < chain.size() ? Describe(chain[i]) : QStringLiteral("nothing"),
                             Describe(reading[i]))};
        }
    }
    return {};
}

// What stands in the way of working the shown page of `dialog` with the keyboard alone: a
// control that Tab never reaches (and no key of its own reaches either), a mnemonic on a label
// that leads nowhere, two controls with the same mnemonic, and a dialog without a default
// button for Enter (a hidden one is clicked by the dialog's own Enter key, as in the bee and
// browse windows).
QStringList KeyboardProblems(QDialog& dialog) {
    QStringList problems;
    // Holds the first widget found for each mnemonic. The map is new for each call, so the same
    // letter on two tabs is no clash.
    std::map<QKeySequence, QString> mnemonics;
    const auto mnemonic = [&](const QString& text, const QWidget* w) {
        // The caption "&OK" gives Alt+O; a caption without a marked letter gives an empty sequence
        // and is left out.
        const QKeySequence key = QKeySequence::mnemonic(text);
        if (key.isEmpty()) {
            return;
        }
        // emplace keeps an entry that is already there, so `it` points at the first owner of the
        // key. A third widget with the same letter is again reported against that first one.
        const auto [it, fresh] = mnemonics.emplace(key, Describe(w));
        if (!fresh) {
            problems << QStringLiteral("mnemonic %1 twice: %2 and %3")
                            .arg(key.toString(), it->second, Describe(w));
        }
    };
    for (QWidget* w : dialog.findChildren<QWidget*>()) {
        // Widgets on a tab or wizard page that is not showing are hidden relative to the dialog
        // and are skipped, which is why check() calls this once for each page. Disabled widgets
        // are skipped because they take neither focus nor mnemonic.
        if (!w->isVisibleTo(&dialog) || !w->isEnabled()) {
            continue;
        }
        if (IsControl(w) && !(w->focusPolicy() & Qt::TabFocus) && !ReachedThroughItsSet(w)) {
            auto* button = qobject_cast<QAbstractButton*>(w);
            // Qt sets a button's shortcut from the mnemonic in its text, so a button outside the
            // Tab order passes if its caption has a marked letter.
            if (button == nullptr || button->shortcut().isEmpty()) {
                problems << QStringLiteral("not reached by Tab: ") + Describe(w);
            }
        }
        if (auto* label = qobject_cast<QLabel*>(w)) {
            if (!QKeySequence::mnemonic(label->text()).isEmpty()) {
                // A label hands its mnemonic on to its buddy, and without one the key does
                // nothing. The key is entered in the map either way, so one label can raise both
                // kinds of problem.
                if (label->buddy() == nullptr) {
                    problems << QStringLiteral("mnemonic leads nowhere: ") + Describe(w);
                }
                mnemonic(label->text(), w);
            }
        } else if (auto* button = qobject_cast<QAbstractButton*>(w)) {
            mnemonic(button->text(), w);
        }
    }
    // A QWizard chooses its default button itself as the pages change, so it is left out of this
    // test.
    if (!qobject_cast<QWizard*>(&dialog)) {
        bool hasDefault = false;
        for (QPushButton* b : dialog.findChildren<QPushButton*>()) {
            hasDefault = hasDefault || b->isDefault();
        }
        if (!hasDefault) {
            problems << QStringLiteral("no default button for Enter");
        }
    }
    return problems;
}

// What a screen reader cannot read right on the shown page of `dialog`, walking its accessible
// tree as the reader does: a control the keyboard reaches without a name, a name with a tab or
// a shortcut in it, a combo box named by its value instead of its label, a labelled control
// named otherwise than its label says, and a switch that does not say that it is one.
QStringList AccessibleProblems(QDialog& dialog) {
    QStringList problems;
    std::vector<QAccessibleInterface*> pending{QAccessible::queryAccessibleInterface(&dialog)};
    while (!pending.empty()) {
        QAccessibleInterface* node = pending.back();
        pending.pop_back();
        if (node == nullptr || node->state().invisible) {
            continue;
        }
        for (int i = 0; i < node->childCount(); ++i) {
            pending.push_back(node->child(i));
        }
        auto* w = qobject_cast<QWidget*>(node->object());
        if (w == nullptr || !IsControl(w) || !w->isVisibleTo(&dialog)) {
            continue;
        }
        const QString name = node->text(QAccessible::Name);
        if (name.trimmed().isEmpty()) {
            problems << QStringLiteral("no accessible name: ") + Describe(w);
        }
        if (name.contains(QLatin1Char('\t')) || name.contains(QLatin1Char('&'))) {
            problems << QStringLiteral("name \"%1\" carries a key: ").arg(name) + Describe(w);
        }
        if (auto* box = qobject_cast<QComboBox*>(w);
            box != nullptr && !box->currentText().isEmpty() && name == box->currentText() &&
            name != w->accessibleName()) {
            problems << QStringLiteral("named by its value \"%1\": ").arg(name) + Describe(w);
        }
        if (auto* b = qobject_cast<TwoStateButton*>(w);
            b != nullptr && b->latched() && !node->state().checkable) {
            problems << QStringLiteral("a switch that is not checkable: ") + Describe(w);
        }
    }
    for (const QLabel* label : dialog.findChildren<QLabel*>()) {
        QWidget* buddy = label->buddy();
        if (buddy == nullptr || !label->isVisibleTo(&dialog)) {
            continue;
        }
        QAccessibleInterface* node = QAccessible::queryAccessibleInterface(buddy);
        const QString expected = AccessibleText(label->text());
        if (node != nullptr && node->text(QAccessible::Name) != expected) {
            problems << QStringLiteral("named \"%1\", not after its label \"%2\": ")
                                .arg(node->text(QAccessible::Name), expected) +
                            Describe(buddy);
        }
    }
    return problems;
}

}  // namespace

class DialogKeyboardTest : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase() {
        QStandardPaths::setTestModeEnabled(true);
        // As the program does: every window's labelled controls are named when it is shown.
        InstallAccessibleNaming();
    }

    void everyDialogCanBeWorkedWithTheKeyboardAlone() {
        test::EveryDialog every;
        QVERIFY(every.made());
        every.Visit([this](QDialog& dialog, const QString& page) {
            for (const QString& problem :
                 KeyboardProblems(dialog) + AccessibleProblems(dialog) + TabOrderProblems(dialog)) {
                m_problems << page + QStringLiteral(": ") + problem;
            }
        });
        for (const QString& problem : m_problems) {
            qWarning("%s", qPrintable(problem));
        }
        QCOMPARE(m_problems.size(), 0);
    }

    // The bee reads as it shows and Tab walks it as it reads: the answer box named, the
    // switches named without their state and checked as their pictures show, and the focus
    // chain in the layout's order, the answer box first.
    void theBeeIsReadAndWalkedInItsLayoutsOrder() {
        test::LearnerInstallation inst;
        test::MakeInstallationFolders(inst.folder.path(), true);
        inst.state.setProgramFolder(inst.folder.path());
        test::ScriptedPrompter prompter;
        test::FakeSoundSystem system;
        test::FakeWaveOutput output;
        system.outputs.push_back({test::GoodOutput("Speakers"), DeviceQuery::Ok});
        BeeDialogOptions options;
        options.soundSystem = &system;
        options.waveOutput = &output;
        BeeDialog d(inst.state, prompter, inst.clock, options);
        d.show();
        QApplication::processEvents();

        QCOMPARE(d.findChild<QWidget*>(ctl::Name(ctl::bee::kAnswer))->accessibleName(),
                 QStringLiteral("Your answer"));
        const struct {
            int id;
            const char* name;
        } switches[] = {{ctl::bee::kLearn, "Learn"},
                        {ctl::bee::kSound, "Sound"},
                        {ctl::bee::kFailures, "Failures to Scrap Pad"},
                        {ctl::bee::kBlank, "Blank word if sound available"}};
        for (const auto& s : switches) {
            auto* b = d.findChild<TwoStateButton*>(ctl::Name(s.id));
            QVERIFY(b != nullptr);
            for (int click = 0; click < 2; ++click) {
                QAccessibleInterface* node = QAccessible::queryAccessibleInterface(b);
                QCOMPARE(node->text(QAccessible::Name), QString::fromLatin1(s.name));
                QVERIFY(node->state().checkable);
                QCOMPARE(bool(node->state().checked), b->GetState() == 1);
                QCOMPARE(node->text(QAccessible::Description),
                         QString::fromLatin1(b->GetState() == 1 ? "On" : "Off"));
                const int before = b->GetState();
                b->click();
                QTRY_VERIFY(b->GetState() != before || s.id == ctl::bee::kSound);
            }
        }

        QStringList chain;
        QWidget* first = d.findChild<QWidget*>(ctl::Name(ctl::bee::kAnswer));
        QWidget* w = first;
        do {
            if (w->isVisible() && w->isEnabled() && (w->focusPolicy() & Qt::TabFocus)) {
                chain << w->objectName();
            }
            w = w->nextInFocusChain();
        } while (w != first && chain.size() < 40);
        QStringList expected{ctl::Name(ctl::bee::kAnswer), ctl::Name(ctl::bee::kEnter),
                             QStringLiteral("sayAgain")};
        for (int id :
             {ctl::bee::kListSize, ctl::bee::kMinimum, ctl::bee::kMaximum, ctl::bee::kCategory,
              ctl::bee::kStart, ctl::bee::kRepeat, ctl::bee::kStop, ctl::bee::kLearn,
              ctl::bee::kSound, ctl::bee::kHelp, ctl::bee::kOk, ctl::bee::kFailures,
              ctl::bee::kBlank, ctl::bee::kChange, ctl::bee::kSelectAudio}) {
            expected << ctl::Name(id);
        }
        QCOMPARE(chain, expected);
        d.reject();
    }

    // Browse's picture buttons are read by what their pictures say, K Sound checked while the
    // sound is on, and the word box has a name.
    void browsesPictureButtonsAreReadByTheirPictures() {
        test::LearnerInstallation inst;
        test::MakeInstallationFolders(inst.folder.path(), true);
        inst.state.setProgramFolder(inst.folder.path());
        test::ScriptedPrompter prompter;
        BrowseDialog d(inst.state, prompter, inst.clock, {});
        QVERIFY(d.start());
        d.show();
        QApplication::processEvents();
        const struct {
            int id;
            const char* name;
        } cases[] = {
            {ctl::browse::kPlay, "Play"},         {ctl::browse::kFast, "Fast"},
            {ctl::browse::kStop, "Stop"},         {ctl::browse::kSingle, "Single step"},
            {ctl::browse::kRev, "Back"},          {ctl::browse::kOff, "Off"},
            {ctl::browse::kSound, "Sound"},       {ctl::browse::kIncrease, "Increase speed"},
            {ctl::browse::kBox, "Your spelling"}, {ctl::browse::kCategory, "Category"}};
        for (const auto& c : cases) {
            auto* w = d.findChild<QWidget*>(ctl::Name(c.id));
            QVERIFY2(w != nullptr, c.name);
            QCOMPARE(QAccessible::queryAccessibleInterface(w)->text(QAccessible::Name),
                     QString::fromLatin1(c.name));
        }
        auto* sound = d.findChild<TwoStateButton*>(ctl::Name(ctl::browse::kSound));
        // State 2 is the K Sound picture at rest: the sound is on.
        for (const int state : {1, 2, 1}) {
            sound->SetState(state);
            QAccessibleInterface* node = QAccessible::queryAccessibleInterface(sound);
            QCOMPARE(bool(node->state().checked), state == 2);
            QCOMPARE(node->text(QAccessible::Description),
                     QString::fromLatin1(state == 2 ? "On" : "Off"));
            QCOMPARE(node->text(QAccessible::Name), QStringLiteral("Sound"));
        }
        d.reject();
    }

    // The new user wizard's name page opens on the name box, so that typing names the user.
    void theNameBoxHasTheFocusWhenTheNamePageOpens() {
        test::LearnerInstallation inst;
        test::MakeInstallationFolders(inst.folder.path(), true);
        inst.state.setProgramFolder(inst.folder.path());
        test::ScriptedPrompter prompter;
        NewUserWizard d(inst.state, prompter);
        d.show();
        QApplication::setActiveWindow(&d);
        QApplication::processEvents();
        d.next();
        QApplication::processEvents();
        QWidget* name = d.findChild<QWidget*>(ctl::Name(ctl::new_user_wizard::kName));
        QVERIFY(name != nullptr);
        QTRY_COMPARE(QApplication::focusWidget(), name);
        d.reject();
    }

    // The help window has a Close button, and Escape closes it wherever its focus is.
    void theHelpWindowClosesByItsButtonAndByEscape() {
        for (const bool byEscape : {false, true}) {
            QPointer<HelpWindow> help = new HelpWindow;
            help->show();
            QApplication::setActiveWindow(help);
            QVERIFY(QTest::qWaitForWindowActive(help));
            auto* close = help->findChild<QPushButton*>(QStringLiteral("helpClose"));
            QVERIFY(close != nullptr);
            QCOMPARE(close->text(), QStringLiteral("&Close"));
            if (byEscape) {
                help->findChild<QTextBrowser*>()->setFocus();
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
            } else {
                close->click();
            }
            QTRY_VERIFY(help.isNull());
        }
    }

    void aBeeWithoutASoundDeviceSharesTheOkButtonsMnemonic() {
        QSKIP(
            "Known limit: without a sound device the bee's Sound button reads \"Sound &Off\" "
            "(the documented caption), whose Alt+O the OK button \"&OK\" has too; Alt+O then "
            "moves the focus between the two and Enter or Space presses the one it is on.");
    }

  private:
    // Problems from all dialogs so far, each headed by the dialog's name and its page or tab, such
    // as "Import wizard page 2: not reached by Tab: ...".
    QStringList m_problems;
};

QTEST_MAIN(DialogKeyboardTest)
#include "DialogKeyboardTest.moc"
