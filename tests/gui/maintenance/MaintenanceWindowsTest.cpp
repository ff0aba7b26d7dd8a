// The dictionary maintenance windows run offscreen on an installation folder with a real
// dictionary: the editor's word buttons, the category box's "Free" entry, the category setup,
// reset, backup and bulk transfer commands of the main frame. No sound devices: the editor runs
// silent (the recording test is in tests/gui/recording).
// The dictionary's headers use the name `slots`, which Qt makes a macro: they come first.
#include "dictionary/DictionaryFile.h"
#include "dictionary/WordOperations.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMdiArea>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

#include "app/CommandTable.h"
#include "app/ControlIds.h"
#include "app/DialogBar.h"
#include "app/DocumentTemplates.h"
#include "app/DocumentView.h"
#include "app/MainWindow.h"
#include "core/sound/FakeSound.h"
#include "dictionary/CategoryNameDialog.h"
#include "dictionary/CategorySetupDialog.h"
#include "dictionary/StatusResetDialog.h"
#include "gui/ModalDriver.h"
#include "maintenance/BulkTransferDialog.h"
#include "maintenance/DictEditor.h"
#include "maintenance/DictionaryEditorDialog.h"
#include "maintenance/EditorWordListModel.h"
#include "maintenance/MaintenanceCommands.h"
#include "support/LearnerInstallation.h"
#include "support/ScriptedPrompter.h"
#include "text/CodePage1252.h"

using namespace tavimo;

namespace {

// Upper limit in milliseconds for the editor to start. The wait ends as soon as the start is
// reported, so a normal run does not use it up.
constexpr int kWaitMs = 10000;

// Builds the state and dictionary that a test works on: five plain words and BANJO in category 0,
// ROBIN in category 7, and names for categories 5 and 7. A constructor cannot return a result, so
// success is kept in `made`, which a test checks before anything else.
struct Installation {
    Installation() {
        inst.info().SetText(rec::userName, 0, "Ann Smith");
        inst.info().SetText(rec::categoryName, 5, "5 year old");
        inst.info().SetText(rec::categoryName, 7, "Birds");
        inst.state.setProgramFolder(inst.folder.path());
        // The names and the program folder are set before this save, so the stored startup info
        // contains them. The && chain stops at the first failure: nothing is saved or added after
        // a failed step, and `made` stays false.
        made = CreateDictionaryFile(inst.progdata("sonddict.dis")) == CreateResult::Created &&
               SaveStartupInfo(inst.state);
        for (const char* w : {"APPLE", "APPLES", "APPLY", "BANANA", "PIE"}) {
            made = made && Add(w, 0, 0);
        }
        made = made && Add("ROBIN", 7, 0) && Add("BANJO", 0, 12);
    }
    // Stores one word through a file object of its own, which goes out of scope on return, so no
    // window under test starts with this one still open. Any insert result other than Ok counts as
    // a failure.
    bool Add(const char* word, unsigned category, std::uint16_t sound) {
        auto file = DictionaryFile::Open(inst.state);
        CurrentWord w;
        w.setCategory(category);
        w.setLanguage(3);
        w.setKindCode(1);
        if (!file || InsertWord(*file, w, word) != DictResult::Ok) {
            return false;
        }
        // The sound number is set after the insert and written by a second step, the amend. A
        // sound of 0 means no link and skips that step: APPLE with 0 is only inserted, while BANJO
        // with 12 is inserted and then amended.
        w.setSoundNumber(sound);
        return sound == 0 || AmendWord(*file, w, word, true) == DictResult::Ok;
    }
    // The word's category, or -1 when it is not stored.
    int CategoryOf(const char* word) {
        auto file = DictionaryFile::Open(inst.state);
        CurrentWord w;
        // Opens the dictionary afresh, so the answer comes from the stored file and not from what
        // a window holds in memory. Both found results count as stored. A file that cannot be
        // opened also ends as -1, the same as a missing word.
        const DictResult r = file ? FindWord(*file, w, word) : DictResult::FileError;
        return r == DictResult::Ok || r == DictResult::FoundInCategory ? w.category() : -1;
    }

    test::LearnerInstallation inst;
    bool made = false;
};

// The editor on fake devices, shown and started.
struct Editor {
    explicit Editor(AppState& state) : dialog(state, prompter, Options()) {
        dialog.show();
        // The wait runs the event loop, which lets the start-up finish after show(). On a timeout
        // `started` is false and the test stops at its own check.
        started = QTest::qWaitFor([this] { return dialog.started(); }, kWaitMs);
    }
    // Called while `dialog` is still being constructed, so it may only use members declared before
    // it. It hands out the addresses of the fakes, which this struct keeps alive.
    DictionaryEditorOptions Options() {
        DictionaryEditorOptions o;
        o.soundSystem = &system;
        o.waveOutput = &output;
        o.waveInput = &input;
        return o;
    }
    template <class W = QWidget>
    W* child(int id) {
        // Finds a control by the object name made from its id. It gives null when no child has
        // that name and type W, and callers use the result unchecked, so both must match.
        return dialog.findChild<W*>(ctl::Name(id));
    }
    void type(const QString& word) {
        auto* box = child<QLineEdit>(ctl::editor::kWord);
        // The box is emptied first because key clicks insert into the text already there, such as
        // the AARDVARK shown at the start. Real key events also raise the signals of user typing,
        // which setText() would not all do.
        box->clear();
        QTest::keyClicks(box, word);
    }
    void click(int id) { child<QAbstractButton>(id)->click(); }
    QString message() { return child<QLabel>(ctl::editor::kMessage)->text(); }
    QStringList listed() {
        QStringList out;
        for (const std::string& w : dialog.wordModel()->words()) {
            out << QString::fromStdString(w);
        }
        return out;
    }

    // The order of these members matters: the prompter and the fakes are built before `dialog`,
    // which receives them, and destroyed after it.
    test::ScriptedPrompter prompter;
    test::FakeSoundSystem system;
    test::FakeWaveOutput output;
    test::FakeWaveInput input;
    DictionaryEditorDialog dialog;
    bool started = false;
};

// A text-list window of the frame: only its text matters here.
class TextWindow final : public QPlainTextEdit, public DocumentView {
  public:
    explicit TextWindow(const QString& text) { setPlainText(text); }
    QWidget* widget() override { return this; }
    DocKind kind() const override { return DocKind::TextList; }
    bool save() override { return true; }
    bool saveAs() override { return true; }
    void print(QPrinter&) override {}
    void printPreview() override {}
    QString plainText() const override { return toPlainText(); }
};

}  // namespace

// Qt Test runs each private slot as a test, with initTestCase once before them. QVERIFY and
// QCOMPARE return from the function they stand in, so inside a driver's lambda a failure leaves
// only the lambda.
class MaintenanceWindowsTest : public QObject {
    Q_OBJECT

  private slots:
    // Points the standard paths at test locations, so the user's own settings folders are not
    // used. It has to happen before the first window is made.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    // The steps share one dictionary and build on each other, so their order matters: the word
    // added first is the one searched for just before, and ROBIN is still in category 7 until the
    // amend.
    void editorSearchAddAmendAndErase() {
        Installation setup;
        QVERIFY(setup.made);
        Editor e(setup.inst.state);
        QVERIFY(e.started);
        QCOMPARE(e.child<QLineEdit>(ctl::editor::kWord)->text(), QStringLiteral("AARDVARK"));
        // AARDVARK is not stored, so the list begins at the first stored word after it.
        QCOMPARE(e.listed().first(), QStringLiteral("APPLE"));

        // A hyphenated word is looked up by its letters and the list shows its neighbours.
        e.type(QStringLiteral("apple-pie"));
        e.click(ctl::editor::kSearch);
        QCOMPARE(e.child<QLineEdit>(ctl::editor::kWord)->text(), QStringLiteral("applepie"));
        QCOMPARE(e.message(), QStringLiteral("Word not found in Dictionary."));
        // APPLEPIE sorts after APPLE and before APPLES, so the list starts with APPLES and APPLY.
        // Only these two are compared; later entries are left open.
        QCOMPARE(e.listed().mid(0, 2), (QStringList{"APPLES", "APPLY"}));

        // Add into "5 year old", picked in the category box.
        auto* category = e.child<QComboBox>(ctl::editor::kCategory);
        // Changing the index in code does not emit activated(), which Qt sends only for a user's
        // choice, so the next line emits it by hand. The index is also the category number.
        category->setCurrentIndex(5);
        emit category->activated(5);
        e.click(ctl::editor::kAdd);
        QCOMPARE(e.message(), QStringLiteral("Inserted into Dictionary"));
        QCOMPARE(setup.CategoryOf("APPLEPIE"), 5);
        // No word was in category 5 before, so its list now holds just the new one.
        QCOMPARE(e.listed(), QStringList{"APPLEPIE"});

        // A word already in another category is not added again.
        e.type(QStringLiteral("robin"));
        e.click(ctl::editor::kAdd);
        QCOMPARE(e.message(), QStringLiteral("Already in Dictionary."));
        QCOMPARE(setup.CategoryOf("ROBIN"), 7);

        // Amend moves the searched word into the category chosen.
        e.type(QStringLiteral("robin"));
        e.click(ctl::editor::kSearch);
        QCOMPARE(e.message(), QStringLiteral("Word found in a dictionary category."));
        QCOMPARE(category->currentIndex(), 7);
        QCOMPARE(e.child<QLabel>(ctl::editor::kStatus)->text(),
                 QStringLiteral("Word status: Neutral"));
        category->setCurrentIndex(0);
        emit category->activated(0);
        // Changes a second field in the same amend; only the category is read back below.
        e.child<QRadioButton>(ctl::editor::kLanguageUk)->click();
        e.click(ctl::editor::kAmend);
        QCOMPARE(e.message(), QStringLiteral("Amended Dictionary."));
        QCOMPARE(setup.CategoryOf("ROBIN"), 0);

        // A word with a linked sound is not erased; one without is.
        e.type(QStringLiteral("banjo"));
        e.click(ctl::editor::kErase);
        // The refusal comes through the prompter, not the message label. It is caused by sound 12,
        // which the setup linked to BANJO.
        QCOMPARE(e.prompter.shown.back().text,
                 std::string("Sound waveform still linked to this word - remove it first"));
        QCOMPARE(setup.CategoryOf("BANJO"), 0);
        e.type(QStringLiteral("pie"));
        e.click(ctl::editor::kErase);
        QCOMPARE(e.message(),
                 QStringLiteral("Word removed from Dictionary - Press add to reinstate."));
        QCOMPARE(setup.CategoryOf("PIE"), -1);

        // Clicking a listed word looks it up.
        e.dialog.wordList()->setCurrentIndex(e.dialog.wordModel()->index(0));
        // Making the row current stands in for the click, and the word box follows it.
        QCOMPARE(e.child<QLineEdit>(ctl::editor::kWord)->text(), e.listed().first());
        QVERIFY(e.dialog.editor().changedOnce());
    }

    void editorNamesAFreeCategory() {
        Installation setup;
        QVERIFY(setup.made);
        Editor e(setup.inst.state);
        QVERIFY(e.started);
        // The activation below does not return until the name dialog is closed, so the driver must
        // exist before it. Accepting the dialog inside the lambda lets the test go on.
        test::ModalDriver driver([](QWidget* w) {
            auto* input = qobject_cast<CategoryNameDialog*>(w);
            QVERIFY(input != nullptr);
            QTest::keyClicks(input->findChild<QLineEdit*>(ctl::Name(ctl::input_category::kName)),
                             QStringLiteral("Insects"));
            input->accept();
        });
        auto* category = e.child<QComboBox>(ctl::editor::kCategory);
        // Takes the first entry named "Free"; findText() gives -1 when there is none, and the
        // check also rules out entry 0. The index is kept because the entry's text changes, and it
        // is also the index of the stored name.
        const int free = category->findText(QStringLiteral("Free"));
        QVERIFY(free > 0);
        category->setCurrentIndex(free);
        emit category->activated(free);
        QCOMPARE(category->itemText(free), QStringLiteral("Insects"));
        // Creating a category does not open it: the selection falls back to entry 0, as the prompt
        // tells the user.
        QCOMPARE(category->currentIndex(), 0);
        QCOMPARE(e.prompter.shown.back().text,
                 std::string("Insects category has been created. Select it from the list box and "
                             "click the Set Category button to open it"));
        // A fresh state read from the folder shows that the name reached the disk and not just the
        // running state.
        AppState reread;
        QCOMPARE(ReadStartupInfo(reread, setup.inst.folder.path()), 1);
        QCOMPARE(reread.GetStartupInfo()->Text(rec::categoryName, free), std::string("Insects"));
    }

    void frameCommandsOpenTheWindowsAndRefreshTheBar() {
        Installation setup;
        QVERIFY(setup.made);
        AppState& state = setup.inst.state;
        test::ScriptedPrompter prompter;
        DocumentTemplates templates;
        MainWindow frame(state, prompter, templates);
        // Bulk transfer is enabled too, although no document has been added to the frame.
        for (int command : {cmd::kDictionaryEditor, cmd::kCategorySetup, cmd::kResetStatus,
                            cmd::kBulkTransfer, cmd::kBackup}) {
            QVERIFY(frame.action(command)->isEnabled());
        }

        // Category setup: rename "Birds" and the dialog bar shows the new name.
        {
            test::ModalDriver driver([](QWidget* w) {
                auto* setupDlg = qobject_cast<CategorySetupDialog*>(w);
                QVERIFY(setupDlg != nullptr);
                auto* from = setupDlg->findChild<QComboBox*>(ctl::Name(ctl::category_setup::kFrom));
                // The entry is chosen before the new text is typed, because a change of index
                // replaces the text of an editable box.
                from->setCurrentIndex(7);
                emit from->activated(7);
                from->setEditText(QStringLiteral("Garden birds"));
                setupDlg->findChild<QPushButton*>(ctl::Name(ctl::category_setup::kRename))->click();
                setupDlg->accept();
            });
            QVERIFY(frame.runCommand(cmd::kCategorySetup));
        }
        QCOMPARE(frame.dialogBar()->categoryBox()->itemText(7), QStringLiteral("Garden birds"));

        // Reset to the Success level for the current user.
        {
            test::ModalDriver driver([](QWidget* w) {
                auto* reset = qobject_cast<StatusResetDialog*>(w);
                QVERIFY(reset != nullptr);
                QCOMPARE(reset->findChild<QLabel*>(ctl::Name(ctl::reset_status::kUser))->text(),
                         QStringLiteral("Ann Smith"));
                reset->findChild<QRadioButton*>(ctl::Name(ctl::reset_status::kSuccessful))->click();
                reset->findChild<QPushButton*>(ctl::Name(ctl::reset_status::kReset))->click();
                reset->accept();
            });
            QVERIFY(frame.runCommand(cmd::kResetStatus));
        }
        // Five plain words and BANJO make 6 in the main dictionary; ROBIN is the 1 in a category.
        QCOMPARE(prompter.shown.back().text,
                 std::string("Main Dictionary Total = 6 :         Category Total = 1"));
        {
            // The file is opened in a block of its own, so it is released before the backup runs.
            auto file = DictionaryFile::Open(state);
            CurrentWord w;
            QCOMPARE(FindWord(*file, w, "APPLE"), DictResult::Ok);
            // Ann Smith is user 0 and now has status 2 for the word. User 1 still has 1, which
            // shows that the reset touches only the current user.
            QCOMPARE(int(w.status(0)), 2);
            QCOMPARE(int(w.status(1)), 1);
        }

        // Backup makes backup/sondback.dis.
        QVERIFY(frame.runCommand(cmd::kBackup));
        QCOMPARE(prompter.shown.back().text,
                 std::string("Backup Successful. Files copied to the backup folder"));
        QVERIFY(std::filesystem::exists(setup.inst.folder / "backup" / "sondback.dis"));

        // The editor from the menu, closed at once.
        {
            test::ModalDriver driver([](QWidget* w) {
                auto* editor = qobject_cast<DictionaryEditorDialog*>(w);
                QVERIFY(editor != nullptr);
                editor->accept();
            });
            QVERIFY(frame.runCommand(cmd::kDictionaryEditor));
        }
    }

    void bulkTransferFromATextWindow() {
        Installation setup;
        QVERIFY(setup.made);
        AppState& state = setup.inst.state;
        // Makes category 5 the target of the transfer; the dialog's label confirms it later.
        state.GetStartupInfo()->SetInt(rec::currentCategory, 0, 5);
        test::ScriptedPrompter prompter;
        DocumentTemplates templates;
        MainWindow frame(state, prompter, templates);
        // Starts empty and is filled only by the callback, so an empty text after the first call
        // means that no report was delivered.
        std::string report;
        // Without a text window nothing happens.
        RunBulkTransfer(frame, state, prompter, [&](const std::string& r) { report = r; });
        QVERIFY(report.empty());

        auto* text = new TextWindow(QStringLiteral("The cat's caf\u00e9, 2006\nbanana"));
        frame.show();
        frame.mdiArea()->setActiveSubWindow(frame.addDocument(text));
        // The transfer is given the frame and not the text, so this window has to be the active
        // document.
        QVERIFY(frame.activeDocument() == text);
        QString category;
        test::ModalDriver driver([&](QWidget* w) {
            auto* bulk = qobject_cast<BulkTransferDialog*>(w);
            QVERIFY(bulk != nullptr);
            // The label's text is copied out here, while the dialog is still open, and compared
            // after the transfer returns.
            category = bulk->findChild<QLabel*>(ctl::Name(ctl::bulk_transfer::kCategory))->text();
            // BANANA is already in category 0; with this choice it is moved to category 5.
            bulk->findChild<QRadioButton*>(ctl::Name(ctl::bulk_transfer::kMoveExisting))->click();
            bulk->accept();
        });
        RunBulkTransfer(frame, state, prompter, [&](const std::string& r) { report = r; });
        QCOMPARE(category, QStringLiteral("Dictionary category selected: 5 year old"));
        // The report is in code page 1252 and is converted first, or the accented letter would not
        // compare. Sections 0 to 6 are the first seven lines.
        QCOMPARE(QString::fromStdString(Cp1252ToUtf8(report)).section(QStringLiteral("\r\n"), 0, 6),
                 QStringLiteral("Report on bulk transfer of words to 5 year old category\r\n"
                                "Transferred to dictionary ok       = The\r\n"
                                "Transferred to dictionary ok       = cat\r\n"
                                "Failed to transfer word            = s\r\n"
                                "Failed to transfer word            = caf\u00e9\r\n"
                                "Moved to category ok               = banana\r\n"
                                "Word moved from Main Dictionary category"));
        // The total includes the two words that failed: 2 transferred, 2 failed and 1 moved make
        // 5.
        QVERIFY(report.find("Word count total                   = 5\r\n") != std::string::npos);
        QCOMPARE(setup.CategoryOf("BANANA"), 5);
        QVERIFY(
            test::ReadText(setup.inst.folder / "Tvmix.ini").find("Bulk Editor transfer type=All") !=
            std::string::npos);
    }
};

// Supplies main() with the application object that widgets need. The include after it brings in
// the moc output, which is required because the Q_OBJECT class is defined in a .cpp file.
QTEST_MAIN(MaintenanceWindowsTest)
#include "MaintenanceWindowsTest.moc"
