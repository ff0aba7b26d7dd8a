// The spelling bee window run for real on the offscreen platform: one-second timings, answers
// typed into the real answer box, and the learner's files read back afterwards. There is no
// sound server, so the bee runs silent.
// The dictionary's headers use the name `slots`, which Qt makes a macro: they come first.
#include "gui/QuickLearner.h"

#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QLabel>
#include <QtTest>
#include <algorithm>

#include "SystemClock.h"
#include "app/ControlIds.h"
#include "app/PaletteColours.h"
#include "bee/AnswerEdit.h"
#include "bee/BeeDialog.h"
#include "bee/BeeEngine.h"
#include "bee/BeePalette.h"
#include "bee/TrafficLight.h"
#include "bee/WindowScheduler.h"
#include "core/sound/FakeSound.h"
#include "lists/TextList.h"
#include "maintenance/TwoStateButton.h"
#include "records/HistoryFile.h"
#include "records/WordUseFile.h"
#include "support/FakeClock.h"
#include "support/LearnerInstallation.h"
#include "support/ScriptedPrompter.h"

using namespace tavimo;

namespace {

constexpr int kTimeoutMs = 20000;

// An installation with a dictionary of `words` and a learner in slot 0 with one-second timings.
struct Installation {
    explicit Installation(std::initializer_list<const char*> words) {
        StartupInfo& r = test::MakeOneSecondLearner(inst.info());
        r.SetNumber(rec::listSize, 0, static_cast<long long>(words.size()));
        r.SetInt(rec::englishUK, 0, 1);
        r.SetInt(rec::englishUS, 0, 0);
        r.SetInt(rec::repeatFailures, 0, 1);
        r.SetInt(rec::userSoundOn, 0, 1);
        made = CreateDictionaryFile(inst.progdata("sonddict.dis")) == CreateResult::Created &&
               CreateHistory(inst.state, 10, 0, false, inst.clock) &&
               test::AddDictionaryWords(inst.state, words);
    }

    int Status(const char* word) {
        auto file = DictionaryFile::Open(inst.state);
        CurrentWord found;
        if (!file || FindWord(*file, found, word) != DictResult::Ok) {
            return -1;
        }
        return found.status(0);
    }

    std::vector<WordUseRecord> List(bool text, WordUseHeader* header = nullptr) {
        std::vector<WordUseRecord> records;
        LearnerFile file = OpenWordUse(inst.state, 0, LearnerFile::kRead, text);
        WordUseHeader h;
        if (!file || !ReadWordUseHeaderFields(file, h) || !ReadListChain(file, records)) {
            return {};
        }
        if (header != nullptr) {
            *header = h;
        }
        return records;
    }

    std::vector<HistoryRecord> History() {
        std::vector<HistoryRecord> records;
        LearnerFile file = OpenHistory(inst.state, 0, 2);
        if (!file || !ReadHistoryRecords(file, true, records)) {
            return {};
        }
        return records;
    }

    test::LearnerInstallation inst;
    bool made = false;
};

// What the display line says while no bee runs.
const QString kIdle = QStringLiteral("Press the start or Repeat Buttons.");

// The bee window over an installation, shown, with a scripted prompter and the system clock.
struct BeeWindow {
    explicit BeeWindow(Installation& in, const BeeDialogOptions& options = {})
        : dialog(in.inst.state, prompter, clock, options) {
        dialog.show();
    }

    test::ScriptedPrompter prompter;
    SystemClock clock;
    BeeDialog dialog;
};

QString Text(QWidget& dialog, int id) {
    return dialog.findChild<QLabel*>(ctl::Name(id))->text();
}

int Light(QWidget& dialog) {
    return dialog.findChild<TrafficLight*>(ctl::Name(ctl::bee::kLight))->state();
}

QWidget* Child(QWidget& dialog, int id) {
    return dialog.findChild<QWidget*>(ctl::Name(id));
}

// An output whose sounds last as long as `lengthMs` says, waited for through the window's
// SoundWait as the real output's are; `onPlay` sees the window as each sound starts.
class TimedWaveOutput final : public WaveOutput {
  public:
    std::function<int(const std::string& name)> lengthMs = [](const std::string&) { return 0; };
    std::function<void(const std::string& name)> onPlay;
    std::vector<std::string> played;
    int cut = 0;

    SoundError Open(const std::filesystem::path& path, std::uint32_t& id) override {
        m_name = path.filename().string();
        id = 1;
        return SoundError::None;
    }
    SoundError OpenSpeech(std::string_view word, bool, std::uint32_t& id) override {
        m_name = "speech " + std::string(word);
        id = 1;
        return SoundError::None;
    }
    SoundError Route(std::uint32_t, std::uint32_t) override { return SoundError::None; }
    SoundError PlayToEnd(std::uint32_t) override {
        played.push_back(m_name);
        if (onPlay) {
            onPlay(m_name);
        }
        QElapsedTimer clock;
        clock.start();
        const int ms = lengthMs(m_name);
        if (m_wait != nullptr && m_wait->WaitForSound([&] { return clock.elapsed() >= ms; })) {
            ++cut;
        }
        return SoundError::None;
    }
    SoundError Stop(std::uint32_t) override { return SoundError::None; }
    SoundError Close(std::uint32_t) override { return SoundError::None; }
    void SetSoundWait(SoundWait* wait) override { m_wait = wait; }

  private:
    std::string m_name;
    SoundWait* m_wait = nullptr;
};

bool StartsWith(const std::string& text, const char* prefix) {
    return text.rfind(prefix, 0) == 0;
}

// Answers each word of a pass when the light turns green: `answer` gives what to type for the
// word shown. Returns the words asked, in order.
template <class Answer>
QStringList AnswerPass(BeeDialog& dialog, int words, Answer answer) {
    QStringList asked;
    for (int i = 0; i < words; ++i) {
        if (!QTest::qWaitFor([&] { return Light(dialog) == 2; }, kTimeoutMs)) {
            qWarning("the answer box did not open for word %d", i + 1);
            return asked;
        }
        const QString word = QString::fromStdString(dialog.engine().word());
        asked << word;
        AnswerEdit* box = dialog.answerBox();
        if (!box->isEnabled()) {
            qWarning("the answer box is locked while the light is green");
            return asked;
        }
        QTest::keyClicks(box, answer(word));
        QTest::keyClick(box, Qt::Key_Return);
        if (!QTest::qWaitFor([&] { return Light(dialog) != 2; }, kTimeoutMs)) {
            qWarning("the answer was not marked");
        }
    }
    return asked;
}

}  // namespace

class BeeWindowTest : public QObject {
    Q_OBJECT

  private slots:
    // Start, two right answers typed in lower case and one wrong: the word-use file holds the
    // answers and is spelt through, one history record is appended and the statuses move as
    // the manual mode's table says; Repeat with "Repeat only failures" then asks only the
    // failed word and changes neither the statuses nor the history.
    void beeThroughTheWindowUpdatesTheListHistoryAndStatuses() {
        Installation in({"CAT", "DOG", "BIRD"});
        QVERIFY(in.made);
        BeeWindow bee(in);
        BeeDialog& dialog = bee.dialog;
        QTRY_COMPARE(Text(dialog, ctl::bee::kDisplay), kIdle);
        // No sound device: the learner, whose sound is on, is told once; the switch shows off.
        QCOMPARE(bee.prompter.shown.size(), std::size_t(1));
        QVERIFY(!dialog.engine().soundEnabled());
        QCOMPARE(static_cast<TwoStateButton*>(Child(dialog, ctl::bee::kSound))->GetState(), 2);
        QCOMPARE(Light(dialog), 0);

        QTest::mouseClick(Child(dialog, ctl::bee::kStart), Qt::LeftButton);
        QVERIFY(dialog.engine().passRunning());
        QCOMPARE(dialog.findChild<QPushButton*>(ctl::Name(ctl::kOk))->text(),
                 QStringLiteral("Enter"));
        const QStringList asked = AnswerPass(dialog, 3, [](const QString& word) {
            return word == QStringLiteral("DOG") ? QStringLiteral("dgo") : word.toLower();
        });
        QCOMPARE(asked.size(), 3);
        QTRY_VERIFY_WITH_TIMEOUT(!dialog.engine().passRunning(), kTimeoutMs);
        QCOMPARE(Text(dialog, ctl::bee::kDisplay), kIdle);
        QCOMPARE(Text(dialog, ctl::bee::kScore), QStringLiteral("2"));
        QCOMPARE(Text(dialog, ctl::bee::kListSizeLabel), QStringLiteral("3"));
        QCOMPARE(Light(dialog), 0);
        // The summary stays in the window after the pass.
        auto* summary = dialog.findChild<QLabel*>(QStringLiteral("summary"));
        QVERIFY(summary->isVisible());
        QVERIFY(
            summary->text().startsWith(QStringLiteral("2 out of 3\nWords missed:\nDOG: you "
                                                      "wrote DGO\nLevel: ")));

        WordUseHeader header;
        auto list = in.List(false, &header);
        QCOMPARE(list.size(), std::size_t(3));
        QCOMPARE(int(header.state), list_state::kSpeltThrough);
        for (const WordUseRecord& r : list) {
            const bool dog = r.word == "DOG";
            QCOMPARE(r.answer, dog ? std::string("DGO") : r.word);
            QCOMPARE(int(r.result), dog ? 0 : 1);
            QCOMPARE(int(r.repeats), 0);
        }
        auto history = in.History();
        QCOMPARE(history.size(), std::size_t(1));
        QCOMPARE(int(history[0].score), 2);
        QCOMPARE(int(history[0].listLength), 3);
        QCOMPARE(in.Status("CAT"), 2);
        QCOMPARE(in.Status("BIRD"), 2);
        QCOMPARE(in.Status("DOG"), 0);

        // Repeat only the failure, right this time.
        QTest::mouseClick(Child(dialog, ctl::bee::kRepeat), Qt::LeftButton);
        const QStringList repeated =
            AnswerPass(dialog, 1, [](const QString& word) { return word; });
        QCOMPARE(repeated, QStringList{QStringLiteral("DOG")});
        QTRY_VERIFY_WITH_TIMEOUT(!dialog.engine().passRunning(), kTimeoutMs);
        QCOMPARE(summary->text(), QStringLiteral("Repeat: 1 out of 1"));
        list = in.List(false);
        const auto dog = std::find_if(list.begin(), list.end(),
                                      [](const WordUseRecord& r) { return r.word == "DOG"; });
        QVERIFY(dog != list.end());
        QCOMPARE(int(dog->repeats), 1);
        QCOMPARE(int(dog->result), 1);
        QCOMPARE(in.History().size(), std::size_t(1));
        QCOMPARE(in.Status("DOG"), 0);
        QCOMPARE(bee.prompter.shown.size(), std::size_t(1));

        // OK closes the window when no bee runs.
        QTest::mouseClick(Child(dialog, ctl::bee::kOk), Qt::LeftButton);
        QTRY_VERIFY(!dialog.isVisible());
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
    }

    // A learner who uses no mouse: Alt+S starts, each answer is typed where the focus is and
    // ended with Return; the light and the picture switches tell a screen reader their state.
    void aWholeBeeWithTheKeyboardAlone() {
        Installation in({"CAT", "DOG"});
        QVERIFY(in.made);
        BeeWindow bee(in);
        BeeDialog& dialog = bee.dialog;
        dialog.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        QTRY_COMPARE(Text(dialog, ctl::bee::kDisplay), kIdle);
        auto* light = Child(dialog, ctl::bee::kLight);
        QCOMPARE(light->accessibleDescription(), QStringLiteral("Red: no word is being asked"));
        QCOMPARE(Child(dialog, ctl::bee::kSound)->accessibleDescription(), QStringLiteral("Off"));

        QTest::keyClick(QApplication::focusWidget(), Qt::Key_S, Qt::AltModifier);
        for (int i = 0; i < 2; ++i) {
            QVERIFY(QTest::qWaitFor([&] { return Light(dialog) == 2; }, kTimeoutMs));
            QCOMPARE(light->accessibleDescription(), QStringLiteral("Green: type your answer now"));
            QWidget* focus = QApplication::focusWidget();
            QCOMPARE(focus, static_cast<QWidget*>(dialog.answerBox()));
            QTest::keyClicks(focus, QString::fromStdString(dialog.engine().word()).toLower());
            QTest::keyClick(focus, Qt::Key_Return);
            QVERIFY(QTest::qWaitFor([&] { return Light(dialog) != 2; }, kTimeoutMs));
        }
        QTRY_VERIFY_WITH_TIMEOUT(!dialog.engine().passRunning(), kTimeoutMs);
        QCOMPARE(Text(dialog, ctl::bee::kScore), QStringLiteral("2"));
    }

    // A click on Stop while the word is shown ends the bee: red light, the idle text, Start
    // available again, and nothing lasting written.
    void stopWhileTheWordIsShownReturnsToIdle() {
        Installation in({"CAT", "DOG"});
        QVERIFY(in.made);
        in.inst.info().SetNumber(rec::showTime, 0, 3);
        BeeWindow bee(in);
        BeeDialog& dialog = bee.dialog;
        QTRY_COMPARE(Text(dialog, ctl::bee::kDisplay), kIdle);
        QTest::mouseClick(Child(dialog, ctl::bee::kStart), Qt::LeftButton);
        QTRY_COMPARE_WITH_TIMEOUT(Light(dialog), 1, kTimeoutMs);
        const QString shown = Text(dialog, ctl::bee::kDisplay);
        QVERIFY(shown == QStringLiteral("CAT") || shown == QStringLiteral("DOG"));
        QTest::mouseClick(Child(dialog, ctl::bee::kStop), Qt::LeftButton);
        QTRY_VERIFY(!dialog.engine().passRunning());
        QCOMPARE(Light(dialog), 0);
        QCOMPARE(Text(dialog, ctl::bee::kDisplay), kIdle);
        // Nothing is left to run: the display stays idle.
        QTest::qWait(1500);
        QCOMPARE(Text(dialog, ctl::bee::kDisplay), kIdle);
        QCOMPARE(in.History().size(), std::size_t(0));
        QCOMPARE(in.Status("CAT"), 1);
        // Start works again.
        QTest::mouseClick(Child(dialog, ctl::bee::kStart), Qt::LeftButton);
        QVERIFY(dialog.engine().passRunning());
        QTest::mouseClick(Child(dialog, ctl::bee::kStop), Qt::LeftButton);
        QTRY_VERIFY(!dialog.engine().passRunning());
    }

    // A word without a recording is spoken when it is shown; F5 in the answer box and the "Say
    // it again" button say it again while the box stays open with its clock running.
    void f5AndTheSayAgainButtonSayTheWordAgain() {
        Installation in({"CAT"});
        QVERIFY(in.made);
        test::FakeSoundSystem system;
        system.outputs.push_back({test::GoodOutput("Speakers"), DeviceQuery::Ok});
        test::FakeWaveOutput output;
        BeeDialogOptions options;
        options.soundSystem = &system;
        options.waveOutput = &output;
        BeeWindow bee(in, options);
        BeeDialog& dialog = bee.dialog;
        const auto said = [&output] {
            return std::count(output.calls.begin(), output.calls.end(), "speak CAT uk");
        };
        QTRY_COMPARE(Text(dialog, ctl::bee::kDisplay), kIdle);
        QTest::mouseClick(Child(dialog, ctl::bee::kStart), Qt::LeftButton);
        QVERIFY(QTest::qWaitFor([&] { return Light(dialog) == 2; }, kTimeoutMs));
        QCOMPARE(said(), 1);
        AnswerEdit* box = dialog.answerBox();
        QTest::keyClicks(box, QStringLiteral("ca"));
        QTest::keyClick(box, Qt::Key_F5);
        QTRY_COMPARE(said(), 2);
        QTest::mouseClick(dialog.findChild<QWidget*>(QStringLiteral("sayAgain")), Qt::LeftButton);
        QTRY_COMPARE(said(), 3);
        QVERIFY(box->isEnabled());
        QCOMPARE(box->text(), QStringLiteral("ca"));
        QTest::keyClicks(box, QStringLiteral("t"));
        QTest::keyClick(box, Qt::Key_Return);
        QTRY_VERIFY_WITH_TIMEOUT(!dialog.engine().passRunning(), kTimeoutMs);
        QCOMPARE(dialog.engine().score(), 1);
        QCOMPARE(said(), 3);
        QVERIFY(bee.prompter.shown.empty());
    }

    // Enter from the keyboard alone, wherever the focus is, marks the word in each phase: while
    // the word is shown and during "Now memorise" with the blank the locked box holds, and once
    // the box is open with what was typed.
    void enterFromTheKeyboardMarksTheWordInEveryPhase() {
        struct Phase {
            const char* name;
            int light;
            QString display;  // shown when Enter is pressed; empty: the word
            QString typed;
            const char* answer;
        } phases[] = {
            {"word shown", 1, QString(), QString(), " "},
            {"memorise", 1, QStringLiteral("Now memorise"), QString(), " "},
            {"answering", 2, QStringLiteral("Please  put  your  answer  in  the Text box"),
             QStringLiteral("cat"), "CAT"},
        };
        for (const Phase& phase : phases) {
            Installation in({"CAT"});
            QVERIFY(in.made);
            in.inst.info().SetNumber(rec::showTime, 0, 2);
            in.inst.info().SetNumber(rec::inputDelay, 0, 2);
            BeeWindow bee(in);
            BeeDialog& dialog = bee.dialog;
            dialog.activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(&dialog));
            QTRY_COMPARE(Text(dialog, ctl::bee::kDisplay), kIdle);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_S, Qt::AltModifier);
            const QString shown = phase.display.isEmpty() ? QStringLiteral("CAT") : phase.display;
            QVERIFY2(QTest::qWaitFor(
                         [&] {
                             return Light(dialog) == phase.light &&
                                    Text(dialog, ctl::bee::kDisplay) == shown;
                         },
                         kTimeoutMs),
                     phase.name);
            QWidget* focus = QApplication::focusWidget();
            QVERIFY2(focus != nullptr, phase.name);
            if (!phase.typed.isEmpty()) {
                QTest::keyClicks(focus, phase.typed);
            }
            QTest::keyClick(focus, Qt::Key_Return);
            QTRY_VERIFY_WITH_TIMEOUT(!dialog.engine().passRunning(), kTimeoutMs);
            const std::vector<WordUseRecord> list = in.List(false);
            QCOMPARE(list.size(), std::size_t(1));
            QVERIFY2(list[0].answer == phase.answer, phase.name);
            const bool right = std::string(phase.answer) == "CAT";
            QCOMPARE(int(list[0].result), right ? 1 : 0);
            QCOMPARE(in.History().size(), std::size_t(1));
            QCOMPARE(int(in.History()[0].score), right ? 1 : 0);
        }
    }

    // While a sound plays the window goes on: its timers run, typing reaches the open answer box,
    // and of two Enters pressed then one counts; the feedback sound starts only after the box is
    // emptied and the score shown. A press on Stop cuts a sound short.
    void soundsKeepTheWindowAliveAndHoldItsInput() {
        Installation in({"CAT"});
        QVERIFY(in.made);
        test::FakeSoundSystem system;
        system.outputs.push_back({test::GoodOutput("Speakers"), DeviceQuery::Ok});
        TimedWaveOutput output;
        output.lengthMs = [](const std::string& name) {
            return StartsWith(name, "aenteran") ? 1500 : 50;
        };
        BeeDialogOptions options;
        options.soundSystem = &system;
        options.waveOutput = &output;
        BeeWindow bee(in, options);
        BeeDialog& dialog = bee.dialog;
        AnswerEdit* box = dialog.answerBox();
        bool inSound = false;
        QString boxAtFeedback = QStringLiteral("unset");
        QString scoreAtFeedback;
        output.onPlay = [&](const std::string& name) {
            if (StartsWith(name, "aenteran")) {
                // Typed and pressed while "enter your answer" is heard.
                QTimer::singleShot(200, &dialog, [&] {
                    inSound = dialog.scheduler().waiting();
                    QTest::keyClicks(box, QStringLiteral("cat"));
                    QTest::keyClick(box, Qt::Key_Return);
                    QTest::keyClick(box, Qt::Key_Return);
                });
            } else if (name.find("success") != std::string::npos ||
                       name.find("failed") != std::string::npos) {
                boxAtFeedback = box->text();
                scoreAtFeedback = Text(dialog, ctl::bee::kScore);
            }
        };
        QTRY_COMPARE(Text(dialog, ctl::bee::kDisplay), kIdle);
        QVERIFY(dialog.engine().soundEnabled());
        QTest::mouseClick(Child(dialog, ctl::bee::kStart), Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(!dialog.engine().passRunning(), kTimeoutMs);
        QVERIFY(inSound);
        QCOMPARE(dialog.engine().score(), 1);
        const std::vector<WordUseRecord> list = in.List(false);
        QCOMPARE(list.size(), std::size_t(1));
        QCOMPARE(list[0].answer, std::string("CAT"));
        QCOMPARE(in.History().size(), std::size_t(1));
        QCOMPARE(boxAtFeedback, QString());
        QCOMPARE(scoreAtFeedback, QStringLiteral("1"));

        // A long "please" is cut short by Stop, and the bee returns to idle at once.
        output.lengthMs = [](const std::string& name) {
            return StartsWith(name, "aplease") ? 60000 : 50;
        };
        output.onPlay = [&](const std::string& name) {
            if (StartsWith(name, "aplease")) {
                QTimer::singleShot(200, &dialog, [&] {
                    QTest::mousePress(Child(dialog, ctl::bee::kStop), Qt::LeftButton);
                });
            }
        };
        QElapsedTimer clock;
        clock.start();
        QTest::mouseClick(Child(dialog, ctl::bee::kStart), Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(!dialog.engine().passRunning(), kTimeoutMs);
        QTest::mouseRelease(Child(dialog, ctl::bee::kStop), Qt::LeftButton);
        QVERIFY(clock.elapsed() < 10000);
        QCOMPARE(output.cut, 1);
        QTRY_COMPARE(Text(dialog, ctl::bee::kDisplay), kIdle);
        QCOMPARE(in.History().size(), std::size_t(1));
    }

    // A wait holds back the window's input but not a press on Stop, which ends it.
    void waitDropsInputButAPressOnStopEndsIt() {
        Installation in({"CAT"});
        QVERIFY(in.made);
        BeeWindow bee(in);
        BeeDialog& dialog = bee.dialog;
        QTRY_COMPARE(Text(dialog, ctl::bee::kDisplay), kIdle);
        WindowScheduler& scheduler = dialog.scheduler();
        int scheme = -1;
        bool stopped = false;
        QTimer::singleShot(50, &dialog, [&] {
            // Inside the wait: a click on Change is dropped, a press on Stop is noticed.
            QVERIFY(scheduler.waiting());
            QTest::mouseClick(Child(dialog, ctl::bee::kChange), Qt::LeftButton);
            scheme = dialog.colourScheme();
            QTest::mousePress(Child(dialog, ctl::bee::kStop), Qt::LeftButton);
        });
        scheduler.Run([&] {
            stopped = scheduler.Wait(60000, [&] { return dialog.engine().stopRequested(); });
        });
        QTest::mouseRelease(Child(dialog, ctl::bee::kStop), Qt::LeftButton);
        QVERIFY(stopped);
        QCOMPARE(scheme, 0);
        QVERIFY(!scheduler.waiting());
        QTRY_COMPARE(Text(dialog, ctl::bee::kDisplay), kIdle);
        // Outside a wait the same click changes the scheme.
        QTest::mouseClick(Child(dialog, ctl::bee::kChange), Qt::LeftButton);
        QCOMPARE(dialog.colourScheme(), 1);
    }

    // Text mode: its title, the list boxes and level labels hidden, and a bee over the text
    // list that appends history but leaves the dictionary alone.
    void textModeRunsOverTheTextList() {
        Installation in({"CAT", "DOG"});
        QVERIFY(in.made);
        TextWindowContent window;
        window.text = "cat dog";
        QCOMPARE(MakeTextList(in.inst.state, window, 6, list_state::kNewTextList),
                 text_list::kWritten);
        BeeDialogOptions options;
        options.textMode = true;
        BeeWindow bee(in, options);
        BeeDialog& dialog = bee.dialog;
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Text Spelling Bee"));
        for (int id :
             {ctl::bee::kCategory, ctl::bee::kListSize, ctl::bee::kMinimum, ctl::bee::kMaximum,
              ctl::bee::kListSizeCaption, ctl::bee::kCategoryCaption, ctl::bee::kLevelSetAt,
              ctl::bee::kLevelName, ctl::bee::kLevelProgress, ctl::bee::kPercent}) {
            QVERIFY2(!Child(dialog, id)->isVisible(), qPrintable(QString::number(id)));
        }
        QVERIFY(Child(dialog, ctl::bee::kScore)->isVisible());
        QTRY_COMPARE(Text(dialog, ctl::bee::kDisplay), kIdle);
        QTest::mouseClick(Child(dialog, ctl::bee::kStart), Qt::LeftButton);
        const QStringList asked = AnswerPass(dialog, 2, [](const QString& w) { return w; });
        QCOMPARE(asked.size(), 2);
        QTRY_VERIFY_WITH_TIMEOUT(!dialog.engine().passRunning(), kTimeoutMs);
        WordUseHeader header;
        QCOMPARE(in.List(true, &header).size(), std::size_t(2));
        QCOMPARE(int(header.state), list_state::kSpeltThrough);
        QCOMPARE(in.History().size(), std::size_t(1));
        QCOMPARE(in.Status("CAT"), 1);
        QTest::keyClick(&dialog, Qt::Key_Escape);
        QVERIFY(!dialog.isVisible());
    }

    // The colour schemes, the slider's numbers and the thumb's shade.
    void schemesSliderNumbersAndShade() {
        QCOMPARE(BeeColourScheme(0).background, QColor(140, 185, 185));
        QCOMPARE(BeeColourScheme(5).text, QColor(255, 255, 0));
        QCOMPARE(BeeColourScheme(8).background, BeeColourScheme(0).background);
        QCOMPARE(ThumbShade(QColor(140, 64, 65)), QColor(108, 0, 49));
        QCOMPARE(ThumbShade(QColor(128, 129, 0)), QColor(112, 97, 0));
        const std::vector<int> thirty{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 15, 20, 25, 30};
        QCOMPARE(SliderNumbers(30), thirty);
        QCOMPARE(SliderNumbers(25).size(), std::size_t(25));
        const std::vector<int> fifty = SliderNumbers(50);
        QCOMPARE(fifty.back(), 50);
        QCOMPARE(std::count(fifty.begin(), fifty.end(), 50), 1);
        QCOMPARE(SliderNumbers(27).back(), 27);
    }

    // Eight presses of Change come back to the scheme the learner had, which is stored in the
    // record; the dictionary and text windows keep their own.
    void changeCyclesTheSchemesAndStoresThem() {
        Installation in({"CAT"});
        QVERIFY(in.made);
        in.inst.info().SetInt(rec::dictBeeColours, 0, 3);
        BeeWindow bee(in);
        BeeDialog& dialog = bee.dialog;
        QTRY_COMPARE(Text(dialog, ctl::bee::kDisplay), kIdle);
        QCOMPARE(dialog.palette().color(QPalette::Window), QColor(0, 193, 193));
        QTest::mouseClick(Child(dialog, ctl::bee::kChange), Qt::LeftButton);
        QCOMPARE(dialog.colourScheme(), 4);
        QCOMPARE(in.inst.info().Int(rec::dictBeeColours, 0), 4);
        QCOMPARE(dialog.findChild<QLabel*>(ctl::Name(ctl::bee::kDisplay))
                     ->palette()
                     .color(QPalette::WindowText),
                 QColor(255, 255, 255));
        for (int i = 0; i < 7; ++i) {
            QTest::mouseClick(Child(dialog, ctl::bee::kChange), Qt::LeftButton);
        }
        QCOMPARE(dialog.colourScheme(), 3);
        QCOMPARE(in.inst.info().Int(rec::textBeeColours, 0), 0);
    }

    // The scheme colours the window's ground and texts only: under a dark desktop palette, set
    // while the window is open, the answer box and the picture buttons (which draw their
    // pictures again) turn dark with it and the ground stays the scheme's; back on the light
    // palette the buttons are light again.
    void aDarkPaletteReachesEverythingButTheSchemesColours() {
        Installation in({"CAT"});
        QVERIFY(in.made);
        BeeWindow bee(in);
        BeeDialog& dialog = bee.dialog;
        QTRY_COMPARE(Text(dialog, ctl::bee::kDisplay), kIdle);
        const QPalette light = QGuiApplication::palette();
        auto* start = qobject_cast<TwoStateButton*>(Child(dialog, ctl::bee::kStart));
        QVERIFY(start != nullptr);
        // The lightness of the face at the picture's right edge, away from symbol and caption.
        const auto face = [start] {
            const QImage picture = start->image(TwoStateButton::Image::B).toImage();
            return picture.pixelColor(picture.width() - 5, picture.height() / 2).lightness();
        };
        QVERIFY(face() > 150);
        QApplication::setPalette(DarkPalette());
        QApplication::processEvents();
        const bool dark = face() < 110;
        const QColor ground = dialog.palette().color(QPalette::Window);
        const QColor answer = dialog.answerBox()->palette().color(QPalette::Base);
        QApplication::setPalette(light);
        QApplication::processEvents();
        QVERIFY(dark);
        QCOMPARE(ground, BeeColourScheme(0).background);
        QCOMPARE(answer, DarkPalette().color(QPalette::Base));
        QVERIFY(face() > 150);
    }
};


int main(int argc, char** argv) {
    // No sound server: the bee must run silent.
    qputenv("PULSE_SERVER", "unix:/nonexistent/tavimo-no-sound-server");
    QApplication app(argc, argv);
    BeeWindowTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "BeeWindowTest.moc"
