// The insight shown in the windows, on the offscreen platform: the bee window's marks of a wrong
// answer, and the answer log the window feeds.
// The dictionary's headers use the name `slots`, which Qt makes a macro: they come first.
#include "gui/QuickLearner.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QtTest>
#include <map>

#include "SqliteAnswerStore.h"
#include "SystemClock.h"
#include "app/CommandTable.h"
#include "app/ControlIds.h"
#include "app/MainWindow.h"
#include "app/TavimoApplication.h"
#include "bee/AnswerEdit.h"
#include "bee/BeeDialog.h"
#include "bee/BeeEngine.h"
#include "bee/TrafficLight.h"
#include "gui/ModalDriver.h"
#include "insight/InsightFiles.h"
#include "insight/ProgressPanel.h"
#include "insight/ProgressView.h"
#include "records/HistoryFile.h"
#include "records/WordUseFile.h"
#include "reports/ReportView.h"
#include "settings/StartupInfoFile.h"
#include "support/LearnerInstallation.h"
#include "support/ScriptedPrompter.h"

using namespace tavimo;

namespace {

constexpr int kTimeoutMs = 20000;

// Saves a picture of `widget` when TAVIMO_SHOT_DIR names a folder.
void Shot(QWidget& widget, const char* name) {
    const QString dir = qEnvironmentVariable("TAVIMO_SHOT_DIR");
    if (!dir.isEmpty()) {
        widget.grab().save(dir + QLatin1Char('/') + QLatin1String(name) + QStringLiteral(".png"));
    }
}

}  // namespace

class InsightWindowTest : public QObject {
    Q_OBJECT

  private slots:
    // A wrong answer shows the learner's spelling with the wrong letters marked (colour and
    // underline) and names a near miss while the display line says what it always says; the
    // answers are in the log after the pass.
    void beeWindowMarksAWrongAnswerAndLogsIt() {
        test::LearnerInstallation inst;
        StartupInfo& r = test::MakeOneSecondLearner(inst.info());
        r.SetNumber(rec::listSize, 0, 2);
        r.SetNumber(rec::pauseTime, 0, 3);
        r.SetInt(rec::englishUK, 0, 1);
        r.SetInt(rec::englishUS, 0, 0);
        QCOMPARE(CreateDictionaryFile(inst.progdata("sonddict.dis")), CreateResult::Created);
        QVERIFY(CreateHistory(inst.state, 10, 0, false, inst.clock));
        QVERIFY(test::AddDictionaryWords(inst.state, {"SEPARATE", "MASTER"}));
        const QString wrong = QStringLiteral(
            "<span style=\"color:#c00000; font-weight:bold; text-decoration:underline\">%1</span>");
        const QString swapped = QStringLiteral(
            "<span style=\"color:#0040c0; font-weight:bold; text-decoration:overline\">%1</span>");
        struct Expected {
            QString typed;
            QString marks;
            QString note;
        };
        const std::map<std::string, Expected> expected = {
            {"SEPARATE",
             {QStringLiteral("seperate"),
              QStringLiteral("SEP") + wrong.arg(QLatin1Char('E')) + QStringLiteral("RATE"),
              QStringLiteral("Near miss: one letter wrong")}},
            {"MASTER",
             {QStringLiteral("matser"),
              QStringLiteral("MA") + swapped.arg(QLatin1Char('T')) + swapped.arg(QLatin1Char('S')) +
                  QStringLiteral("ER"),
              QStringLiteral("Near miss: two letters swapped")}},
        };
        test::ScriptedPrompter prompter;
        SystemClock clock;
        BeeDialog dialog(inst.state, prompter, clock, {});
        dialog.show();
        auto* display = dialog.findChild<QLabel*>(ctl::Name(ctl::bee::kDisplay));
        auto* marks = dialog.findChild<QLabel*>(QStringLiteral("answerMarks"));
        QVERIFY(marks != nullptr);
        QTRY_COMPARE(display->text(), QStringLiteral("Press the start or Repeat Buttons."));

        QTest::mouseClick(dialog.findChild<QWidget*>(ctl::Name(ctl::bee::kStart)), Qt::LeftButton);
        auto* light = dialog.findChild<TrafficLight*>(ctl::Name(ctl::bee::kLight));
        QString lastMarks;
        for (int i = 0; i < 2; ++i) {
            QVERIFY(QTest::qWaitFor([&] { return light->state() == 2; }, kTimeoutMs));
            const std::string word = dialog.engine().word();
            QVERIFY(expected.count(word) == 1);
            const Expected& e = expected.at(word);
            QVERIFY(marks->text().isEmpty());
            QTest::keyClicks(dialog.answerBox(), e.typed);
            QTest::keyClick(dialog.answerBox(), Qt::Key_Return);
            QTRY_VERIFY_WITH_TIMEOUT(!marks->text().isEmpty(), kTimeoutMs);
            lastMarks = marks->text();
            QVERIFY2(lastMarks.startsWith(e.marks), qPrintable(lastMarks));
            QCOMPARE(lastMarks.contains(QStringLiteral("Near miss")), !e.note.isEmpty());
            QVERIFY(lastMarks.contains(e.note));
            if (i == 0) {
                // The pause after the first answer: the display line is the program's own.
                QCOMPARE(display->text(), QStringLiteral("You have spelt  ") +
                                              QString::fromStdString(word) +
                                              QStringLiteral("   incorrectly"));
                Shot(dialog, "bee-marked-misspelling");
            }
        }

        // The marks of the last answer stay beside the summary until the next pass.
        QTRY_VERIFY_WITH_TIMEOUT(!dialog.engine().passRunning(), kTimeoutMs);
        QCOMPARE(marks->text(), lastMarks);
        Shot(dialog, "bee-marks-after-the-pass");
        SqliteAnswerStore log;
        QVERIFY(log.Open(AnswerLogPath(inst.state)));
        std::vector<AnswerRow> rows;
        QVERIFY(log.RecentAnswers(0, 1, rows));
        QCOMPARE(rows.size(), std::size_t(2));
        for (const AnswerRow& row : rows) {
            QVERIFY(!row.right);
            QCOMPARE(QString::fromStdString(row.answer), expected.at(row.word).typed.toUpper());
        }
        dialog.reject();
    }

    // The Reports menu's insight commands: Trouble words in a report window, Progress in a
    // window of its own, and Make list from trouble words as the learner's text list.
    void reportsCommandsShowTheLogAndMakeTheList() {
        test::LearnerInstallation inst;
        QCOMPARE(CreateDictionaryFile(inst.progdata("sonddict.dis")), CreateResult::Created);
        inst.info().SetNumber(rec::maxLetters, 0, 9);  // SEPARATE fits the learner's lengths
        QVERIFY(SaveStartupInfo(inst.state));
        {
            SqliteAnswerStore log;
            QVERIFY(log.Open(AnswerLogPath(inst.state)));
            for (int day = 0; day < 2; ++day) {
                const char* when = day == 0 ? "2026-03-01 17:00:00" : "2026-03-02 17:00:00";
                log.BeginPass({0, 0, when, false, 0, 1, 0, 4, 9});
                log.AddAnswer({"SEPARATE", "SEPERATE", false, when});
                log.AddAnswer({"APPLE", "APPLE", true, when});
                QVERIFY(log.EndPass(true, 1));
            }
        }
        const QString home = QDir::currentPath();
        QDir::setCurrent(QString::fromStdString(inst.folder.path().string()));
        {
            test::ModalDriver driver;
            TavimoApplication app;
            QVERIFY(app.InitInstance());
            MainWindow* frame = app.mainFrame();
            QVERIFY(frame->runCommand(cmd::kTroubleWords));
            auto* report = dynamic_cast<ReportView*>(frame->activeDocument());
            QVERIFY(report != nullptr);
            QVERIFY2(report->plainText().contains(QStringLiteral("separate (2 times: seperate)")),
                     qPrintable(report->plainText()));
            QVERIFY(!report->plainText().contains(QStringLiteral("apple")));
            QVERIFY(frame->runCommand(cmd::kProgress));
            auto* progress = dynamic_cast<ProgressView*>(frame->activeDocument());
            QVERIFY(progress != nullptr);
            QVERIFY(progress->plainText().startsWith(QStringLiteral("pass,when,")));
            QVERIFY(frame->runCommand(cmd::kTroubleWordsList));
            LearnerFile list = OpenWordUse(app.state(), 0, LearnerFile::kRead, true);
            QVERIFY(list);
            std::vector<WordUseRecord> records;
            QVERIFY(ReadWordUseHeader(app.state(), list, true));
            QVERIFY(ReadListChain(list, records));
            QCOMPARE(records.size(), std::size_t(1));
            QCOMPARE(records[0].word, std::string("SEPARATE"));
            // The learner is told the list is made, and how long it is.
            QCOMPARE(driver.messages.size(), std::size_t(1));
            QCOMPARE(driver.messages[0].text,
                     QStringLiteral("The list of your trouble words is made (1 in all), ready for "
                                    "Spelling Bee using Text files."));
            app.ExitInstance();
        }
        QDir::setCurrent(home);
    }

    // The progress widget renders its charts offscreen from a crafted log: one point per first
    // pass, the words mastered rising, the most missed words as bars, the patterns listed.
    void progressWidgetChartsACraftedLog() {
        test::LearnerInstallation inst;
        inst.info().SetText(rec::userName, 1, "Ann Smith");
        {
            SqliteAnswerStore log;
            QVERIFY(log.Open(AnswerLogPath(inst.state)));
            const char* days[] = {"2026-03-01 17:00:00", "2026-03-02 17:00:00",
                                  "2026-03-03 17:00:00", "2026-03-04 17:00:00"};
            for (int day = 0; day < 4; ++day) {
                log.BeginPass({0, 1, days[day], false, 0, 1, day < 2 ? 0 : 1, 4 + day, 7 + day});
                log.AddAnswer({"SEPARATE", day < 3 ? "SEPERATE" : "SEPARATE", day == 3, days[day]});
                log.AddAnswer({"RECEIVE", day == 0 ? "RECIEVE" : "RECEIVE", day != 0, days[day]});
                log.AddAnswer({"APPLE", "APPLE", true, days[day]});
                QVERIFY(log.EndPass(true, day == 3 ? 3 : day == 0 ? 1 : 2));
            }
            // A repeat pass is not a point of its own.
            log.BeginPass({0, 1, days[3], false, 1, 1, 1, 7, 10});
            log.AddAnswer({"SEPARATE", "SEPARATE", true, days[3]});
            QVERIFY(log.EndPass(true, 1));
        }
        ProgressPanel widget;
        QVERIFY(widget.loadLearner(inst.state, 1));
        widget.resize(900, 700);
        auto* title = widget.findChild<QLabel*>(QStringLiteral("title"));
        QCOMPARE(title->text(), QStringLiteral("Progress of Ann Smith"));

        const auto lines = [&](const char* name) {
            return widget.findChild<ProgressChart*>(QLatin1String(name))->series();
        };
        const QList<QPointF> score = lines("scoreChart").at(0).points;
        QCOMPARE(score.size(), 4);
        QCOMPARE(score.at(0).y(), 1.0);
        QCOMPARE(score.at(3).y(), 3.0);
        QCOMPARE(lines("levelChart").size(), 3);
        const QList<QPointF> mastered = lines("masteredChart").at(0).points;
        // APPLE is mastered by the second bee, RECEIVE by the third, SEPARATE not yet.
        QCOMPARE(mastered.at(0).y(), 0.0);
        QCOMPARE(mastered.at(1).y(), 1.0);
        QCOMPARE(mastered.at(3).y(), 2.0);
        const auto* missed = widget.findChild<ProgressChart*>(QStringLiteral("missedChart"));
        QVERIFY(missed->bars());
        QCOMPARE(missed->series().at(0).points.size(), 2);
        QCOMPARE(missed->series().at(0).points.at(0).y(), 3.0);
        QCOMPARE(missed->categories().at(0), QStringLiteral("separate"));
        const QString patterns = widget.findChild<QLabel*>(QStringLiteral("patterns"))->text();
        QVERIFY2(patterns.contains(QStringLiteral("vowel swapped: 3 (seperate / separate)")),
                 qPrintable(patterns));
        QVERIFY(patterns.contains(QStringLiteral("ie/ei: 1 (recieve / receive)")));
        QVERIFY(widget.csv().startsWith(QStringLiteral("pass,when,")));
        QCOMPARE(widget.csv().count(QLatin1Char('\n')), 6);

        const QImage picture = widget.grab().toImage();
        QCOMPARE(picture.size(), QSize(900, 700));
        // Something was drawn besides the background.
        QSet<QRgb> colours;
        for (int y = 0; y < picture.height(); y += 7) {
            for (int x = 0; x < picture.width(); x += 7) {
                colours.insert(picture.pixel(x, y));
            }
        }
        QVERIFY(colours.size() > 10);
        Shot(widget, "progress-widget");

        // A learner without bees gets empty charts, not a failure.
        ProgressPanel empty;
        QVERIFY(empty.loadLearner(inst.state, 4));
        QCOMPARE(empty.findChild<ProgressChart*>(QStringLiteral("scoreChart"))
                     ->series()
                     .at(0)
                     .points.size(),
                 0);
    }

    // The windows' error patterns hear each word in the learner's voice, from the sound module:
    // the H of HERB is silent for the U.S. learner 0 and sounded for the U.K. learner 1.
    void windowsNameSilentLettersInTheLearnersVoice() {
        test::LearnerInstallation inst;
        QCOMPARE(CreateDictionaryFile(inst.progdata("sonddict.dis")), CreateResult::Created);
        for (const int slot : {0, 1}) {
            inst.info().SetInt(rec::englishUK, slot, slot);
            inst.info().SetInt(rec::englishUS, slot, 1 - slot);
        }
        QVERIFY(SaveStartupInfo(inst.state));
        {
            SqliteAnswerStore log;
            QVERIFY(log.Open(AnswerLogPath(inst.state)));
            for (const int slot : {0, 1}) {
                log.BeginPass({0, slot, "2026-03-01 17:00:00", false, 0, 1, 0, 4, 9});
                log.AddAnswer({"HERB", "ERB", false, "2026-03-01 17:00:00"});
                QVERIFY(log.EndPass(true, 0));
            }
        }
        const QString silent = QStringLiteral("silent letter left out: 1 (erb / herb)");
        for (const int slot : {0, 1}) {
            ProgressPanel widget;
            QVERIFY(widget.loadLearner(inst.state, slot));
            const QString patterns = widget.findChild<QLabel*>(QStringLiteral("patterns"))->text();
            QVERIFY2(patterns.contains(silent) == (slot == 0), qPrintable(patterns));
        }
        const QString home = QDir::currentPath();
        QDir::setCurrent(QString::fromStdString(inst.folder.path().string()));
        {
            test::ModalDriver driver;
            TavimoApplication app;
            QVERIFY(app.InitInstance());
            MainWindow* frame = app.mainFrame();
            QCOMPARE(app.state().GetCurrentUser(), 0);
            QVERIFY(frame->runCommand(cmd::kTroubleWords));
            auto* report = dynamic_cast<ReportView*>(frame->activeDocument());
            QVERIFY(report != nullptr);
            QVERIFY2(report->plainText().contains(silent), qPrintable(report->plainText()));
            app.ExitInstance();
        }
        QDir::setCurrent(home);
    }
};

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    InsightWindowTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "InsightWindowTest.moc"
