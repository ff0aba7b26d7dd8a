/*
 * Prepares a scratch installation with one named learner and a few dictionary words, then builds
 * the dialogs one after another on that shared state and hands their pages to a caller's check.
 * The constructor notes whether the startup record was written, so a caller asks made() before it
 * calls Visit. Each dialog lives in its own block and is gone before the next is built. The fake
 * sound devices are members shared by several dialogs, and an output is added partway through, so
 * the order of the blocks matters.
 */
#pragma once

// The dictionary's headers use the name `slots`, which Qt makes a macro: they come first.
#include "dictionary/DictionaryFile.h"
#include "dictionary/WordOperations.h"

#include <QApplication>
#include <QDialog>
#include <QTabWidget>
#include <QWizard>
#include <QtTest>
#include <functional>
#include <string>
#include <vector>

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

namespace tavimo::test {

// Every dialog of the program over one small installation: a learner "Anna" in slot 0 and the
// words of `words`, fake sound devices ("Speakers" for the bee and the editor).
class EveryDialog {
  public:
    const std::vector<std::string> words{"APPLE", "BANANA", "CARROT", "DAISY", "GARDEN", "HONEY"};

    EveryDialog() {
        MakeInstallationFolders(m_inst.folder.path(), true);
        state().GetStartupInfo()->SetText(rec::userName, 0, "Anna");
        state().setProgramFolder(m_inst.folder.path());
        // A result of 1 means the record was written. A constructor has no return value, so the
        // outcome is kept for made() to report.
        m_written = WriteStartupInfo(state(), true) == 1;
        if (auto file = DictionaryFile::Open(state())) {
            CurrentWord word;
            // Language 3 with kind 1 is the same pair that AddDictionaryWords in QuickLearner.h
            // gives its English words.
            word.setLanguage(3);
            word.setKindCode(1);
            for (const std::string& w : words) {
                InsertWord(*file, word, w);
            }
        }
    }

    AppState& state() { return m_inst.state; }
    bool made() const { return m_written; }

    // Shows each dialog in turn and hands it to `visit` with its name, once for each page it
    // shows: the dialog itself, each tab of a tabbed sheet, each page of a wizard (`page` is
    // empty, " tab N" or " page N"). Each is closed after its visit.
    void Visit(const std::function<void(QDialog&, const QString& name)>& visit) {
        AppState& s = state();
        // Wizards are tested for first and walked by page. The tab search covers all descendants,
        // so a dialog with a QTabWidget anywhere inside it is visited once for each tab.
        const auto each = [&](QDialog& dialog, const char* name) {
            dialog.show();
            QApplication::setActiveWindow(&dialog);
            // Lets the pending show, layout and activation events run before the visitor looks at
            // the dialog.
            QApplication::processEvents();
            const QString title = QString::fromLatin1(name);
            if (auto* wizard = qobject_cast<QWizard*>(&dialog)) {
                // The counter numbers visits, not page ids. On the last page, or on one that
                // refuses to be left, next() keeps the same id and the loop ends: ids 0 and 1 are
                // visited as " page 1" and " page 2".
                for (int page = 1; wizard->currentPage() != nullptr; ++page) {
                    visit(dialog, title + QStringLiteral(" page %1").arg(page));
                    const int before = wizard->currentId();
                    wizard->next();
                    if (wizard->currentId() == before) {
                        break;
                    }
                }
            } else if (auto* tabs = dialog.findChild<QTabWidget*>()) {
                for (int i = 0; i < tabs->count(); ++i) {
                    tabs->setCurrentIndex(i);
                    visit(dialog, title + QStringLiteral(" tab %1").arg(i + 1));
                }
            } else {
                visit(dialog, title);
            }
            // Ends the dialog as Cancel would, so accept() is not called on the state that the
            // later dialogs share.
            dialog.reject();
        };
        FakeClock& clock = m_inst.clock;
        {
            AboutDialog d;
            each(d, "About");
        }
        {
            WelcomeDialog d(*s.GetStartupInfo());
            each(d, "Welcome");
        }
        {
            NewUserWizard d(s, m_prompter);
            each(d, "New User wizard");
        }
        {
            ImportDictionaryWizard d(s, m_prompter);
            each(d, "Import wizard");
        }
        {
            DownloadDialog d(s);
            each(d, "Download");
        }
        {
            UserSetupSheet d(s, m_prompter);
            each(d, "User setup");
        }
        {
            ListSetupSheet d(s, m_prompter);
            each(d, "List setup");
        }
        {
            GenerateHistoryDialog d(s, m_prompter, clock);
            each(d, "Generate history");
        }
        {
            CategoryNameDialog d;
            each(d, "Input category");
        }
        {
            CategorySetupDialog d(s, m_prompter);
            each(d, "Category setup");
        }
        {
            StatusResetDialog d(s, m_prompter, QStringLiteral("Anna"), 0);
            each(d, "Reset status");
        }
        {
            BulkTransferDialog d(s);
            each(d, "Bulk transfer");
        }
        {
            RecordSetupDialog d(s);
            each(d, "Recording setup");
        }
        {
            PlaybackDeviceDialog d(m_system, m_prompter, 0);
            each(d, "Playback device");
        }
        // Added after the playback device dialog has been visited, for the bee and the editor. The
        // entry stays in m_system, so a second Visit on the same object starts with it present.
        m_system.outputs.push_back({GoodOutput("Speakers"), DeviceQuery::Ok});
        {
            BeeDialogOptions options;
            // The options hold plain pointers to members of this object, which outlive the dialog.
            options.soundSystem = &m_system;
            options.waveOutput = &m_output;
            BeeDialog d(s, m_prompter, clock, options);
            each(d, "Spelling bee");
        }
        {
            DictionaryEditorOptions options;
            options.soundSystem = &m_system;
            options.waveOutput = &m_output;
            options.waveInput = &m_input;
            DictionaryEditorDialog d(s, m_prompter, options);
            // Shown here ahead of each() because started() turns true only while events run. On a
            // timeout QVERIFY returns from Visit alone: the dialogs after it are not visited, and
            // the calling test goes on with the failure recorded.
            d.show();
            QVERIFY(QTest::qWaitFor([&d] { return d.started(); }, 10000));
            each(d, "Dictionary editor");
        }
        {
            BrowseDialog d(s, m_prompter, clock, {});
            QVERIFY(d.start());
            each(d, "Browse");
        }
    }

  private:
    // Declared ahead of the prompter and the fakes, so it is destroyed after them.
    LearnerInstallation m_inst;
    bool m_written = false;
    ScriptedPrompter m_prompter;
    FakeSoundSystem m_system;
    FakeWaveOutput m_output;
    FakeWaveInput m_input;
};

}  // namespace tavimo::test
