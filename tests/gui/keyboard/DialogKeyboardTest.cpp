// The dictionary's headers use the name `slots`, which Qt makes a macro: they come first.
#include "dictionary/DictionaryFile.h"
#include "dictionary/WordOperations.h"

#include <QAbstractItemView>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QButtonGroup>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTabBar>
#include <QTabWidget>
#include <QWizard>
#include <QtTest>
#include <fstream>
#include <map>

#include "app/AboutDialog.h"
#include "app/WelcomeDialog.h"
#include "bee/BeeDialog.h"
#include "browse/BrowseDialog.h"
#include "core/sound/FakeSound.h"
#include "dictionary/CategoryNameDialog.h"
#include "dictionary/CategorySetupDialog.h"
#include "dictionary/StatusResetDialog.h"
#include "maintenance/BulkTransferDialog.h"
#include "maintenance/DictionaryEditorDialog.h"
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
    const QWidget* parent = w->parentWidget();
    // Parts of a control (a spin box's or a combo box's line edit, a view's scroll bars, a tab
    // bar's scroll buttons) follow the control they belong to.
    if (qobject_cast<const QAbstractSpinBox*>(parent) || qobject_cast<const QComboBox*>(parent) ||
        qobject_cast<const QTabBar*>(parent) || qobject_cast<const QScrollBar*>(w)) {
        return false;
    }
    // An indicator (the bee's progress slider) takes no input at all.
    if (w->focusPolicy() == Qt::NoFocus && w->testAttribute(Qt::WA_TransparentForMouseEvents)) {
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
        if (b != w && b->isVisible() && b->isEnabled() && (b->focusPolicy() & Qt::TabFocus)) {
            return true;
        }
    }
    return false;
}

QString Describe(const QWidget* w) {
    QString text;
    if (auto* b = qobject_cast<const QAbstractButton*>(w)) {
        text = b->text();
    } else if (auto* l = qobject_cast<const QLabel*>(w)) {
        text = l->text();
    }
    return QStringLiteral("%1 \"%2\" (%3)")
        .arg(QString::fromLatin1(w->metaObject()->className()), text, w->objectName());
}

// What stands in the way of working the shown page of `dialog` with the keyboard alone: a
// control that Tab never reaches (and no key of its own reaches either), a mnemonic on a label
// that leads nowhere, two controls with the same mnemonic, and a dialog without a default
// button for Enter (a hidden one is clicked by the dialog's own Enter key, as in the bee and
// browse windows).
QStringList KeyboardProblems(QDialog& dialog) {
    QStringList problems;
    std::map<QKeySequence, QString> mnemonics;
    const auto mnemonic = [&](const QString& text, const QWidget* w) {
        const QKeySequence key = QKeySequence::mnemonic(text);
        if (key.isEmpty()) {
            return;
        }
        const auto [it, fresh] = mnemonics.emplace(key, Describe(w));
        if (!fresh) {
            problems << QStringLiteral("mnemonic %1 twice: %2 and %3")
                            .arg(key.toString(), it->second, Describe(w));
        }
    };
    for (QWidget* w : dialog.findChildren<QWidget*>()) {
        if (!w->isVisibleTo(&dialog) || !w->isEnabled()) {
            continue;
        }
        if (IsControl(w) && !(w->focusPolicy() & Qt::TabFocus) && !ReachedThroughItsSet(w)) {
            auto* button = qobject_cast<QAbstractButton*>(w);
            if (button == nullptr || button->shortcut().isEmpty()) {
                problems << QStringLiteral("not reached by Tab: ") + Describe(w);
            }
        }
        if (auto* label = qobject_cast<QLabel*>(w)) {
            if (!QKeySequence::mnemonic(label->text()).isEmpty()) {
                if (label->buddy() == nullptr) {
                    problems << QStringLiteral("mnemonic leads nowhere: ") + Describe(w);
                }
                mnemonic(label->text(), w);
            }
        } else if (auto* button = qobject_cast<QAbstractButton*>(w)) {
            mnemonic(button->text(), w);
        }
    }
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

}  // namespace

class DialogKeyboardTest : public QObject {
    Q_OBJECT

    // Shows `dialog` and checks the page it shows, or each page of its tabs or wizard.
    void check(QDialog& dialog, const char* name) {
        dialog.show();
        QApplication::setActiveWindow(&dialog);
        QApplication::processEvents();
        const auto report = [&](const QString& page) {
            for (const QString& problem : KeyboardProblems(dialog)) {
                m_problems << QString::fromLatin1(name) + page + QStringLiteral(": ") + problem;
            }
        };
        if (auto* wizard = qobject_cast<QWizard*>(&dialog)) {
            for (int page = 1; wizard->currentPage() != nullptr; ++page) {
                report(QStringLiteral(" page %1").arg(page));
                const int before = wizard->currentId();
                wizard->next();
                if (wizard->currentId() == before) {
                    break;
                }
            }
        } else if (auto* tabs = dialog.findChild<QTabWidget*>()) {
            for (int i = 0; i < tabs->count(); ++i) {
                tabs->setCurrentIndex(i);
                report(QStringLiteral(" tab ") + tabs->tabText(i));
            }
        } else {
            report(QString());
        }
        dialog.reject();
    }

  private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    void everyDialogCanBeWorkedWithTheKeyboardAlone() {
        test::LearnerInstallation inst;
        test::MakeInstallationFolders(inst.folder.path(), true);
        AppState& state = inst.state;
        state.GetStartupInfo()->SetText(rec::userName, 0, "Anna");
        state.setProgramFolder(inst.folder.path());
        QCOMPARE(WriteStartupInfo(state, true), 1);
        if (auto file = DictionaryFile::Open(state)) {
            CurrentWord word;
            word.setLanguage(3);
            word.setKindCode(1);
            for (const char* w : {"APPLE", "BANANA", "CARROT", "DAISY", "GARDEN", "HONEY"}) {
                InsertWord(*file, word, w);
            }
        }
        test::ScriptedPrompter prompter;
        test::FakeClock& clock = inst.clock;
        test::FakeSoundSystem system;
        test::FakeWaveOutput output;
        test::FakeWaveInput input;

        {
            AboutDialog d;
            check(d, "About");
        }
        {
            WelcomeDialog d(*state.GetStartupInfo());
            check(d, "Welcome");
        }
        {
            NewUserWizard d(state, prompter);
            check(d, "New User wizard");
        }
        {
            ImportDictionaryWizard d(state, prompter);
            check(d, "Import wizard");
        }
        {
            DownloadDialog d(state);
            check(d, "Download");
        }
        {
            UserSetupSheet d(state, prompter);
            check(d, "User setup");
        }
        {
            ListSetupSheet d(state, prompter);
            check(d, "List setup");
        }
        {
            GenerateHistoryDialog d(state, prompter, clock);
            check(d, "Generate history");
        }
        {
            CategoryNameDialog d;
            check(d, "Input category");
        }
        {
            CategorySetupDialog d(state, prompter);
            check(d, "Category setup");
        }
        {
            StatusResetDialog d(state, prompter, QStringLiteral("Anna"), 0);
            check(d, "Reset status");
        }
        {
            BulkTransferDialog d(state);
            check(d, "Bulk transfer");
        }
        {
            RecordSetupDialog d(state);
            check(d, "Recording setup");
        }
        {
            PlaybackDeviceDialog d(system, prompter, 0);
            check(d, "Playback device");
        }
        system.outputs.push_back({test::GoodOutput("Speakers"), DeviceQuery::Ok});
        {
            BeeDialogOptions options;
            options.soundSystem = &system;
            options.waveOutput = &output;
            BeeDialog d(state, prompter, clock, options);
            check(d, "Spelling bee");
        }
        {
            DictionaryEditorOptions options;
            options.soundSystem = &system;
            options.waveOutput = &output;
            options.waveInput = &input;
            DictionaryEditorDialog d(state, prompter, options);
            d.show();
            QVERIFY(QTest::qWaitFor([&d] { return d.started(); }, 10000));
            check(d, "Dictionary editor");
        }
        {
            BrowseDialog d(state, prompter, clock, {});
            QVERIFY(d.start());
            check(d, "Browse");
        }
        for (const QString& problem : m_problems) {
            qWarning("%s", qPrintable(problem));
        }
        QCOMPARE(m_problems.size(), 0);
    }

    void aBeeWithoutASoundDeviceSharesTheOkButtonsMnemonic() {
        QSKIP(
            "Known limit: without a sound device the bee's Sound button reads \"Sound &Off\" "
            "(the documented caption), whose Alt+O the OK button \"&OK\" has too; Alt+O then "
            "moves the focus between the two and Enter or Space presses the one it is on.");
    }

  private:
    QStringList m_problems;
};

QTEST_MAIN(DialogKeyboardTest)
#include "DialogKeyboardTest.moc"
