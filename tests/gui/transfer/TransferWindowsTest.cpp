// The dictionary headers come before Qt's, whose "slots" macro would change them.
#include "dictionary/DictionaryFile.h"
#include "dictionary/WordOperations.h"

#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QWizard>
#include <QtTest>
#include <sstream>
#include <thread>

#include "InstallationBuilder.h"
#include "app/CommandTable.h"
#include "app/ControlIds.h"
#include "app/DialogBar.h"
#include "app/DocumentTemplates.h"
#include "app/MainWindow.h"
#include "gui/ModalDriver.h"
#include "settings/StartupInfoFile.h"
#include "sound/SoundNaming.h"
#include "support/FtpServer.h"
#include "support/ScriptedPrompter.h"
#include "support/TempFolder.h"
#include "transfer/DownloadDialog.h"
#include "transfer/ImportDictionaryWizard.h"

using namespace tavimo;
namespace fs = std::filesystem;

namespace {

// Waits in Fetch until the download is cancelled, so a test can press OK mid-download.
class StallingClient final : public FtpClient {
  public:
    // The flag belongs to the test, so the test can watch it from its own thread while the dialog
    // owns the client. It has to outlive the client.
    explicit StallingClient(std::atomic<bool>& fetching) : m_fetching(fetching) {}
    FtpResult Connect(const DownloadSettings&, const DownloadOptions&,
                      const std::atomic<bool>& cancel) override {
        // Keeps the address of the caller's flag, not its value, so that Fetch sees a cancel made
        // later. Fetch reads through this pointer unchecked, so Connect has to run first.
        m_cancel = &cancel;
        return {};
    }
    FtpResult ChangeFolder(std::string_view) override { return {}; }
    FtpResult List(std::string_view, std::vector<FtpEntry>& entries) override {
        entries = {{"slow.txt", false}};
        return {};
    }
    FtpResult Fetch(std::string_view,
                    const std::function<bool(const char*, std::size_t)>& sink) override {
        // Raised before the loop, so a test that waits for it knows the transfer has begun and
        // will not end by itself.
        m_fetching = true;
        while (!m_cancel->load()) {
            // Sends one byte about every 5 ms and ignores what the sink returns, so only the
            // cancel flag ends the loop. By then the receiver has usually been handed part of a
            // file.
            sink("x", 1);
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        return {FtpStatus::Cancelled, 42, "aborted"};
    }
    void Close() override {}

  private:
    std::atomic<bool>& m_fetching;
    const std::atomic<bool>* m_cancel = nullptr;
};

// Lists one file and sends it whole at once.
class OneFileClient final : public FtpClient {
  public:
    FtpResult Connect(const DownloadSettings&, const DownloadOptions&,
                      const std::atomic<bool>&) override {
        return {};
    }
    FtpResult ChangeFolder(std::string_view) override { return {}; }
    FtpResult List(std::string_view, std::vector<FtpEntry>& entries) override {
        entries = {{"fruit.txt", false}};
        return {};
    }
    FtpResult Fetch(std::string_view,
                    const std::function<bool(const char*, std::size_t)>& sink) override {
        // The six bytes are the five letters and the newline; the terminating null is not sent.
        sink("APPLE\n", 6);
        return {};
    }
    void Close() override {}
};

}  // namespace

// Qt Test runs the private slots in the order they are declared, initTestCase once at the start
// and init and cleanup around each test. Every test therefore works on its own copy of the
// installation and may delete, rename or overwrite files in it.
class TransferWindowsTest : public QObject {
    Q_OBJECT

  private slots:
    // The default installation, with the sample package, built once.
    void initTestCase() {
        m_built = std::make_unique<test::TempFolder>();
        std::ostringstream log;
        const auto result = installation::BuildInstallation(m_built->path() / "inst", {}, log);
        // A failure here makes Qt Test skip the test functions, since none of them could run
        // without the built installation.
        QVERIFY2(result.ok, result.message.c_str());
    }
    void init() {
        m_dir = std::make_unique<test::TempFolder>();
        // Copies the contents of inst straight into the test's folder, so importdr and mydata lie
        // directly below m_dir rather than under another inst.
        fs::copy(m_built->path() / "inst", m_dir->path(), fs::copy_options::recursive);
        m_state = std::make_unique<AppState>();
        m_state->setCurrentDirectory(m_dir->path());
        m_state->setProgramFolder(m_dir->path());
        // The defaults are made in memory first and then written out. Both need the folders set
        // above, and the file gives ReadStartupInfo something to read back in the import tests.
        QVERIFY(MakeDefaultStartupInfo(*m_state));
        QCOMPARE(WriteStartupInfo(*m_state, true), 1);
        // The prompter is shared by all the tests. Without this, front() and back() could return
        // messages left by the test before.
        m_prompter.shown.clear();
    }
    void cleanup() {
        // The state goes before the folder it points into, the reverse of the order in init.
        m_state.reset();
        m_dir.reset();
    }

    void wizardImportsTheSamplePackageIntoAFreeSlot() {
        ImportDictionaryWizard wizard(*m_state, m_prompter);
        wizard.show();
        auto* packages = wizard.findChild<QListWidget*>(ctl::Name(ctl::import_wizard::kPackages));
        QVERIFY(packages != nullptr);
        QCOMPARE(packages->count(), 1);
        QCOMPARE(packages->currentItem()->text(), QStringLiteral("Number words"));
        wizard.next();
        QCOMPARE(wizard.findChild<QLabel*>(ctl::Name(ctl::import_wizard::kPackageCategory))->text(),
                 QStringLiteral("Number words"));
        auto* destination =
            wizard.findChild<QComboBox*>(ctl::Name(ctl::import_wizard::kDestinations));
        QCOMPARE(destination->count(), 64);
        // The row number doubles as the category number: row 0 is the main dictionary, and the row
        // chosen below is used unchanged to look up the category name and the word's category.
        QCOMPARE(destination->currentIndex(), 0);
        const int free = destination->findText(QStringLiteral("Free"));
        // findText gives -1 when there is no such row, so this rules out both a full list and the
        // main dictionary at row 0.
        QVERIFY(free > 0);
        destination->setCurrentIndex(free);
        wizard.next();
        QCOMPARE(wizard.findChild<QLabel*>(ctl::Name(ctl::import_wizard::kDestination))->text(),
                 QStringLiteral("Free"));
        QVERIFY(
            wizard.findChild<QRadioButton*>(ctl::Name(ctl::import_wizard::kMoveYes))->isChecked());
        QVERIFY(wizard.findChild<QRadioButton*>(ctl::Name(ctl::import_wizard::kOverwriteYes))
                    ->isChecked());
        QTest::mouseClick(wizard.findChild<QPushButton*>(ctl::Name(ctl::import_wizard::kStart)),
                          Qt::LeftButton);

        // The warning and the final count must be separate messages. The check also keeps front()
        // and back() off an empty list.
        QVERIFY(m_prompter.shown.size() >= 2);
        QCOMPARE(m_prompter.shown.front().caption,
                 std::string("Warning! Adding words to your dictionary."));
        QCOMPARE(m_prompter.shown.back().caption, std::string("Dictionary Count."));
        // All 30 words are in the dictionary already, so none counts as newly added. With the move
        // option left on, they still end up in the chosen category, as the lookup of SEVEN shows
        // below.
        QCOMPARE(m_prompter.shown.back().text,
                 std::string("Successful   = 0   Already Exists  =  30 \r\n Unsuccessful  =  0"));
        // A fresh state is filled from disk, so the new name can only come from the file the
        // import wrote and not from m_state.
        AppState saved;
        QCOMPARE(ReadStartupInfo(saved, m_dir->path()), 1);
        QCOMPARE(saved.GetStartupInfo()->Text(rec::categoryName, free),
                 std::string("Number words"));

        // The words are in the new category with the package's recordings, which a bee plays.
        auto dict = DictionaryFile::Open(*m_state);
        QVERIFY(dict.has_value());
        CurrentWord word;
        QCOMPARE(FindWord(*dict, word, "SEVEN"), DictResult::FoundInCategory);
        QCOMPARE(static_cast<int>(word.category()), free);
        QCOMPARE(word.soundOn(), std::uint16_t{1});
        const fs::path played = LinkedSoundPath(m_dir->path(), "SEVEN", word.soundNumber());
        QVERIFY(fs::is_regular_file(played));
        const fs::path packageWaves =
            m_dir->path() / "importdr" / "Number words" / "waveform" / "Swavefrm";
        // Stays false when the package has no matching recording, so that case fails too. The
        // comparison is by content because the installed recording's path is worked out
        // separately, from the word and its sound number.
        bool samePicture = false;
        for (const auto& e : fs::directory_iterator(packageWaves)) {
            if (e.path().filename().string().starts_with("SEVE")) {
                samePicture = test::ReadBytes(e.path()) == test::ReadBytes(played);
            }
        }
        QVERIFY(samePicture);
        wizard.accept();
    }

    // The destination is left at row 0, so the category keeps its name instead of taking the
    // package's, and the first message is the one about combining rather than the warning shown
    // for a free slot.
    void wizardIntoTheMainDictionaryCombinesAndRenamesNothing() {
        ImportDictionaryWizard wizard(*m_state, m_prompter);
        wizard.show();
        wizard.next();
        wizard.next();
        QCOMPARE(wizard.findChild<QLabel*>(ctl::Name(ctl::import_wizard::kDestination))->text(),
                 QStringLiteral("Main Dictionary"));
        wizard.findChild<QRadioButton*>(ctl::Name(ctl::import_wizard::kMoveNo))->setChecked(true);
        QTest::mouseClick(wizard.findChild<QPushButton*>(ctl::Name(ctl::import_wizard::kStart)),
                          Qt::LeftButton);
        QCOMPARE(m_prompter.shown.front().caption, std::string("Combine  dictionary categories."));
        QCOMPARE(m_prompter.shown.back().text,
                 std::string("Successful   = 0   Already Exists  =  30 \r\n Unsuccessful  =  0"));
        AppState saved;
        QCOMPARE(ReadStartupInfo(saved, m_dir->path()), 1);
        QCOMPARE(saved.GetStartupInfo()->Text(rec::categoryName, 0),
                 std::string("Main Dictionary"));
    }

    void unreadablePackageStepsBackToTheFirstPage() {
        // Only the config file goes; the package folder stays, so the wizard still has a package
        // to try and the failure comes on leaving the first page.
        fs::remove(m_dir->path() / "importdr" / "Number words" / "tvminf32.cfg");
        ImportDictionaryWizard wizard(*m_state, m_prompter);
        wizard.show();
        wizard.next();
        QCOMPARE(m_prompter.shown.back().text,
                 std::string("Unable to open the associated additional dictionary config file."));
        // The message is there as soon as next() returns, but the step back may need the event
        // loop, so it is polled for.
        QTRY_COMPARE(wizard.currentId(), 0);
    }

    // File > Import dictionary Wizard: Finish refills the dialog bar's category list.
    void menuCommandRunsTheWizardAndRefillsTheCategories() {
        DocumentTemplates templates;
        MainWindow frame(*m_state, m_prompter, templates);
        QVERIFY(frame.action(cmd::kImportWizard)->isEnabled());
        QVERIFY(frame.action(cmd::kDownload)->isEnabled());
        // The same value findText gives for no match, so the check after the command also fails if
        // the callback never ran.
        int free = -1;
        // Set up before the command, which does not return until the wizard closes; the callback
        // works the wizard in the meantime. A failing QVERIFY in here leaves only the lambda, not
        // the test.
        test::ModalDriver driver([&](QWidget* modal) {
            auto* wizard = qobject_cast<ImportDictionaryWizard*>(modal);
            QVERIFY(wizard != nullptr);
            wizard->next();
            auto* destination =
                wizard->findChild<QComboBox*>(ctl::Name(ctl::import_wizard::kDestinations));
            free = destination->findText(QStringLiteral("Free"));
            destination->setCurrentIndex(free);
            wizard->next();
            wizard->findChild<QPushButton*>(ctl::Name(ctl::import_wizard::kStart))->click();
            wizard->accept();
        });
        QVERIFY(frame.runCommand(cmd::kImportWizard));
        QVERIFY(free > 0);
        // The dialog bar must show the name at the same row as the wizard did: if the free slot
        // was row 5, the name is looked for at row 5.
        QCOMPARE(frame.dialogBar()->categoryBox()->findText(QStringLiteral("Number words")), free);
    }

    void downloadDialogFetchesFromALocalServer() {
        test::TempFolder remote;
        fs::create_directories(remote.path() / "textfile");
        for (const char* name : {"fruit.txt", "tools.txt"}) {
            test::WriteText(remote.path() / "textfile" / name, "APPLE\n");
        }
        test::FtpServer server(remote.path());
        QVERIFY(server.port() != 0);
        // The server is started first because its port goes into this file, and the file is
        // written before the dialog that connects by it.
        test::WriteText(m_dir->path() / "Tvmix.ini", "[Download settings]\nHost=127.0.0.1\nPort=" +
                                                         std::to_string(server.port()) + "\n");
        DownloadDialog dialog(*m_state);
        dialog.show();
        QVERIFY(
            dialog.findChild<QRadioButton*>(ctl::Name(ctl::download::kConfigured))->isChecked());
        QVERIFY(dialog.findChild<QRadioButton*>(ctl::Name(ctl::download::kNewOnly))->isChecked());
        auto* downloaded = dialog.findChild<QLabel*>(ctl::Name(ctl::download::kDownloaded));
        auto* kept = dialog.findChild<QLabel*>(ctl::Name(ctl::download::kNotOverwritten));
        auto* status = dialog.findChild<QLabel*>(ctl::Name(ctl::download::kStatus));
        QCOMPARE(downloaded->text(), QStringLiteral("0"));
        // A spy records only signals sent after it is made, so it comes before the click.
        QSignalSpy finished(&dialog, &DownloadDialog::downloadFinished);
        QTest::mouseClick(dialog.findChild<QPushButton*>(ctl::Name(ctl::download::kDownload)),
                          Qt::LeftButton);
        QVERIFY(finished.wait(20000));
        QCOMPARE(downloaded->text(), QStringLiteral("2"));
        QCOMPARE(kept->text(), QStringLiteral("0"));
        // Polled, because the last status text may arrive after the finished signal.
        QTRY_COMPARE(status->text(), QStringLiteral("Closed connection to ftp site"));
        QVERIFY(fs::exists(m_dir->path() / "mydata" / "beefiles" / "tools.txt"));

        // The second run finds both files on disk, and the new-only choice keeps them. The counts
        // go from 2 and 0 to 0 and 2, so they start afresh with each run instead of adding up.
        QTest::mouseClick(dialog.findChild<QPushButton*>(ctl::Name(ctl::download::kDownload)),
                          Qt::LeftButton);
        QVERIFY(finished.wait(20000));
        QCOMPARE(downloaded->text(), QStringLiteral("0"));
        QCOMPARE(kept->text(), QStringLiteral("2"));
        QTest::mouseClick(dialog.findChild<QPushButton*>(ctl::Name(ctl::kOk)), Qt::LeftButton);
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
    }

    void okCancelsADownloadUnderWay() {
        // Declared before the dialog so that it is destroyed after it; the client on the worker
        // thread writes to it.
        std::atomic<bool> fetching{false};
        // The third argument makes the client, so this test needs no server.
        DownloadDialog dialog(*m_state, nullptr,
                              [&] { return std::make_unique<StallingClient>(fetching); });
        dialog.show();
        auto* status = dialog.findChild<QLabel*>(ctl::Name(ctl::download::kStatus));
        QTest::mouseClick(dialog.findChild<QPushButton*>(ctl::Name(ctl::download::kDownload)),
                          Qt::LeftButton);
        // Without this wait, OK could be pressed before the transfer had started.
        QTRY_VERIFY(fetching.load());
        // The dialog goes on painting while the worker fetches.
        QTRY_COMPARE(status->text(), QStringLiteral("Fetching slow.txt"));
        QVERIFY(dialog.downloading());
        QTest::mouseClick(dialog.findChild<QPushButton*>(ctl::Name(ctl::kOk)), Qt::LeftButton);
        // Checked without polling: by the time the click returns, the worker must have been
        // cancelled and have stopped.
        QVERIFY(!dialog.downloading());
        QVERIFY(!dialog.isVisible());
        QVERIFY(!fs::exists(m_dir->path() / "mydata" / "beefiles" / "slow.txt"));
        // No part of it under any name: the temporary file went with the cancelled transfer.
        for (const auto& entry : fs::directory_iterator(m_dir->path() / "mydata" / "beefiles")) {
            // Searches anywhere in the name, so a leftover such as slow.txt.tmp would be caught as
            // well.
            QVERIFY2(entry.path().filename().string().find("slow.txt") == std::string::npos,
                     entry.path().c_str());
        }
    }

    // A bee files folder that is a link to another folder is written through by no download:
    // the run ends with a message naming the link.
    void downloadIntoALinkedFolderNamesTheLink() {
        AddInstallationFolder(m_dir->path());
        const fs::path linked = m_dir->path() / "mydata" / "beefiles";
        const fs::path outside = m_dir->path() / "outside";
        // The folder is made sure to exist, moved aside with its contents, and replaced by a link
        // under its old name. The rename needs the folder to be there, and the link needs the name
        // to be free.
        fs::create_directories(linked);
        fs::rename(linked, outside);
        fs::create_directory_symlink(outside, linked);
        // Taken before the download and compared at the end, to show that nothing in the link's
        // target changed.
        const auto before = test::TreeContents(outside);
        test::ModalDriver driver;
        DownloadDialog dialog(*m_state, nullptr, [] { return std::make_unique<OneFileClient>(); });
        dialog.show();
        QSignalSpy finished(&dialog, &DownloadDialog::downloadFinished);
        QTest::mouseClick(dialog.findChild<QPushButton*>(ctl::Name(ctl::download::kDownload)),
                          Qt::LeftButton);
        QVERIFY(finished.wait(20000));
        // Polled, since the message may come after the finished signal; it also ensures back() has
        // something to return.
        QTRY_VERIFY(!driver.messages.empty());
        QCOMPARE(driver.messages.back().title, QStringLiteral("Warning!"));
        QCOMPARE(driver.messages.back().text,
                 QString::fromStdString(linked.string()) +
                     QStringLiteral(" is a link to another folder. Tavimo does not follow links "
                                    "inside its folder; nothing was read or written through it."));
        // The client delivers its file in full, so a count of 0 means the file was turned away on
        // the receiving side.
        QCOMPARE(dialog.findChild<QLabel*>(ctl::Name(ctl::download::kDownloaded))->text(),
                 QStringLiteral("0"));
        QVERIFY(test::TreeContents(outside) == before);
    }

  private:
    // Filled once and only copied from afterwards, while the folder and state below are replaced
    // for each test.
    std::unique_ptr<test::TempFolder> m_built;
    std::unique_ptr<test::TempFolder> m_dir;
    std::unique_ptr<AppState> m_state;
    test::ScriptedPrompter m_prompter;
};

// Supplies main() with the application object that widgets need. The moc output is included below
// because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(TransferWindowsTest)
#include "TransferWindowsTest.moc"
