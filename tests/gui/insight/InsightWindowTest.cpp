// The insight shown in the windows, on the offscreen platform: the bee window's marks of a wrong
// answer, and the answer log the window feeds.
// The dictionary's headers use the name `slots`, which Qt makes a macro: they come first.
#include "dictionary/DictionaryFile.h"
#include "dictionary/WordOperations.h"

#include <QApplication>
#include <QLabel>
#include <QtTest>

#include "SqliteAnswerStore.h"
#include "SystemClock.h"
#include "bee/BeeEngine.h"
#include "bee/CAnswerEdit.h"
#include "bee/CDictBeeDlg.h"
#include "bee/CTrafficLight.h"
#include "records/HistoryFile.h"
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
    // A wrong answer shows the learner's spelling with the wrong letter marked (colour and
    // underline) and names the near miss; the answer is in the log after the pass.
    void beeWindowMarksAWrongAnswerAndLogsIt() {
        test::LearnerInstallation inst;
        StartupInfo& r = inst.info();
        r.SetText(rec::userName, 0, "Ann Smith");
        r.SetNumber(rec::listSize, 0, 1);
        r.SetNumber(rec::minLetters, 0, 3);
        r.SetNumber(rec::maxLetters, 0, 9);
        r.SetNumber(rec::showTime, 0, 1);
        r.SetNumber(rec::inputDelay, 0, 1);
        r.SetNumber(rec::answerTime, 0, 8);
        r.SetNumber(rec::pauseTime, 0, 3);
        r.SetInt(rec::manualMode, 0, 1);
        r.SetInt(rec::englishUK, 0, 1);
        r.SetInt(rec::englishUS, 0, 0);
        r.SetInt(rec::userSoundOn, 0, 0);
        QCOMPARE(CreateDictionaryFile(inst.progdata("sonddict.dis")), CreateResult::Created);
        QVERIFY(CreateHistory(inst.state, 10, 0, false, inst.clock));
        {
            auto file = DictionaryFile::Open(inst.state);
            QVERIFY(file.has_value());
            CurrentWord word;
            word.setLanguage(3);
            word.setKindCode(1);
            QCOMPARE(InsertWord(*file, word, "SEPARATE"), DictResult::Ok);
        }
        test::ScriptedPrompter prompter;
        SystemClock clock;
        CDictBeeDlg dialog(inst.state, prompter, clock, {});
        dialog.show();
        auto* display = dialog.findChild<QLabel*>(QStringLiteral("1034"));
        auto* marks = dialog.findChild<QLabel*>(QStringLiteral("answerMarks"));
        QVERIFY(marks != nullptr);
        QTRY_COMPARE(display->text(), QStringLiteral("Press the start or Repeat Buttons."));

        QTest::mouseClick(dialog.findChild<QWidget*>(QStringLiteral("1024")), Qt::LeftButton);
        auto* light = dialog.findChild<CTrafficLight*>(QStringLiteral("1043"));
        QVERIFY(QTest::qWaitFor([&] { return light->state() == 2; }, kTimeoutMs));
        QTest::keyClicks(dialog.answerBox(), QStringLiteral("seperate"));
        QTest::keyClick(dialog.answerBox(), Qt::Key_Return);
        QTRY_VERIFY_WITH_TIMEOUT(!marks->text().isEmpty(), kTimeoutMs);
        const QString html = marks->text();
        QVERIFY2(html.startsWith(QStringLiteral("SEP<span style=\"color:#c00000; "
                                                "font-weight:bold; text-decoration:underline\">"
                                                "E</span>RATE")),
                 qPrintable(html));
        QVERIFY2(html.contains(QStringLiteral("Near miss: one letter wrong")), qPrintable(html));

        // The marks of the last answer stay beside the summary until the next pass.
        QTRY_VERIFY_WITH_TIMEOUT(!dialog.engine().passRunning(), kTimeoutMs);
        QCOMPARE(marks->text(), html);
        Shot(dialog, "bee-marked-misspelling");
        SqliteAnswerStore log;
        QVERIFY(log.Open(AnswerLogPath(inst.state)));
        std::vector<AnswerRow> rows;
        QVERIFY(log.RecentAnswers(0, 1, rows));
        QCOMPARE(rows.size(), std::size_t(1));
        QCOMPARE(rows[0].word, std::string("SEPARATE"));
        QCOMPARE(rows[0].answer, std::string("SEPERATE"));
        QVERIFY(!rows[0].right);
        dialog.reject();
    }
};

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    InsightWindowTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "InsightWindowTest.moc"
