/*
 * Drives the settings sheets, the new-user wizard, the two-state button and the timed notice
 * through their widgets, as a user would, with clicks, keys and page changes. Each test gets a
 * fresh temporary installation and a default startup record held in memory, with slot 1 as the
 * current user. The sheet and wizard tests look at three places: what the controls show, what the
 * in-memory record holds, and what a second AppState reads back from the folder. That second state
 * matters because only it proves that something was written to disk. Messages go to a scripted
 * prompter, so a test can require silence or an exact text.
 */
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QWizard>
#include <QtTest>

#include "app/ControlIds.h"
#include "gui/ModalDriver.h"
#include "maintenance/TwoStateButton.h"
#include "records/TimedNoticeDialog.h"
#include "settings/LearnerSettings.h"
#include "settings/ListSetupSheet.h"
#include "settings/NewUserWizard.h"
#include "settings/StartupInfoFile.h"
#include "settings/TextSpinBox.h"
#include "settings/UserSetupSheet.h"
#include "support/ScriptedPrompter.h"
#include "support/TempFolder.h"

using namespace tavimo;

// Qt Test runs the private slots as tests, with init and cleanup around each one and around each
// data row. A helper therefore must not be declared among the slots, or it would run as a test of
// its own.
class SheetsTest : public QObject {
    Q_OBJECT

  private slots:
    // Rebuilds everything from nothing, so a test may change the record or write files without
    // affecting the next. The folder comes first because the state is pointed at its path. If the
    // default record can't be made, the QVERIFY fails in init and Qt Test skips the test body.
    void init() {
        m_dir = std::make_unique<test::TempFolder>();
        test::MakeInstallationFolders(m_dir->path(), true);
        m_state = std::make_unique<AppState>();
        m_state->setCurrentDirectory(m_dir->path());
        QVERIFY(MakeDefaultStartupInfo(*m_state));
        m_state->SetCurrentUser(1);
        // The prompter is the one fixture that is not made anew, so messages from an earlier test
        // have to be dropped here.
        m_prompter.shown.clear();
    }
    // Releases in the reverse order of init: the state goes before the folder it points to.
    void cleanup() {
        m_state.reset();
        m_dir.reset();
    }

    // Each row gives five texts to type and, in the last column, the five texts expected after
    // leaving the page, separated by spaces. No expected value may be empty or contain a space,
    // since the test splits that column into exactly five parts. The values a refused entry falls
    // back to are 4, 6, 6, A and C?M.
    void listSetupLeavePageChecks_data() {
        QTest::addColumn<QString>("min");
        QTest::addColumn<QString>("max");
        QTest::addColumn<QString>("size");
        QTest::addColumn<QString>("letter");
        QTest::addColumn<QString>("start");
        QTest::addColumn<QString>("shown");  // min max size letter start after leaving
        // All five entries are valid and kept; the letters come back in capitals, k as K and ab?
        // as AB?.
        QTest::newRow("taken") << "5"
                               << "8"
                               << "12"
                               << "k"
                               << "ab?"
                               << "5 8 12 K AB?";
        // The two limits fall back as a pair: the maximum 5 would be fine beside the default
        // minimum 4, yet with 8 above it both return to 4 and 6.
        QTest::newRow("minAboveMax") << "8"
                                     << "5"
                                     << "6"
                                     << "A"
                                     << "C?M"
                                     << "4 6 6 A C?M";
        // Again the pair falls back together: 8 is accepted as a maximum in the first row, but
        // here the refused minimum 2 takes it back to 6.
        QTest::newRow("minTooSmall") << "2"
                                     << "8"
                                     << "6"
                                     << "A"
                                     << "C?M"
                                     << "4 6 6 A C?M";
        // 51 is just past the limit; the last row shows that 50 is still taken.
        QTest::newRow("sizeTooBig") << "4"
                                    << "6"
                                    << "51"
                                    << "A"
                                    << "C?M"
                                    << "4 6 6 A C?M";
        QTest::newRow("twoLetters") << "4"
                                    << "6"
                                    << "6"
                                    << "AB"
                                    << "C?M"
                                    << "4 6 6 A C?M";
        QTest::newRow("emptyStart") << "4"
                                    << "6"
                                    << "6"
                                    << "A"
                                    << ""
                                    << "4 6 6 A C?M";
        // Twelve characters are one too many, so the default pattern returns; the last row keeps
        // eleven.
        QTest::newRow("longStart") << "4"
                                   << "6"
                                   << "6"
                                   << "A"
                                   << "ABCDEFGHIJKL"
                                   << "4 6 6 A C?M";
        // The accepted extremes in one row: minimum 3, maximum 37, size 50, an eleven-character
        // start, and ? in place of a letter.
        QTest::newRow("anyCharLetter") << "3"
                                       << "37"
                                       << "50"
                                       << "?"
                                       << "ABCDEFGHIJK"
                                       << "3 37 50 ? ABCDEFGHIJK";
    }

    // Types one data row into the first page, leaves the page so that its checks run, and compares
    // the corrected texts. It then accepts the sheet and expects the same five texts in slot 1 of
    // the saved record, so what was shown is also what was stored.
    void listSetupLeavePageChecks() {
        QFETCH(QString, min);
        QFETCH(QString, max);
        QFETCH(QString, size);
        QFETCH(QString, letter);
        QFETCH(QString, start);
        QFETCH(QString, shown);
        ListSetupSheet sheet(*m_state, m_prompter);
        sheet.show();
        QCOMPARE(sheet.windowTitle(), QStringLiteral("List Setup for Free  slot"));
        // Types into a control as a user does. The id may name a line edit or a spin box that
        // contains one, so the inner edit is looked up when the cast fails. The Delete key empties
        // the box first; without it the emptyStart row, which types nothing, would leave the old
        // text in place.
        auto type = [&](int id, const QString& text) {
            QWidget* box = sheet.findChild<QWidget*>(ctl::Name(id));
            QLineEdit* edit = qobject_cast<QLineEdit*>(box);
            if (edit == nullptr) {
                edit = box->findChild<QLineEdit*>();
            }
            edit->selectAll();
            QTest::keyClick(edit, Qt::Key_Delete);
            QTest::keyClicks(edit, text);
        };
        // Reads a control back as text; a TextSpinBox gives its value as a string, so both kinds
        // can be joined and compared alike.
        auto text = [&](int id) {
            QWidget* box = sheet.findChild<QWidget*>(ctl::Name(id));
            if (auto* spin = qobject_cast<TextSpinBox*>(box)) {
                return spin->value();
            }
            return qobject_cast<QLineEdit*>(box)->text();
        };
        // The maximum first: typing a maximum below the minimum is corrected at once.
        type(ctl::list_setup::kMaximum, max);
        type(ctl::list_setup::kMinimum, min);
        type(ctl::list_setup::kSize, size);
        type(ctl::list_setup::kStartLetter, letter);
        type(ctl::list_setup::kPredefinedStart, start);
        sheet.tabs()->setCurrentIndex(1);  // leaving the page runs its checks
        const QString after =
            QStringList{text(ctl::list_setup::kMinimum), text(ctl::list_setup::kMaximum),
                        text(ctl::list_setup::kSize), text(ctl::list_setup::kStartLetter),
                        text(ctl::list_setup::kPredefinedStart)}
                .join(QLatin1Char(' '));
        QCOMPARE(after, shown);
        QVERIFY(m_prompter.shown.empty());  // refusals are silent
        sheet.accept();
        // A new state filled from the folder, so the values compared come from the saved file and
        // not from the record the sheet worked on.
        AppState saved;
        QCOMPARE(ReadStartupInfo(saved, m_dir->path()), 1);
        const QStringList parts = shown.split(QLatin1Char(' '));
        const StartupInfo& info = *saved.GetStartupInfo();
        QCOMPARE(QString::fromStdString(info.Text(rec::minLetters, 1)), parts[0]);
        QCOMPARE(QString::fromStdString(info.Text(rec::maxLetters, 1)), parts[1]);
        QCOMPARE(QString::fromStdString(info.Text(rec::listSize, 1)), parts[2]);
        QCOMPARE(QString::fromStdString(info.Text(rec::startLetter, 1)), parts[3]);
        QCOMPARE(QString::fromStdString(info.Text(rec::predefinedStart, 1)), parts[4]);
    }

    // Two fallbacks on one sheet: a stored list size of 0 is shown as 6, and a promotion threshold
    // equal to the demotion threshold is refused when the page is left. With 40 and 40 entered,
    // both return to 90 and 20.
    void listSetupStoredZeroAndPromotionFallback() {
        StartupInfo& info = *m_state->GetStartupInfo();
        info.SetText(rec::listSize, 1, "0");
        ListSetupSheet sheet(*m_state, m_prompter);
        sheet.show();
        QCOMPARE(sheet.findChild<TextSpinBox*>(ctl::Name(ctl::list_setup::kSize))->value(),
                 QStringLiteral("6"));
        // The thresholds' page has to be the current one, so that switching to page 0 below counts
        // as leaving it.
        sheet.tabs()->setCurrentIndex(4);
        auto* up = sheet.findChild<TextSpinBox*>(ctl::Name(ctl::list_setup::kPromotion));
        auto* down = sheet.findChild<TextSpinBox*>(ctl::Name(ctl::list_setup::kDemotion));
        QCOMPARE(up->value(), QStringLiteral("90"));
        QCOMPARE(down->value(), QStringLiteral("20"));
        up->setValue(QStringLiteral("40"));
        down->setValue(QStringLiteral("40"));
        sheet.tabs()->setCurrentIndex(0);
        QCOMPARE(up->value(), QStringLiteral("90"));
        QCOMPARE(down->value(), QStringLiteral("20"));
        sheet.accept();
        // info refers to the record inside m_state, so it shows what accept stored: the 0 set
        // above has been replaced by 6.
        QCOMPARE(info.Text(rec::listSize, 1), std::string("6"));
        QCOMPARE(info.Text(rec::promotionThreshold, 1), std::string("90"));
    }

    // The minimum may reach the maximum but not pass it. From 6 and 6, a step up of the minimum
    // and a step down of the maximum are both refused; once the maximum is 7, the minimum may step
    // to 7 as well.
    void spinsRefusePassingEachOther() {
        ListSetupSheet sheet(*m_state, m_prompter);
        sheet.show();
        auto* min = sheet.findChild<TextSpinBox*>(ctl::Name(ctl::list_setup::kMinimum));
        auto* max = sheet.findChild<TextSpinBox*>(ctl::Name(ctl::list_setup::kMaximum));
        min->setValue(QStringLiteral("6"));
        min->stepBy(1);  // would pass the maximum 6
        QCOMPARE(min->value(), QStringLiteral("6"));
        max->stepBy(-1);  // would go below the minimum 6
        QCOMPARE(max->value(), QStringLiteral("6"));
        max->stepBy(1);
        QCOMPARE(max->value(), QStringLiteral("7"));
        min->stepBy(1);
        QCOMPARE(min->value(), QStringLiteral("7"));

        // Typing a maximum below the minimum takes the minimum's text.
        QLineEdit* maxEdit = max->findChild<QLineEdit*>();
        // With the old text selected, the typed 5 replaces it. As 5 is below the minimum 7, the
        // box shows 7 straight away, without the page being left.
        maxEdit->selectAll();
        QTest::keyClicks(maxEdit, QStringLiteral("5"));
        QCOMPARE(max->value(), QStringLiteral("7"));
    }

    // Changes the controls on every page and then cancels. The record must be byte for byte as
    // before and neither settings file may exist, which also relies on init making the default
    // record without writing it to disk.
    void cancelChangesNothing() {
        const auto before = m_state->GetStartupInfo()->bytes();
        ListSetupSheet sheet(*m_state, m_prompter);
        sheet.show();
        for (int page = 0; page < sheet.tabs()->count(); ++page) {
            sheet.tabs()->setCurrentIndex(page);
            // The search covers only the current page's widget, so each control is changed while
            // its page is showing, and moving on then leaves a page with altered values.
            for (QRadioButton* radio :
                 sheet.tabs()->currentWidget()->findChildren<QRadioButton*>()) {
                radio->click();
            }
            for (TextSpinBox* spin : sheet.tabs()->currentWidget()->findChildren<TextSpinBox*>()) {
                spin->stepBy(1);
            }
            for (QCheckBox* check : sheet.tabs()->currentWidget()->findChildren<QCheckBox*>()) {
                check->click();
            }
        }
        // The loop ends on the last page; going back to the first makes that page be left too
        // before the cancel.
        sheet.tabs()->setCurrentIndex(0);
        sheet.reject();
        QVERIFY(m_state->GetStartupInfo()->bytes() == before);
        QVERIFY(!std::filesystem::exists(m_dir->path() / "progdata/tvminf32.cfg"));
        QVERIFY(!std::filesystem::exists(LearnerSettingsPath(m_dir->path(), 1)));
    }

    // The learn page shows the learner's speech and dictation options (defaults without a
    // file) and OK stores them in that learner's own file, leaving the record's layout alone.
    void learnPageStoresHearingOptionsInTheLearnersFile() {
        ListSetupSheet sheet(*m_state, m_prompter);
        sheet.show();
        sheet.tabs()->setCurrentIndex(3);
        auto* speak = sheet.findChild<QCheckBox*>(QStringLiteral("speakMissing"));
        auto* dictation = sheet.findChild<QCheckBox*>(QStringLiteral("dictation"));
        QVERIFY(speak != nullptr && dictation != nullptr);
        QVERIFY(speak->isChecked());
        QVERIFY(!dictation->isChecked());
        // One click flips each box from its default, speech on and dictation off, which gives the
        // pair {false, true} expected below.
        speak->click();
        dictation->click();
        sheet.accept();
        QVERIFY(m_prompter.shown.empty());
        QCOMPARE(ReadLearnerOptions(m_dir->path(), 1), (LearnerOptions{false, true}));
        // Learner 0 still reads the defaults, so the options were stored for learner 1 alone.
        QCOMPARE(ReadLearnerOptions(m_dir->path(), 0), LearnerOptions{});

        // A second sheet on the same state must show the stored options and not the defaults.
        ListSetupSheet again(*m_state, m_prompter);
        again.show();
        again.tabs()->setCurrentIndex(3);
        QVERIFY(!again.findChild<QCheckBox*>(QStringLiteral("speakMissing"))->isChecked());
        QVERIFY(again.findChild<QCheckBox*>(QStringLiteral("dictation"))->isChecked());
        again.reject();
    }

    // Picks slot 6 in the wizard while slot 1 is current, then expects the name and the UK choice
    // under slot 6 in the saved file. The current user stays 1: making a new user does not switch
    // to it.
    void wizardNamesTheChosenSlot() {
        test::ModalDriver driver;
        NewUserWizard wizard(*m_state, m_prompter);
        wizard.show();
        auto* list = wizard.findChild<QListWidget*>(ctl::Name(ctl::new_user_wizard::kSlots));
        QCOMPARE(list->currentRow(), 1);  // the current user's slot
        list->setCurrentRow(6);
        wizard.next();
        auto* name = wizard.findChild<QLineEdit*>(ctl::Name(ctl::new_user_wizard::kName));
        QCOMPARE(name->text(), QString());  // a free slot offers an empty box
        QTest::keyClicks(name, QStringLiteral("Zoe"));
        wizard.findChild<QRadioButton*>(ctl::Name(ctl::new_user_wizard::kUk))->click();
        wizard.button(QWizard::FinishButton)->click();
        QCOMPARE(wizard.result(), int(QDialog::Accepted));
        AppState saved;
        QCOMPARE(ReadStartupInfo(saved, m_dir->path()), 1);
        QCOMPARE(saved.GetStartupInfo()->Text(rec::userName, 6), std::string("Zoe"));
        QCOMPARE(saved.GetStartupInfo()->Int(rec::englishUK, 6), 1);
        QCOMPARE(m_state->GetCurrentUser(), 1);
    }

    // Selecting a user and renaming act at once on the state, before the sheet is closed. The
    // first sheet is cancelled and its changes remain; the second is accepted, and the saved file
    // is then read back.
    void userSetupPagesActAsTheUserGoes() {
        UserSetupSheet sheet(*m_state, m_prompter);
        sheet.show();
        sheet.findChild<QListWidget*>(ctl::Name(ctl::user_setup::kUsers))->setCurrentRow(4);
        QCOMPARE(m_state->GetCurrentUser(), 4);
        sheet.tabs()->setCurrentIndex(2);  // New User
        auto* edit = sheet.findChild<QLineEdit*>(ctl::Name(ctl::user_setup::kNewName));
        edit->setText(QStringLiteral("Max"));
        QTest::mouseClick(sheet.findChild<QPushButton*>(ctl::Name(ctl::user_setup::kRename)),
                          Qt::LeftButton);
        QCOMPARE(m_prompter.Texts(), std::vector<std::string>{"Confirmed"});
        QCOMPARE(m_state->GetStartupInfo()->Text(rec::userName, 4), std::string("Max"));
        sheet.tabs()->setCurrentIndex(3);  // Start up User
        sheet.findChild<QListWidget*>(ctl::Name(ctl::user_setup::kStartupUser))->setCurrentRow(4);
        sheet.findChild<QCheckBox*>(ctl::Name(ctl::user_setup::kLastUser))->click();
        sheet.reject();  // Cancel undoes nothing already done, and does not leave the page
        QCOMPARE(m_state->GetStartupInfo()->Int(rec::lastUserStarts), 1);
        UserSetupSheet again(*m_state, m_prompter);
        again.show();
        again.tabs()->setCurrentIndex(3);
        again.findChild<QListWidget*>(ctl::Name(ctl::user_setup::kStartupUser))->setCurrentRow(4);
        // The first sheet left the option at 1, so this click turns it off again, and the file
        // must hold 0.
        again.findChild<QCheckBox*>(ctl::Name(ctl::user_setup::kLastUser))->click();
        again.accept();
        AppState saved;
        QCOMPARE(ReadStartupInfo(saved, m_dir->path()), 1);
        QCOMPARE(saved.GetStartupInfo()->Int(rec::startupUser), 4);
        QCOMPARE(saved.GetStartupInfo()->Int(rec::lastUserStarts), 0);
    }

    // Covers both modes. Unlatched, the button rests on image B, shows A on a click and returns to
    // B by itself; latched, the picture follows SetState and a click leaves it alone.
    void twoStateButtonPictures() {
        TwoStateButton push;
        push.resize(80, 50);
        // The pixmaps are left unpainted, since only which image is shown is compared and not its
        // content.
        push.SetImages([](const QSize& s) { return QPixmap(s); },
                       [](const QSize& s) { return QPixmap(s); });
        push.show();
        QCOMPARE(push.shownImage(), TwoStateButton::Image::B);
        // The second round shows that the button can be clicked again after it has returned. A
        // must still be there after 100 ms, and B must be back within 2 seconds.
        for (int i = 0; i < 2; ++i) {
            QTest::mouseClick(&push, Qt::LeftButton);
            QCOMPARE(push.shownImage(), TwoStateButton::Image::A);
            QTest::qWait(100);
            QCOMPARE(push.shownImage(), TwoStateButton::Image::A);
            QTRY_COMPARE_WITH_TIMEOUT(push.shownImage(), TwoStateButton::Image::B, 2000);
        }

        TwoStateButton latched;
        latched.SetLatched(true);
        latched.SetState(2);
        latched.show();
        QTest::mouseClick(&latched, Qt::LeftButton);
        QCOMPARE(latched.shownImage(), TwoStateButton::Image::B);
        latched.SetState(1);
        QCOMPARE(latched.shownImage(), TwoStateButton::Image::A);
        // State 1 shows A; 2 and the out-of-range 7 both show B.
        latched.SetState(7);
        QCOMPARE(latched.shownImage(), TwoStateButton::Image::B);
    }

    // A notice with a full text closes itself as accepted after its time. One with the
    // single-character text x shows "Warning!" instead and stays open until it is dismissed.
    void workingDialogClosesItself() {
        TimedNoticeDialog notice(QStringLiteral("Poor quality sound device"), 300);
        QElapsedTimer clock;
        clock.start();
        QCOMPARE(notice.exec(), int(QDialog::Accepted));
        // The limit is 50 ms below the 300 asked for, as Qt's timers may fire slightly early.
        QVERIFY(clock.elapsed() >= 250);
        QCOMPARE(notice.findChild<QLabel*>(ctl::Name(ctl::working::kText))->text(),
                 QStringLiteral("Poor quality sound device"));

        TimedNoticeDialog shortText(QStringLiteral("x"), 50);
        // exec blocks, so the check has to run from a timer inside its event loop. 400 ms is well
        // past the 50 ms given to the notice, and the accept call is what lets exec return.
        QTimer::singleShot(400, &shortText, [&] {
            QVERIFY(shortText.isVisible());  // it did not close by itself
            shortText.accept();
        });
        shortText.exec();
        QCOMPARE(shortText.findChild<QLabel*>(ctl::Name(ctl::working::kText))->text(),
                 QStringLiteral("Warning!"));
    }

  private:
    // Declared before the state, so that even without cleanup the folder would be destroyed after
    // it.
    std::unique_ptr<test::TempFolder> m_dir;
    std::unique_ptr<AppState> m_state;
    // Shared by all tests and handed to each sheet and wizard; init clears what it has recorded.
    test::ScriptedPrompter m_prompter;
};

// Supplies main and the application object the widgets need. The moc file is included after it
// because a class with Q_OBJECT is defined in this source file and not in a header.
QTEST_MAIN(SheetsTest)
#include "SheetsTest.moc"
