/*
 * Runs whole spelling bees in simulated time and checks what the learner sees, hears and has
 * stored afterwards. Each test builds its own BeeRig, puts in words and settings, calls Open, and
 * then starts a pass through Bee or directly through the engine. Results are read from the timed
 * transcript lines, the engine, the prompter's messages and the files on disk. The clock is
 * simulated, so times are compared to the exact millisecond. Tests that must act in the middle of
 * a pass call Start themselves and move the clock by hand, because Bee runs to the end.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "BeeRig.h"
#include "lists/TextList.h"
#include "records/WordUseFile.h"
#include "settings/StartupInfoFile.h"
#include "text/CodePage1252.h"

namespace tavimo::test {
namespace {

// Show time 3, input delay 2, pause 1: each phase lasts its setting rounded up to the next
// 100 ms tick after it, counted from the moment the word is displayed (its recording included).
// The show timer is armed when the word's sound has ended and ticks every 100 ms from then, so a
// sound that is not a whole number of ticks moves the end of the show phase within its tick.
// Speaking a word without a recording, like the follow sound it replaces, keeps every phase.
TEST(BeeTiming, PhasesLastTheirSettingsRoundedUpToTheNextTick) {
    struct Case {
        const char* name;
        bool sound;
        bool speak;
        const char* wordSound;
        std::uint32_t wordMs;
    };
    const Case cases[] = {
        {"sound off", false, true, nullptr, 0},
        {"sound on, speech off: the follow sound", true, false, "afollow.wav", 200},
        {"sound on, speech on", true, true, "speech:en-gb:CAT", SimulatedSpeechMs("CAT")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BeeRig rig;
        rig.Words({"CAT", "DOG"});
        if (c.sound) {
            rig.SoundOn();
        }
        rig.Options({c.speak, false});
        rig.Open();
        rig.Bee({"cat", "dog"});
        const bool sound = c.sound;
        // When gives an optional time. An expected line that never came therefore fails the
        // comparison instead of reading as time 0.
        const auto shown = rig.When("display", "CAT");
        ASSERT_TRUE(shown);
        // The show phase ends on the first tick after 3000 ms, with ticks counted from the end of
        // the word's sound. With no sound that is 100 * (30 + 1) = 3100, and with 200 ms it is 200
        // + 100 * (28 + 1) = 3100. A sound of 250 ms would give 250 + 100 * (27 + 1) = 3050.
        const std::uint32_t showEnd = c.wordMs + 100 * ((3000 - c.wordMs) / 100 + 1);
        EXPECT_EQ(rig.When("display", "Now memorise"), *shown + showEnd);
        // 2100 is the input delay of 2 s plus the tick that ends it.
        EXPECT_EQ(rig.When("light", "green"), *shown + showEnd + 2100);
        const auto marked = rig.When("display", "You have spelt  CAT   correctly");
        ASSERT_TRUE(marked);
        // OK arms the 10 ms timer whose tick posts the mark.
        EXPECT_EQ(*marked, *shown + showEnd + 2100 + (sound ? 200 : 0) + 10);
        const auto next = rig.When("display", "DOG");
        ASSERT_TRUE(next);
        // With sound on, the 200 ms success sound comes before the pause of 1000 + 100 ms, and
        // another 200 ms sound comes before the next word is displayed.
        EXPECT_EQ(*next, *marked + (sound ? 200 : 0) + 1100 + (sound ? 200 : 0));
        if (sound) {
            const auto sounds = rig.Texts("sound");
            ASSERT_GE(sounds.size(), 4u);
            EXPECT_EQ(sounds[0], "aplease.wav");
            EXPECT_EQ(sounds[1], c.wordSound);  // CAT has no recording
            EXPECT_EQ(sounds[2], "aenteran.wav");
            // Several success recordings exist, differing in their first letter, so only the
            // common tail of the name is matched.
            EXPECT_NE(sounds[3].find("success.wav"), std::string::npos);
        }
        EXPECT_EQ(rig.engine->score(), 2);
        EXPECT_EQ(rig.view.display(), "Press the start or Repeat Buttons.");
        EXPECT_FALSE(rig.engine->passRunning());
    }
}

TEST(BeeStart, ShowsTheGetReadyLineWithTheFirstPartOfTheName) {
    BeeRig rig;
    rig.Words({"CAT"});
    rig.Open();
    rig.Bee({"cat"});
    // Open clears the lines, so the front one is the first thing the bee displayed. The rig's user
    // name has two words and only the first may appear.
    EXPECT_EQ(rig.lines.front().text, "Ann   get ready to spell the following... ");
}

// Enter while the word is still shown marks it with the single blank the locked box holds: a
// failed sound, not "no word in".
TEST(BeeAnswer, EnterWhileTheWordIsShownMarksTheBlank) {
    BeeRig rig;
    rig.Words({"CAT"});
    rig.SoundOn();
    rig.Open();
    rig.engine->Start();
    // 1500 ms falls inside the show phase of about 3 s, so the word is still on display and the
    // answer box has not opened.
    rig.sim.RunUntil(rig.sim.TickCount() + 1500);
    ASSERT_EQ(rig.view.display(), "CAT");
    EXPECT_TRUE(rig.view.locked());
    rig.view.Type("CAT");  // the box is locked: nothing goes in
    rig.view.PressEnter();
    rig.sim.Run();
    EXPECT_TRUE(rig.When("display", "You have spelt  CAT   incorrectly"));
    // Enter goes straight to the mark, so the memorise phase must be skipped altogether.
    EXPECT_FALSE(rig.When("display", "Now memorise"));
    const auto sounds = rig.Texts("sound");
    // There are four failure recordings, afailed1 to afailed4, so the name is matched by its
    // start.
    EXPECT_NE(std::find_if(sounds.begin(), sounds.end(),
                           [](const std::string& s) { return s.find("afailed") == 0; }),
              sounds.end());
    EXPECT_EQ(std::count(sounds.begin(), sounds.end(), "nowordin.wav"), 0);
    const auto list = rig.List();
    ASSERT_EQ(list.size(), 1u);
    // The stored answer is one blank, not an empty string. That is why the failure sound plays and
    // nowordin.wav does not.
    EXPECT_EQ(list[0].answer, " ");
    EXPECT_EQ(list[0].result, 0);
}

// Keys after the answer time are dropped; the first reports time-up, which marks what was
// typed so far.
TEST(BeeAnswer, FirstKeyAfterTheAnswerTimeMarksWhatWasTyped) {
    struct Case {
        const char* name;
        const char* inTime;
        std::string expected;
        const char* sound;
    };
    // The empty answer is the one case that gets nowordin.wav. A partly typed word is marked like
    // any other wrong answer.
    for (const Case& c : {Case{"part typed", "CA", "CA", "afailed"},
                          Case{"nothing typed", "", "", "nowordin.wav"}}) {
        SCOPED_TRACE(c.name);
        BeeRig rig;
        rig.Words({"CAT"});
        rig.SoundOn();
        rig.Open();
        // A nullopt entry makes the rig leave the box alone when it opens, so Run comes back with
        // the word unanswered and the typing can be done here.
        rig.typing = {std::nullopt};
        rig.engine->Start();
        rig.sim.Run();
        const auto open = rig.When("answerbox", "open 5000");
        ASSERT_TRUE(open);
        rig.view.Type(c.inTime);
        // Moves the clock to exactly 5000 ms after the box opened, the first moment at which a key
        // counts as late. The time already elapsed since the opening is taken off.
        rig.sim.Advance(*open + 5000 - rig.transcript.Elapsed());
        // Type returns true when the key met the end of the answer time. The late T must not reach
        // the answer, so "CA" stays "CA" and does not become the right word.
        EXPECT_TRUE(rig.view.Type("T"));
        rig.sim.Run();
        const auto list = rig.List();
        ASSERT_EQ(list.size(), 1u);
        EXPECT_EQ(list[0].answer, c.expected);
        EXPECT_EQ(list[0].result, 0);
        const auto sounds = rig.Texts("sound");
        EXPECT_NE(std::find_if(sounds.begin(), sounds.end(),
                               [&](const std::string& s) { return s.find(c.sound) == 0; }),
                  sounds.end());
    }
}

TEST(BeeAnswer, CaseOfTheDisplayDecidesHowAnswersCompare) {
    struct Case {
        bool lower;
        const char* typed;
        const char* shown;
        bool right;
    };
    // Typed case never decides the result: "cat" is right for a displayed CAT, and "Cat" is right
    // for a displayed cat. Only the wrong letter in "cot" fails.
    for (const Case& c : {Case{false, "cat", "CAT", true}, Case{false, "CAT", "CAT", true},
                          Case{true, "CAT", "cat", true}, Case{true, "Cat", "cat", true},
                          Case{true, "cot", "cat", false}}) {
        SCOPED_TRACE(std::string(c.typed) + (c.lower ? " lower" : " upper"));
        BeeRig rig;
        rig.Words({"CAT"});
        rig.inst.info().SetInt(rec::lowerCase, 0, c.lower ? 1 : 0);
        rig.Open();
        rig.Bee({c.typed});
        EXPECT_TRUE(rig.When("display", c.shown));
        EXPECT_EQ(rig.engine->score(), c.right ? 1 : 0);
        // The word-use file keeps both in upper case.
        EXPECT_EQ(rig.List()[0].word, "CAT");
        EXPECT_EQ(rig.List()[0].answer, ToUpper1252(c.typed));
    }
}

// Ten words make one mistake exactly 90 percent, which the promotion test needs. All have five
// letters, so they fit both the rig's range of 3 to 9 and the range of 5 to 9 used there.
const std::initializer_list<const char*> kTen = {"APPLE", "BREAD", "CHAIR", "DREAM", "EAGLE",
                                                 "FLAME", "GRAPE", "HOUSE", "IGLOO", "JUICE"};

// Answers each word right unless it is one of `wrong`.
std::function<std::string(const std::string&)> RightExcept(std::vector<std::string> wrong) {
    // The list is captured by value because the returned function outlives the parameter. "XX"
    // matches none of the words and turns up again in the summary as what was written.
    return [wrong](const std::string& word) {
        return std::find(wrong.begin(), wrong.end(), word) != wrong.end() ? std::string("XX")
                                                                          : word;
    };
}

TEST(BeeBee, TenWordsSevenRightUpdatesOnceAndRepeatAsksTheThreeFailures) {
    BeeRig rig;
    rig.Words(kTen);
    rig.Open();
    const std::vector<std::string> wrong = {"BREAD", "FLAME", "JUICE"};
    rig.answerer = RightExcept(wrong);
    // No answers are listed because the answerer replaces them. It is given the word being asked,
    // so the test does not depend on the order in which the words come up.
    rig.Bee({});
    EXPECT_EQ(rig.engine->score(), 7);
    EXPECT_EQ(rig.HistoryUsed(), 1);
    for (const char* w : kTen) {
        const bool bad = std::find(wrong.begin(), wrong.end(), w) != wrong.end();
        // A right answer leaves status 2 in the dictionary and a wrong one 0. A word whose result
        // is not recorded keeps 1, as the practice and text tests show.
        EXPECT_EQ(rig.Status(w), bad ? 0u : 2u) << w;
    }
    EXPECT_TRUE(rig.When("display", "Finished."));
    // The summary after "Finished.": the score, each missed word with what was typed, the
    // level the learner is at.
    std::vector<std::string> summary = rig.Texts("summary");
    // Six lines: the score, the heading, three missed words and the level.
    ASSERT_EQ(summary.size(), 6u);
    EXPECT_EQ(summary[0], "7 out of 10");
    EXPECT_EQ(summary[1], "Words missed:");
    std::vector<std::string> missed(summary.begin() + 2, summary.begin() + 5);
    // The words are asked in an order the test does not fix, so the missed lines are sorted before
    // they are compared.
    std::sort(missed.begin(), missed.end());
    EXPECT_EQ(missed, (std::vector<std::string>{"BREAD: you wrote XX", "FLAME: you wrote XX",
                                                "JUICE: you wrote XX"}));
    EXPECT_EQ(summary[5].rfind("Level: ", 0), 0u);
    // The rig is in manual mode, where a bee does not change the range, so the level line must not
    // speak of a move.
    EXPECT_EQ(summary[5].find("moved"), std::string::npos);
    {
        // The inner block ends the life of this file object before Repeat works on the same list.
        LearnerFile f = OpenWordUse(rig.inst.state, 0, LearnerFile::kRead, false);
        EXPECT_EQ(ReadListState(f), list_state::kSpeltThrough);
    }

    // Repeat only failures: the three failed words, marked right, change nothing lasting.
    rig.lines.clear();
    rig.answerer = RightExcept({});
    rig.engine->Repeat();
    ASSERT_TRUE(rig.sim.Run());
    std::vector<std::string> asked;
    for (const std::string& t : rig.Texts("display")) {
        // APPLE was spelt right the first time. It is looked for only so that asking it again
        // would show up as a fourth entry.
        if (t == "BREAD" || t == "FLAME" || t == "JUICE" || t == "APPLE") {
            asked.push_back(t);
        }
    }
    std::sort(asked.begin(), asked.end());
    EXPECT_EQ(asked, (std::vector<std::string>{"BREAD", "FLAME", "JUICE"}));
    EXPECT_EQ(rig.engine->score(), 3);
    EXPECT_EQ(rig.Texts("summary"), (std::vector<std::string>{"Repeat: 3 out of 3"}));
    EXPECT_EQ(rig.HistoryUsed(), 1);
    // Getting BREAD right in the repeat does not lift its dictionary status from 0, and the
    // history keeps its single record.
    EXPECT_EQ(rig.Status("BREAD"), 0u);
    // The list itself does change: the three repeated words get a repeat count of 1, and now all
    // ten have result 1. This is what leaves the next Repeat with nothing to ask.
    for (const WordUseRecord& r : rig.List()) {
        const bool bad = std::find(wrong.begin(), wrong.end(), r.word) != wrong.end();
        EXPECT_EQ(r.repeats, bad ? 1 : 0) << r.word;
        EXPECT_EQ(r.result, 1) << r.word;
    }

    // Now nothing failed: a further Repeat has nothing to ask.
    rig.lines.clear();
    rig.engine->Repeat();
    rig.sim.Run();
    EXPECT_TRUE(rig.When("display", "No failed words to repeat.    Finished."));
    EXPECT_EQ(rig.view.display(), "Press the start or Repeat Buttons.");
    EXPECT_FALSE(rig.engine->passRunning());
}

TEST(BeeRepeat, RefusesAnInvalidatedOrUnspeltList) {
    BeeRig rig;
    rig.Words({"CAT"});
    rig.Open();
    // Repeat works from the list a finished bee left behind. Before the first bee there is none,
    // so the learner gets a message and no pass begins.
    rig.engine->Repeat();
    rig.sim.Run();
    // No list file at all yet.
    ASSERT_FALSE(rig.prompter.shown.empty());
    EXPECT_EQ(rig.prompter.shown.back().text, "Unable to open your file");

    rig.Bee({"cat"});
    // The list was valid and spelt through a moment ago, so the refusal that follows comes from
    // the invalidation alone.
    EXPECT_EQ(InvalidateAllLists(rig.inst.state, false), 1);
    rig.engine->Repeat();
    rig.sim.Run();
    EXPECT_EQ(rig.prompter.shown.back().text, "List not valid. Please make a new one.");
    EXPECT_EQ(rig.prompter.shown.back().caption, "Information.");
    EXPECT_FALSE(rig.engine->passRunning());
    EXPECT_EQ(rig.view.display(), "Press the start or Repeat Buttons.");
}

TEST(BeeStop, DuringThePauseResetsAndStartWorksAgain) {
    BeeRig rig;
    rig.Words({"CAT", "DOG"});
    rig.Open();
    rig.typing = {"cat"};
    rig.engine->Start();
    const auto t0 = rig.sim.TickCount();
    // The mark comes at 3100 + 2100 + 10 = 5210 and the pause lasts 1100, up to 6310. 5800 lies
    // well inside it.
    rig.sim.RunUntil(t0 + 5800);  // marked at about 5200; the pause runs to 6300
    ASSERT_EQ(rig.view.display(), "You have spelt  CAT   correctly");
    rig.sim.StopPressAt(rig.sim.TickCount());
    rig.sim.Run();
    EXPECT_EQ(rig.view.light(), light::kRed);
    EXPECT_EQ(rig.view.display(), "Press the start or Repeat Buttons.");
    EXPECT_TRUE(rig.When("display", "User has stopped the Spelling Bee."));
    EXPECT_FALSE(rig.When("display", "DOG"));
    EXPECT_FALSE(rig.engine->passRunning());
    // The request must be cleared once it has been obeyed, so that it does not carry over into the
    // bee started below.
    EXPECT_FALSE(rig.engine->stopRequested());
    // A bee that was stopped leaves no history record.
    EXPECT_EQ(rig.HistoryUsed(), 0);

    rig.lines.clear();
    rig.Bee({"cat", "dog"});
    EXPECT_EQ(rig.engine->score(), 2);
}

// A press on Stop during a wait (here the second of Flash's 1 s start) cuts it short; the bee
// does not go on to the answer.
TEST(BeeStop, DuringAWaitCutsItShort) {
    BeeRig rig;
    rig.Words({"CAT"});
    rig.LearnMode(rec::flashMode);
    rig.Open();
    rig.engine->LearnButton();
    rig.engine->Start();
    const auto t0 = rig.sim.TickCount();
    rig.sim.StopPressAt(t0 + 400);
    rig.sim.Run();
    // The clock stands exactly at the press: the rest of the 1 s wait was dropped, and nothing
    // later was left to run.
    EXPECT_EQ(rig.sim.TickCount(), t0 + 400u);
    EXPECT_FALSE(rig.When("display", "Now memorise"));
    EXPECT_FALSE(rig.When("answerbox", "open 5000"));
    EXPECT_EQ(rig.view.display(), "Press the start or Repeat Buttons.");
    EXPECT_FALSE(rig.engine->passRunning());
}

// OK during the pause after a mark has no word to mark: the next word is not written over.
TEST(BeeAnswer, OkDuringThePauseMarksNothing) {
    BeeRig rig;
    rig.Words({"CAT", "DOG"});
    rig.Open();
    rig.typing = {"cat", "dog"};
    rig.engine->Start();
    rig.sim.RunUntil(rig.sim.TickCount() + 5800);
    ASSERT_EQ(rig.view.display(), "You have spelt  CAT   correctly");
    // The first word is already marked and the second not yet shown, so this Enter has no word to
    // belong to.
    rig.view.PressEnter();
    rig.sim.Run();
    EXPECT_EQ(rig.engine->score(), 2);
    for (const WordUseRecord& r : rig.List()) {
        // Both words still have their own right answer. If Enter had marked DOG early, its record
        // would hold something else.
        EXPECT_EQ(r.answer, r.word);
    }
}

TEST(BeeLevels, PracticeLeavesDictionaryHistoryAndRangeUntouched) {
    BeeRig rig;
    rig.Words({"CAT", "DOG"});
    // The rig starts in manual mode, so that has to be switched off before another mode is chosen.
    rig.inst.info().SetInt(rec::manualMode, 0, 0);
    rig.inst.info().SetInt(rec::practiceMode, 0, 1);
    rig.Open();
    rig.Bee({"cat", "dog"});
    EXPECT_EQ(rig.engine->score(), 2);
    // Both answers were right, yet the status stays at 1 where a manual bee would have made it 2.
    EXPECT_EQ(rig.Status("CAT"), 1u);
    EXPECT_EQ(rig.Status("DOG"), 1u);
    EXPECT_EQ(rig.HistoryUsed(), 0);
    EXPECT_EQ(rig.inst.info().Number(rec::maxLetters, 0), 9);
    // The score is the only summary line, as practice reports no level.
    EXPECT_EQ(rig.Texts("summary"), (std::vector<std::string>{"2 out of 2"}));
}

TEST(BeeLevels, AutomaticPromotesAbove90PercentOnly) {
    struct Case {
        int wrongCount;
        int min;
        int max;
        bool promoted;
    };
    // Ten out of ten is 100 percent and moves 5-9 up to 6-10. Nine out of ten is exactly 90
    // percent, which is not above the limit, so the range stays.
    for (const Case& c : {Case{0, 6, 10, true}, Case{1, 5, 9, false}}) {
        SCOPED_TRACE(c.wrongCount);
        BeeRig rig;
        rig.Words(kTen);
        rig.SoundOn();
        StartupInfo& r = rig.inst.info();
        r.SetInt(rec::manualMode, 0, 0);
        r.SetInt(rec::automaticMode, 0, 1);
        r.SetNumber(rec::minLetters, 0, 5);
        r.SetNumber(rec::maxLetters, 0, 9);
        rig.Open();
        rig.answerer = RightExcept(c.wrongCount ? std::vector<std::string>{"APPLE"}
                                                : std::vector<std::string>{});
        rig.Bee({});
        EXPECT_EQ(r.Number(rec::minLetters, 0), c.min);
        EXPECT_EQ(r.Number(rec::maxLetters, 0), c.max);
        // has_value turns the time into yes or no, so one line checks both that the message comes
        // with a promotion and that it is absent without one.
        EXPECT_EQ(rig.When("display", "Congratulations you have been promoted a level").has_value(),
                  c.promoted);
        const auto sounds = rig.Texts("sound");
        EXPECT_EQ(std::count(sounds.begin(), sounds.end(), "advlevel.wav"), c.promoted ? 1 : 0);
        const auto summary = rig.Texts("summary");
        ASSERT_FALSE(summary.empty());
        EXPECT_EQ(summary.back().find("(moved up)") != std::string::npos, c.promoted);
        // Saved at once.
        AppState reread;
        // A separate AppState reads the settings back from the folder, so the value checked comes
        // from disk and not from the rig's memory.
        reread.setCurrentDirectory(rig.inst.folder.path());
        ASSERT_EQ(ReadStartupInfo(reread, rig.inst.folder.path()), 1);
        EXPECT_EQ(reread.GetStartupInfo()->Number(rec::maxLetters, 0), c.max);
        // The history record holds the range before the check.
        LearnerFile f = OpenHistory(rig.inst.state, 0, LearnerFile::kRead);
        HistoryRecord h;
        // Records are addressed from 1, so the count is also the number of the latest record.
        ASSERT_TRUE(ReadHistoryRecord(f, ReadHistoryCount(f), h));
        EXPECT_EQ(h.score, 10 - c.wrongCount);
        // After a promotion the live range is 6-10, but the record must still say 5-9, the range
        // the words were drawn from.
        EXPECT_EQ(h.minWordLength, 5);
        EXPECT_EQ(h.maxWordLength, 9);
        EXPECT_EQ(h.automatic, 1);
    }
}

// No words at 5-7: the bee's message, the level question, and No makes the range 3-5 for a
// second attempt that finds the three-letter words.
TEST(BeeLevels, AutomaticStartAsksAndTriesAgain) {
    // The scripted No answers the level question that follows the failed first attempt.
    BeeRig rig({Answer::No});
    rig.Words({"CAT", "DOG", "ANT"});
    StartupInfo& r = rig.inst.info();
    r.SetInt(rec::manualMode, 0, 0);
    r.SetInt(rec::automaticMode, 0, 1);
    r.SetNumber(rec::minLetters, 0, 5);
    r.SetNumber(rec::maxLetters, 0, 7);
    rig.Open();
    // One answer is used up per word, so three are needed for the three words of the second
    // attempt.
    rig.Bee({"x", "x", "x"});
    EXPECT_EQ(r.Number(rec::minLetters, 0), 3);
    const auto shown = rig.prompter.Texts();
    ASSERT_GE(shown.size(), 2u);
    EXPECT_EQ(shown[0], "Unable to generate a list for you to use.");
    EXPECT_EQ(shown[1],
              "If you wish to increase the level press YES. To decrease the level press NO");
    EXPECT_TRUE(rig.prompter.shown[1].question);
    EXPECT_EQ(rig.List().size(), 3u);
    EXPECT_EQ(rig.engine->wordsInPass(), 3);
    EXPECT_TRUE(rig.When("display", "You have spelt  CAT   incorrectly") ||
                rig.When("display", "You have spelt  DOG   incorrectly"));
}

TEST(BeeLevels, AutomaticStartWithoutHistoryFileMakesNoList) {
    BeeRig rig;
    rig.Words({"CAT"});
    // The rig's constructor creates this history file, so it has to be removed before the bee
    // starts.
    std::filesystem::remove(rig.inst.progdata("histuse0.his"));
    rig.inst.info().SetInt(rec::manualMode, 0, 0);
    rig.inst.info().SetInt(rec::automaticMode, 0, 1);
    rig.Open();
    rig.Bee({});
    // Exactly one message is expected, so the level question must not follow this failure.
    ASSERT_EQ(rig.prompter.shown.size(), 1u);
    EXPECT_EQ(rig.prompter.shown[0].caption, "Information.");
    EXPECT_NE(rig.prompter.shown[0].text.find("Words generated  : "), std::string::npos);
    EXPECT_FALSE(rig.engine->passRunning());
}

TEST(BeeLearn, FlashTwiceAt360Ms) {
    BeeRig rig;
    rig.Words({"CAT"});
    StartupInfo& r = rig.inst.info();
    rig.LearnMode(rec::flashMode);
    r.SetNumber(rec::flashCount, 0, 2);
    r.SetNumber(rec::flashDuration, 0, 360);
    rig.Open();
    // LearnMode only stores which kind of learning is wanted. The button switches learning on, and
    // without it the word would simply be shown.
    rig.engine->LearnButton();
    rig.Bee({"cat"});
    // From the get-ready line: the word 1 s, then word 360, blank 360, the 100 ms timer,
    // word 360, blank 360, then the word for the show time.
    std::vector<std::pair<std::uint32_t, std::string>> shown;
    for (const Line& l : rig.lines) {
        // Other display lines, such as the get-ready text, are left out so that only the word and
        // the blanks between flashes are compared.
        if (l.kind == "display" && (l.text == "CAT" || l.text == " ")) {
            shown.emplace_back(l.t, l.text);
        }
    }
    // The second flash starts at 1360 + 360 + 100 = 1820: the blank's own time and then the timer
    // tick. The last entry, at 2180 + 360 = 2540, starts the normal show time.
    const std::vector<std::pair<std::uint32_t, std::string>> expected = {
        {0, "CAT"}, {1000, "CAT"}, {1360, " "}, {1820, "CAT"}, {2180, " "}, {2540, "CAT"}};
    ASSERT_GE(shown.size(), expected.size());
    EXPECT_EQ(std::vector(shown.begin(), shown.begin() + 6), expected);
    EXPECT_EQ(rig.When("display", "Now memorise"), 2540u + 3100);
}

TEST(BeeLearn, RippleSpellsTheWordOutWithLetterSoundsAndTheUsZ) {
    for (const bool us : {false, true}) {
        BeeRig rig;
        rig.Words({"ZOO"});
        rig.SoundOn();
        StartupInfo& r = rig.inst.info();
        rig.LearnMode(rec::rippleMode);
        r.SetNumber(rec::rippleCount, 0, 1);
        r.SetNumber(rec::rippleDuration, 0, 300);
        if (us) {
            r.SetInt(rec::englishUK, 0, 0);
            r.SetInt(rec::englishUS, 0, 1);
            // SoundOn writes the recordings for the UK setting only. The US setting uses other
            // first letters, u to x in place of a to d, so its files are added here.
            for (const char* n : {"uplease.wav", "ufollow.wav", "uenteran.wav", "usuccess.wav",
                                  "vsuccess.wav", "wsuccess.wav", "xsuccess.wav"}) {
                WriteWave(rig.inst.progdata(n), 200);
            }
            WriteWave(rig.inst.progdata("squarezz.wav"), 50);
        }
        rig.Open();
        rig.engine->LearnButton();
        rig.Bee({"zoo"});
        const auto z = rig.When("display", "Z");
        ASSERT_TRUE(z);
        // The next letter waits for the 50 ms letter sound and then for the ripple duration of 300
        // ms.
        EXPECT_EQ(rig.When("display", "ZO"), *z + 50 + 300);
        // The whole word is on display for 1500 ms before its first letter. If it was never shown,
        // value_or gives *z, which cannot equal *z - 1500, and the check fails.
        EXPECT_EQ(rig.When("display", "ZOO", 0).value_or(*z), *z - 1500);
        const auto sounds = rig.Texts("sound");
        std::vector<std::string> letters;
        for (const auto& s : sounds) {
            if (s.rfind("square", 0) == 0) {
                letters.push_back(s);
            }
        }
        // Only Z depends on the setting. O has the same recording in both, and is played once for
        // each of the two letters.
        EXPECT_EQ(letters, (std::vector<std::string>{us ? "squarezz.wav" : "squarez.wav",
                                                     "squareo.wav", "squareo.wav"}));
    }
}

TEST(BeeLearn, ContinuousKeepsTheWordTheExtraTimeLonger) {
    for (const int extra : {0, 2}) {
        SCOPED_TRACE(extra);
        BeeRig rig;
        rig.Words({"CAT"});
        rig.LearnMode(rec::continuousMode);
        rig.inst.info().SetNumber(rec::extraTime, 0, extra);
        rig.Open();
        rig.engine->LearnButton();
        rig.Bee({"cat"});
        const auto shown = rig.When("display", "CAT");
        ASSERT_TRUE(shown);
        // An extra time of 0 counts as 3 s. The word then stays for 3 + 3 = 6 s plus a tick, 6100
        // ms, against 5100 ms for an extra time of 2.
        const std::uint32_t total = 3 + (extra == 0 ? 3 : extra);
        EXPECT_EQ(rig.When("display", "Now memorise"), *shown + total * 1000 + 100);
    }
}

TEST(BeeSwitches, BlankWordShowsMemoriseAndIsRefusedInLearnMode) {
    BeeRig rig;
    rig.Words({"CAT"});
    rig.Open();
    rig.engine->BlankButton();
    EXPECT_TRUE(rig.engine->blankWord());
    rig.Bee({"cat"});
    EXPECT_FALSE(rig.When("display", "CAT"));
    // The word never appeared on the display, but the answer was still marked and counted.
    EXPECT_EQ(rig.engine->score(), 1);

    rig.engine->LearnButton();
    rig.engine->BlankButton();
    // Blanking was still on from the first half. After the switch to learning and the refused
    // press it is off.
    EXPECT_FALSE(rig.engine->blankWord());
    ASSERT_FALSE(rig.prompter.shown.empty());
    EXPECT_EQ(rig.prompter.shown.back().text, "You cannot blank a word in Learn mode!");
    EXPECT_EQ(rig.prompter.shown.back().caption, "Information");
}

TEST(BeeSwitches, EightColourChangesComeBackAndAreStored) {
    BeeRig rig;
    rig.inst.info().SetInt(rec::dictBeeColours, 0, 3);
    rig.Open();
    rig.engine->ChangeColours();
    // The first change is checked in the settings at once, without waiting for the window to
    // close.
    EXPECT_EQ(rig.inst.info().Int(rec::dictBeeColours, 0), 4);
    for (int i = 0; i < 7; ++i) {
        rig.engine->ChangeColours();
    }
    // One change and seven more make eight, which lead from 3 round to 3 again.
    EXPECT_EQ(rig.engine->colourScheme(), 3);
}

TEST(BeeSwitches, FailuresGoToTheScrapPadFile) {
    BeeRig rig;
    rig.Words({"CAT"});
    // The temporary stream is closed at the end of this statement, so the text is on disk before
    // the bee adds to it. Binary mode keeps the line ends as written.
    std::ofstream(rig.inst.progdata("spaduse0.pad"), std::ios::binary) << "X\r\n";
    rig.Open();
    rig.engine->FailuresButton();
    rig.Bee({"cot"});
    std::ifstream in(rig.inst.progdata("spaduse0.pad"), std::ios::binary);
    const std::string text((std::istreambuf_iterator<char>(in)), {});
    // The missed word goes in, not the "cot" that was typed. It follows the existing text on its
    // own line with a blank in front.
    EXPECT_EQ(text, "X\r\n CAT\r\n");
}

TEST(BeeCombos, RefusedDuringAPassAndCategoryRestoredOnClose) {
    BeeRig rig;
    rig.Words({"CAT"});
    StartupInfo& r = rig.inst.info();
    r.SetText(rec::categoryName, 5, "Animals");
    r.SetText(rec::categoryName, 6, "Free");
    rig.Open();
    // A category named "Free" is turned down and the current one, 0, is returned. The named
    // category 5 is accepted.
    EXPECT_EQ(rig.engine->ChangeCategory(6), 0);
    EXPECT_EQ(rig.engine->ChangeCategory(5), 5);
    EXPECT_EQ(r.Int(rec::currentCategory, 0), 5);
    // The argument is a position in the list, not a length: position 0 stands for 3 letters, so 9
    // stands for 12. The return value is the length in force afterwards, which stays 3 when the
    // choice is refused.
    EXPECT_EQ(rig.engine->ChangeMinLetters(9), 3);  // 12 is above the maximum 9
    EXPECT_EQ(rig.engine->ChangeMaxLetters(0), 3);
    EXPECT_EQ(rig.engine->ChangeMinLetters(1), 3);  // 4 above the new maximum 3
    rig.engine->Close();
    // Closing puts the category back to what it was at Open, while the changed letter range is
    // kept.
    EXPECT_EQ(r.Int(rec::currentCategory, 0), 0);
    EXPECT_EQ(r.Number(rec::maxLetters, 0), 3);
}

TEST(BeeText, TextModeAppendsHistoryWithItsKindAndKeepsTheDictionary) {
    BeeRig rig;
    rig.Words({"CAT", "DOG"});
    TextWindowContent window;
    window.text = "cat dog";
    // The selection runs to the end of the text, so both words are taken into the list.
    window.selectionEnd = window.text.size();
    // The list has to exist before the engine is opened in text mode, since the bee asks the words
    // stored there.
    ASSERT_EQ(MakeTextList(rig.inst.state, window, 6, list_state::kNewTextList), 1);
    rig.Open(true);
    rig.Bee({"cat", "dog"});
    EXPECT_EQ(rig.engine->score(), 2);
    // The right answers count in the score and the history, but a text bee leaves the dictionary
    // status at 1.
    EXPECT_EQ(rig.Status("CAT"), 1u);
    LearnerFile f = OpenHistory(rig.inst.state, 0, LearnerFile::kRead);
    HistoryRecord h;
    ASSERT_TRUE(ReadHistoryRecord(f, ReadHistoryCount(f), h));
    EXPECT_EQ(h.listKind, 6);
    EXPECT_EQ(h.score, 2);
    // A spelt-through text list is armed again by the next Start.
    rig.Bee({"cat", "dog"});
    EXPECT_EQ(rig.engine->score(), 2);
    EXPECT_EQ(rig.HistoryUsed(), 2);
}

// A spelt-through list whose kind is neither a text nor a pad list is re-armed as a text list;
// the bee's history and finished list take that kind, not the one read before re-arming.
TEST(BeeText, RearmedListKeepsTheKindTheRearmingWrote) {
    BeeRig rig;
    rig.Words({"CAT"});
    TextWindowContent window;
    window.text = "cat";
    window.selectionEnd = window.text.size();
    ASSERT_EQ(MakeTextList(rig.inst.state, window, 6, list_state::kNewTextList), 1);
    rig.Open(true);
    // This first bee leaves the list spelt through, the state in which the next Start arms it
    // again.
    rig.Bee({"cat"});
    {
        LearnerFile f = OpenWordUse(rig.inst.state, 0, LearnerFile::kUpdate, true);
        ASSERT_TRUE(f);
        const std::array<std::uint8_t, 2> predefined{3, 0};
        // Changes two bytes of the finished list on disk, so that its kind is no longer the 6 it
        // was made with. The file object ends with the block, before the second bee opens the
        // list.
        ASSERT_TRUE(f.WriteAt(12, predefined));
    }
    rig.Bee({"cat"});
    LearnerFile f = OpenHistory(rig.inst.state, 0, LearnerFile::kRead);
    HistoryRecord h;
    ASSERT_TRUE(ReadHistoryRecord(f, ReadHistoryCount(f), h));
    // Both the history record and the list header must show 6. A 3 in either would mean the kind
    // read before re-arming was used.
    EXPECT_EQ(h.listKind, 6);
    LearnerFile list = OpenWordUse(rig.inst.state, 0, LearnerFile::kRead, true);
    WordUseHeader header;
    ASSERT_TRUE(ReadWordUseHeaderFields(list, header));
    EXPECT_EQ(header.listKind, 6);
}

TEST(BeeTimers, NoTimerWarnsAndEndsThePass) {
    BeeRig rig;
    rig.Words({"CAT"});
    rig.Open();
    // Set after Open, so that opening the window is not affected and the failure falls within the
    // pass.
    rig.sim.FailTimers(true);
    // Bee also requires the simulated run to finish, so a pass left waiting for a timer that never
    // came would fail here.
    rig.Bee({"cat"});
    ASSERT_FALSE(rig.prompter.shown.empty());
    EXPECT_EQ(rig.prompter.shown.front().text,
              "No Timer!  Please close down other programs that may be using them!");
    EXPECT_EQ(rig.prompter.shown.front().caption, "Warning!");
}

}  // namespace
}  // namespace tavimo::test
