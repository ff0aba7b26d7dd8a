/*
 * Drives the browse engine through its commands on a simulated clock and checks what the learner
 * would see and hear. The rig's view and wave output write what happens to a transcript of timed
 * lines, which the tests read back by kind, such as "box", "display" or "sound". A test first
 * fills the dictionary and the learner's record, then calls Open, then issues commands and lets
 * simulated time pass. Opening empties the transcript, so its lines and times belong to what the
 * test did afterwards. Timing can be checked to the millisecond because no real time is involved.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "bee/BeeTranscript.h"
#include "bee/SimulatedScheduler.h"
#include "bee/SimulatedWaveOutput.h"
#include "browse/BrowseEngine.h"
#include "browse/BrowseTranscriptView.h"
#include "documents/ScrapPadFiles.h"
#include "settings/LearnerSettings.h"
#include "sound/SoundNaming.h"
#include "support/DictionaryInstallation.h"
#include "support/ScriptedPrompter.h"
#include "support/TranscriptLines.h"

namespace tavimo::test {
namespace {

namespace ctl = browse_ctl;

// An installation with a dictionary, a learner in slot 0 (3 to 9 letters, show 2 s, delay 1 s,
// answer 5 s, pause 1 s, U.K.) and a browse engine on the simulated scheduler.
struct BrowseRig : TranscriptLines {
    // Sound is off here, so a test that wants to hear something calls SoundOn before Open. Tests
    // overwrite single fields of this record to reach their own cases.
    BrowseRig() {
        StartupInfo& r = inst.info();
        r.SetText(rec::userName, 0, "Ann Smith");
        r.SetNumber(rec::minLetters, 0, 3);
        r.SetNumber(rec::maxLetters, 0, 9);
        r.SetNumber(rec::showTime, 0, 2);
        r.SetNumber(rec::inputDelay, 0, 1);
        r.SetNumber(rec::answerTime, 0, 5);
        r.SetNumber(rec::pauseTime, 0, 1);
        r.SetInt(rec::englishUK, 0, 1);
        r.SetInt(rec::userSoundOn, 0, 0);
        // Each wave that starts is logged under its file name without the folder, which is how
        // tests tell which sound was played. The hook holds a pointer to the rig, so a rig must
        // stay where it was built.
        wave.onPlay = [this](const std::filesystem::path& p) {
            transcript.Line("sound", p.filename().string());
        };
    }

    void Words(std::initializer_list<const char*> words, unsigned category = 0) {
        for (const char* w : words) {
            inst.Add(w, category);
        }
    }
    // A word with a recording of `ms` milliseconds.
    void Recorded(const char* word, std::uint16_t number, std::uint32_t ms) {
        // The number links word and file: it is stored with the dictionary entry and also goes
        // into the path the wave is written to, so both must be given the same one.
        inst.Add(word, 0, number);
        WriteWave(LinkedSoundPath(inst.state.DataFolder(), word, number), ms);
    }
    void SoundOn() {
        inst.info().SetInt(rec::userSoundOn, 0, 1);
        // Feedback sounds are given 200 ms each, so they take up simulated time before the next
        // step of a test.
        for (const char* n : {"aplease.wav", "aenteran.wav", "asuccess.wav", "bsuccess.wav",
                              "csuccess.wav", "dsuccess.wav", "afailed1.wav", "afailed2.wav",
                              "afailed3.wav", "afailed4.wav", "afollow.wav", "autoftim.wav"}) {
            WriteWave(inst.progdata(n), 200);
        }
    }

    bool Open() {
        engine =
            std::make_unique<BrowseEngine>(inst.state, view, sim, sim, random, prompter, player);
        // The sink is handed over here, so a test that needs its own assigns rig.sink before it
        // calls Open.
        engine->SetScrapPadSink(sink);
        // Scheduler and view are given the engine before it opens, since both pass events on to
        // it.
        sim.SetEngine(engine.get());
        view.SetEngine(engine.get());
        const bool opened = engine->Open();
        // Work left by the opening is run to its end first and then wiped from the transcript. The
        // view keeps its state, so display() still shows the opening text although no "display"
        // line is left.
        sim.Run();
        lines.clear();
        transcript.Restart();
        return opened;
    }
    // A command now, and everything it leads to until `ms` later (or until nothing is left).
    void Do(const std::function<void()>& command, std::uint32_t ms = 0) {
        command();
        // Without a time the work has to come to rest by itself, which a running show does not do;
        // shows are therefore given a time in ms. A failed assertion here leaves this helper only,
        // and the calling test goes on.
        if (ms == 0) {
            ASSERT_TRUE(sim.Run(100000));
        } else {
            sim.RunUntil(sim.TickCount() + ms);
        }
    }
    void Type(const std::string& text) { view.Type(text); }
    // Runs until the display line shows `text`, at most `ms`.
    bool RunUntilDisplay(std::string_view text, std::uint32_t ms = 20000) {
        const std::uint32_t end = sim.TickCount() + ms;
        // Time moves in steps of at most 10 ms and the display is looked at between them. The
        // clock may thus stand a little past the moment the text appeared, and a text that is
        // replaced within one step can be missed.
        while (view.display() != text && static_cast<std::int32_t>(sim.TickCount() - end) < 0) {
            sim.RunUntil(std::min(end, sim.TickCount() + 10));
        }
        return view.display() == text;
    }
    // The Stop button: its press, then its command.
    void PressStop() {
        // Whatever the press sets off is finished before the command arrives, and the command's
        // own work is finished before the test looks at the result.
        engine->StopClick();
        sim.Run();
        engine->Stop();
        sim.Run();
    }

    // Members are declared in the order they need each other: the transcript takes the scheduler,
    // the view takes both, the player takes the wave output and prompter. The engine comes last
    // and so is destroyed first, while everything it was given still exists.
    DictionaryInstallation inst;
    SimulatedScheduler sim;
    BeeTranscript transcript{sim, Sink()};
    BrowseTranscriptView view{transcript, sim};
    ScriptedPrompter prompter;
    SimulatedWaveOutput wave{sim};
    SoundPlayer player{PlayerKind::Browse, wave, prompter};
    // A fixed seed makes the random order the same on every run.
    StdRandom random{11};
    ScrapPadSink sink;
    std::unique_ptr<BrowseEngine> engine;
};

// In alphabetical order and all within the rig's 3 to 9 letters, so with the default criteria the
// next word is simply the neighbour, and after ZYGOTE comes AARDVARK again.
const std::initializer_list<const char*> kWords = {"AARDVARK", "APPLE",   "BREAD", "HOUSE",
                                                   "HOUSEFLY", "HOUSING", "SEA",   "ZYGOTE"};

// ---- opening, closing and the record ---------------------------------------------------------

TEST(BrowseOpen, StartsAtAValidStoredWordOtherwiseAtAardvark) {
    struct Case {
        const char* stored;
        const char* shown;
    };
    // Lower case is accepted and shown in capitals. HO is below the minimum of 3 letters, HOUSE2
    // contains a digit and the last case has nothing stored, so these three open at AARDVARK.
    for (const Case& c : {Case{"HOUSE", "HOUSE"}, Case{"house", "HOUSE"}, Case{"HO", "AARDVARK"},
                          Case{"HOUSE2", "AARDVARK"}, Case{"", "AARDVARK"}}) {
        SCOPED_TRACE(c.stored);
        BrowseRig rig;
        rig.Words(kWords);
        rig.inst.info().SetText(rec::browseWord, 0, c.stored);
        ASSERT_TRUE(rig.Open());
        EXPECT_EQ(rig.view.BoxText(), c.shown);
        EXPECT_EQ(rig.engine->startWord(), c.shown);
        EXPECT_EQ(rig.engine->step(), BrowseEngine::kIdle);
        EXPECT_TRUE(rig.engine->inOrder());
        EXPECT_EQ(rig.engine->speed(), 8);
        EXPECT_EQ(rig.view.display(), "Press P or FF to browse the dictionary");
        EXPECT_EQ(rig.view.focus, ctl::kStop);
        // The dictionary is open only while it is being read; an idle engine does not hold it.
        EXPECT_FALSE(rig.engine->dictionaryOpen());
    }
}

TEST(BrowseOpen, FailsWithItsMessageWithoutADictionaryOrUsableCriteria) {
    struct Case {
        const char* name;
        // Applied after the rig is complete and just before Open, so each case breaks one thing in
        // an otherwise working installation.
        std::function<void(BrowseRig&)> spoil;
        const char* text;
        const char* caption;
    };
    const Case cases[] = {
        {"no dictionary", [](BrowseRig& r) { std::filesystem::remove(r.inst.dictionaryPath()); },
         "Unable to open dictionary file.", "Information."},
        {"no minimum", [](BrowseRig& r) { r.inst.info().SetNumber(rec::minLetters, 0, 0); },
         "Unable to obtain your criteria", "Warning!"},
        {"negative pause", [](BrowseRig& r) { r.inst.info().SetNumber(rec::pauseTime, 0, -1); },
         "Unable to obtain your criteria", "Warning!"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BrowseRig rig;
        rig.Words(kWords);
        c.spoil(rig);
        EXPECT_FALSE(rig.Open());
        ASSERT_EQ(rig.prompter.shown.size(), 1u);
        EXPECT_EQ(rig.prompter.shown[0].text, c.text);
        EXPECT_EQ(rig.prompter.shown[0].caption, c.caption);
        // A failed opening closes the dialog by itself, and with the result that Escape gives, not
        // the one of Off.
        EXPECT_TRUE(rig.view.closed);
        EXPECT_FALSE(rig.view.closedOk);
    }
}

TEST(BrowseClose, OffStoresTheWordCutToThirtyLettersAndEscapeStoresNothing) {
    const std::string longWord(35, 'Q');
    for (const bool off : {true, false}) {
        SCOPED_TRACE(off ? "Off" : "Escape");
        BrowseRig rig;
        // Raised from 9 so that the word of 35 letters passes the criteria and Single can reach it
        // from APPLE.
        rig.inst.info().SetNumber(rec::maxLetters, 0, 37);
        rig.Words({"APPLE", longWord.c_str()});
        rig.inst.info().SetText(rec::browseWord, 0, "APPLE");
        ASSERT_TRUE(rig.Open());
        rig.Do([&] { rig.engine->Single(); });
        // The engine holds all 35 letters; the cut to 30 shows up in the stored record alone.
        ASSERT_EQ(rig.engine->currentWord(), longWord);
        rig.Do([&] {
            if (off) {
                rig.engine->Off();
            } else {
                rig.engine->Cancel();
            }
        });
        // The record is read after Close, so anything written at either stage of leaving is
        // included. With Escape the field must still hold the APPLE put there before opening.
        rig.engine->Close();
        EXPECT_TRUE(rig.view.closed);
        EXPECT_EQ(rig.view.closedOk, off);
        EXPECT_EQ(rig.inst.info().Text(rec::browseWord, 0),
                  off ? longWord.substr(0, 30) : std::string("APPLE"));
    }
}

TEST(BrowseClose, ATimerThatCannotBeMadeClosesTheDialogAsOffDoes) {
    BrowseRig rig;
    rig.Words(kWords);
    ASSERT_TRUE(rig.Open());
    // Set after Open, so the opening succeeds and the failure meets the first command that needs a
    // timer.
    rig.sim.FailTimers(true);
    rig.Do([&] { rig.engine->Single(); });
    ASSERT_FALSE(rig.prompter.shown.empty());
    EXPECT_EQ(rig.prompter.shown[0].text,
              "No Timer!    Please close down other programs that could be using the timers.");
    EXPECT_EQ(rig.prompter.shown[0].caption, "Warning!");
    EXPECT_TRUE(rig.view.closed);
    EXPECT_TRUE(rig.view.closedOk);
    // Single had already moved from AARDVARK to APPLE when the timer failed, and it is this new
    // word that is stored.
    EXPECT_EQ(rig.inst.info().Text(rec::browseWord, 0), "APPLE");
}

// ---- words in order, typed words, the slider --------------------------------------------------

TEST(BrowseOrder, SingleStepsFromTheBoxThroughTheWordsOfTheCriteria) {
    struct Case {
        const char* typed;
        const char* shown;
    };
    // Nine letters at most: HOUSEFLY passes, a ten-letter word does not and restarts from the
    // start word (APPLE).
    for (const Case& c :
         {Case{"HOUSEX", "HOUSING"}, Case{"HOUSE", "HOUSEFLY"}, Case{"housefly", "HOUSING"},
          Case{"HOUSEBOATS", "BREAD"}, Case{"ZYGOTE", "AARDVARK"}, Case{"ZZZ", "AARDVARK"}}) {
        SCOPED_TRACE(c.typed);
        BrowseRig rig;
        rig.Words(kWords);
        rig.inst.info().SetText(rec::browseWord, 0, "APPLE");
        ASSERT_TRUE(rig.Open());
        rig.Type(c.typed);
        rig.Do([&] { rig.engine->Single(); });
        EXPECT_EQ(rig.view.BoxText(), c.shown);
        EXPECT_EQ(rig.engine->step(), BrowseEngine::kIdle);
        EXPECT_FALSE(rig.engine->dictionaryOpen());
    }
}

TEST(BrowseOrder, LengthLanguageAndCategoryChooseTheWords) {
    BrowseRig rig;
    rig.inst.info().SetNumber(rec::minLetters, 0, 4);
    rig.inst.info().SetNumber(rec::maxLetters, 0, 6);
    // With 4 to 6 letters CAT is too short and CARPETS too long. COLOR is in the other language
    // and CHILE in category 5, which leaves CANNON and COLOUR.
    rig.Words({"CAT", "COLOUR", "CANNON", "CARPETS"});
    rig.inst.Add("COLOR", 0, 0, 2);
    rig.inst.Add("CHILE", 5);
    ASSERT_TRUE(rig.Open());
    std::vector<std::string> shown;
    for (int i = 0; i < 3; ++i) {
        rig.Do([&] { rig.engine->Single(); });
        shown.emplace_back(rig.view.BoxText());
    }
    // Opening has already settled on CANNON, so the first step gives COLOUR, the second wraps
    // round to CANNON and the third gives COLOUR again.
    EXPECT_EQ(shown, (std::vector<std::string>{"COLOUR", "CANNON", "COLOUR"}));
}

// A show reads on from the word it found last; Single starts each read afresh from the box's
// word. Both give the same sequence, and a word typed into the box during a show is where the
// show goes on from.
TEST(BrowseOrder, AShowGivesTheWordsOfSingleStepsAndGoesOnFromATypedWord) {
    // Twenty of these have 4 or 5 letters; the rest, such as HOCKEY and HOW, are there to be
    // skipped. Twenty steps from HOBBY therefore go once round the list and end on HOBBY.
    const std::initializer_list<const char*> words = {
        "HOBBY", "HOCKEY", "HOLD",  "HOLE",   "HOLIDAY", "HOLLOW", "HOLY", "HOME",  "HONEY",
        "HOOK",  "HOPE",   "HORSE", "HOSTEL", "HOTEL",   "HOUND",  "HOUR", "HOUSE", "HOVER",
        "HOW",   "HOWL",   "HUB",   "HUGE",   "HULL",    "HUMAN",  "ZERO", "ZONE"};
    std::vector<std::string> single;
    {
        BrowseRig rig;
        rig.inst.info().SetNumber(rec::minLetters, 0, 4);
        rig.inst.info().SetNumber(rec::maxLetters, 0, 5);
        rig.Words(words);
        rig.inst.info().SetText(rec::browseWord, 0, "HOBBY");
        ASSERT_TRUE(rig.Open());
        for (int i = 0; i < 20; ++i) {
            rig.Do([&] { rig.engine->Single(); });
            single.emplace_back(rig.view.BoxText());
        }
    }
    BrowseRig rig;
    rig.inst.info().SetNumber(rec::minLetters, 0, 4);
    rig.inst.info().SetNumber(rec::maxLetters, 0, 5);
    rig.Words(words);
    rig.inst.info().SetText(rec::browseWord, 0, "HOBBY");
    ASSERT_TRUE(rig.Open());
    // The first word comes at once and the others every 40 ms, so 780 ms cover the words at 0, 40
    // and so on up to 760: twenty, as many as the single steps gave.
    rig.Do([&] { rig.engine->Fast(); }, 20 * 40 - 20);
    EXPECT_EQ(rig.Texts("box"), single);
    // The show stood at HOBBY and would have gone on to HOLD. HOURS is not in the dictionary, and
    // the next word after it is HOUSE.
    rig.Type("HOURS");
    rig.sim.RunUntil(rig.sim.TickCount() + 40);
    EXPECT_EQ(rig.view.BoxText(), "HOUSE");
    rig.PressStop();
}

// The search for the next word wraps round the whole dictionary and may end on the word it started
// from, so one match is enough for it to finish.
TEST(BrowseOrder, ASingleMatchingWordIsShownAgainAndAgain) {
    BrowseRig rig;
    rig.Words({"HOUSE"});
    ASSERT_TRUE(rig.Open());
    for (int i = 0; i < 3; ++i) {
        rig.Do([&] { rig.engine->Single(); });
        EXPECT_EQ(rig.view.BoxText(), "HOUSE");
    }
}

TEST(BrowseSlider, JumpsToTheFirstMatchingWordOfTheBucketOrAfterIt) {
    struct Case {
        int position;
        const char* shown;
    };
    // SE (18 x 26 + 4 = 472) holds SEA; HA (182) is empty and passes on to HOUSE; the right
    // end (675, bucket ZZ) counts as ZY; positions outside the range count as AA.
    for (const Case& c : {Case{472, "SEA"}, Case{182, "HOUSE"}, Case{675, "ZYGOTE"},
                          Case{674, "ZYGOTE"}, Case{900, "AARDVARK"}, Case{-3, "AARDVARK"}}) {
        SCOPED_TRACE(c.position);
        BrowseRig rig;
        rig.Words(kWords);
        // Makes bucket ZZ non-empty: if position 675 were taken as it stands, the box would show
        // ZZZ and not ZYGOTE.
        rig.inst.Add("ZZZ");
        ASSERT_TRUE(rig.Open());
        rig.Do([&] { rig.engine->SliderMoved(c.position); });
        EXPECT_EQ(rig.view.BoxText(), c.shown);
        EXPECT_FALSE(rig.engine->dictionaryOpen());
    }
}

TEST(BrowseCategory, ShowsAnotherCategoryUntilClosedAndRefusesFree) {
    BrowseRig rig;
    rig.Words(kWords);
    rig.Words({"FRANCE", "SPAIN"}, 7);
    rig.inst.info().SetText(rec::categoryName, 7, "Countries");
    rig.inst.info().SetText(rec::categoryName, 8, "Free");
    rig.inst.info().SetInt(rec::currentCategory, 0, 0);
    ASSERT_TRUE(rig.Open());

    // Category 8 is named Free, which marks an unused slot. Choosing it changes neither the engine
    // nor the record.
    rig.Do([&] { rig.engine->CategoryChosen(8); });
    EXPECT_EQ(rig.engine->category(), 0);
    EXPECT_EQ(rig.inst.info().Int(rec::currentCategory, 0), 0);

    rig.Do([&] { rig.engine->CategoryChosen(7); });
    EXPECT_EQ(rig.view.BoxText(), "FRANCE");
    // The choice is written to the record straight away, but only for as long as the dialog is
    // open; after Close the record holds 0 again, the category it had before.
    EXPECT_EQ(rig.inst.info().Int(rec::currentCategory, 0), 7);
    rig.Do([&] { rig.engine->Single(); });
    EXPECT_EQ(rig.view.BoxText(), "SPAIN");

    // While a show runs the list goes back to the category shown.
    rig.Do([&] { rig.engine->Fast(); }, 200);
    rig.engine->CategoryChosen(0);
    EXPECT_EQ(rig.engine->category(), 7);
    rig.PressStop();

    rig.Do([&] { rig.engine->Off(); });
    rig.engine->Close();
    EXPECT_EQ(rig.inst.info().Int(rec::currentCategory, 0), 0);
    EXPECT_EQ(rig.inst.info().Text(rec::browseWord, 0), "SPAIN");
}

// ---- the timed show and the fast show ------------------------------------------------------

TEST(BrowseShow, NextWordComesNineMinusSpeedPeriodsAfterTheSound) {
    struct Case {
        int decreases;
        std::uint32_t gap;
    };
    // Each gap is 480 ms for every period plus 100 ms. Speed 8 waits 9 - 8 = 1 period, giving 580;
    // speed 7 waits 2, giving 1060; speed 1 waits 8, giving 3940.
    for (const Case& c : {Case{0, 580}, Case{1, 1060}, Case{7, 3940}}) {
        SCOPED_TRACE(c.gap);
        BrowseRig rig;
        rig.SoundOn();
        for (const char* w : {"APPLE", "BREAD", "CHAIR", "DREAM"}) {
            rig.Recorded(w, 12, 300);
        }
        ASSERT_TRUE(rig.Open());
        for (int i = 0; i < c.decreases; ++i) {
            rig.engine->Decrease();
        }
        EXPECT_EQ(rig.engine->speed(), 8 - c.decreases);
        // Long enough for the words at 0, 1, 2 and 3 intervals, each interval being the 300 ms
        // recording plus the gap.
        rig.Do([&] { rig.engine->Play(); }, 3 * (c.gap + 300) + 50);
        const auto shown = rig.Texts("box");
        ASSERT_GE(shown.size(), 3u);
        // The engine opened at APPLE, and Play begins with the word after the one in the box.
        EXPECT_EQ(shown[0], "BREAD");
        EXPECT_EQ(shown[1], "CHAIR");
        const auto times = rig.Times("box");
        EXPECT_EQ(times[1] - times[0], 300 + c.gap);
        EXPECT_EQ(times[2] - times[1], 300 + c.gap);
        EXPECT_EQ(rig.Texts("sound").size(), shown.size());
        // Pattern and strip are set once when the show starts and are not set again for each word.
        EXPECT_EQ(rig.Texts("pattern"), std::vector<std::string>{"1"});
        EXPECT_EQ(rig.Texts("strip"), std::vector<std::string>{"green"});
    }
}

TEST(BrowseShow, PlayDuringTheCountdownShowsTheNextWordAtOnce) {
    BrowseRig rig;
    rig.Words(kWords);
    ASSERT_TRUE(rig.Open());
    // At speed 7 the gap is 1060 ms, so 700 ms after Play the countdown is still running. At speed
    // 8 it would be over after 580 ms.
    rig.engine->Decrease();
    rig.Do([&] { rig.engine->Play(); }, 700);
    ASSERT_EQ(rig.engine->step(), BrowseEngine::kCountdown);
    const std::uint32_t pressed = rig.transcript.Elapsed();
    rig.Do([&] { rig.engine->Play(); }, 10);
    EXPECT_EQ(rig.Texts("box").back(), "BREAD");
    // The word carries the very time of the second press, so the rest of the countdown was dropped
    // and not waited for.
    EXPECT_EQ(rig.Times("box").back(), pressed);
}

TEST(BrowseShow, FastShowsAWordEveryFortyMillisecondsWithoutSoundAndStopEndsIt) {
    BrowseRig rig;
    rig.SoundOn();
    rig.Recorded("APPLE", 3, 300);
    rig.Recorded("BREAD", 4, 300);
    ASSERT_TRUE(rig.Open());
    rig.Do([&] { rig.engine->Fast(); }, 205);
    const auto times = rig.Times("box");
    // Words at 0, 40, 80, 120, 160 and 200 ms fall within the 205 ms.
    ASSERT_EQ(times.size(), 6u);
    EXPECT_EQ(times[1] - times[0], 40u);
    // Sound is on and both words have recordings, so the silence comes from the fast show itself.
    EXPECT_TRUE(rig.Texts("sound").empty());
    EXPECT_EQ(rig.Texts("pattern"), std::vector<std::string>{"2"});
    // A running show keeps the dictionary open between words; Stop closes it, as checked at the
    // end.
    EXPECT_TRUE(rig.engine->dictionaryOpen());
    rig.PressStop();
    EXPECT_EQ(rig.engine->step(), BrowseEngine::kIdle);
    EXPECT_EQ(rig.Texts("pattern").back(), "5");
    EXPECT_EQ(rig.Texts("strip").back(), "black");
    EXPECT_FALSE(rig.engine->dictionaryOpen());
}

TEST(BrowseShow, RandomWordsContinueOneSequence) {
    BrowseRig rig;
    rig.Words({"APPLE", "BREAD", "CHAIR", "DREAM", "EAGLE", "FLAME", "GRAPE", "HOUSE"});
    ASSERT_TRUE(rig.Open());
    rig.engine->Toggle();
    EXPECT_FALSE(rig.engine->inOrder());
    rig.Do([&] { rig.engine->Fast(); }, 40 * 20);
    rig.PressStop();
    const auto shown = rig.Texts("box");
    const std::set<std::string> distinct(shown.begin(), shown.end());
    // The bound is loose on purpose of the check: if the random sequence began anew for each word,
    // the same pick would keep coming back and fewer different words would appear.
    EXPECT_GE(distinct.size(), 4u);
}

// ---- the practice test --------------------------------------------------------------------

// HOUSE has no recording: it is spoken when the learner wants every word heard, otherwise the
// follow sound plays.
TEST(BrowseTest, SingleTestsTheBoxWordAndMovesTheNextIntoTheBox) {
    for (const bool speak : {true, false}) {
        SCOPED_TRACE(speak);
        BrowseRig rig;
        rig.SoundOn();
        rig.Words(kWords);
        rig.inst.info().SetText(rec::browseWord, 0, "HOUSE");
        // Written before Open, with the first option deciding whether a word without a recording
        // is spoken.
        ASSERT_TRUE(WriteLearnerOptions(rig.inst.state.DataFolder(), 0, {speak, false}));
        ASSERT_TRUE(rig.Open());
        rig.Do([&] { rig.engine->Bee(); });
        EXPECT_EQ(rig.view.display(), "Press Play or Single to start the Spelling Bee");
        EXPECT_EQ(rig.Texts("pattern"), std::vector<std::string>{"3"});
        EXPECT_EQ(rig.Texts("strip"), std::vector<std::string>{"yellow"});
        rig.lines.clear();
        rig.engine->Single();
        ASSERT_TRUE(rig.RunUntilDisplay("Now spell it"));
        EXPECT_FALSE(rig.view.locked());
        // The answer time of 5 s from the record, given to the box in milliseconds.
        EXPECT_EQ(rig.view.limit(), 5000);
        EXPECT_EQ(rig.view.focus, ctl::kBox);
        // A lower-case answer counts: it is upper-cased before the comparison.
        rig.Type("house");
        rig.Do([&] { rig.engine->Ok(); });
        EXPECT_EQ(rig.Texts("display"),
                  (std::vector<std::string>{"Please spell    HOUSE", "Now memorise", "Now spell it",
                                            "You have spelt it correctly",
                                            "Press Single step to test yourself on this word"}));
        // The tested word is left behind and the next one already waits in the box, ready for
        // another Single.
        EXPECT_EQ(rig.view.BoxText(), "HOUSEFLY");
        const auto sounds = rig.Texts("sound");
        ASSERT_EQ(sounds.size(), 4u);
        EXPECT_EQ(sounds[0], "aplease.wav");
        EXPECT_EQ(sounds[1], speak ? "speech:en-gb:HOUSE" : "afollow.wav");
        EXPECT_EQ(sounds[2], "aenteran.wav");
        // There are four success sounds, which differ in their first letter, so just the common
        // ending is checked.
        EXPECT_NE(sounds[3].find("success.wav"), std::string::npos);
        // The prompt holds the word for the show time, the memorise line for the input delay.
        const auto memorise = rig.When("display", "Now memorise");
        const auto spell = rig.When("display", "Now spell it");
        ASSERT_TRUE(memorise && spell);
        // The input delay of 1 s plus 100 ms, the same extra that the gaps between shown words
        // have.
        EXPECT_EQ(*spell - *memorise, 1100u);
        EXPECT_TRUE(rig.engine->beeMode());
        EXPECT_EQ(rig.engine->step(), BrowseEngine::kIdle);
    }
}

// F5 says the awaited word again and leaves the box and its time limit alone; it does nothing
// before the box opens or outside a test.
TEST(BrowseTest, SayAgainRepeatsTheAwaitedWordOnly) {
    BrowseRig rig;
    rig.SoundOn();
    rig.Words(kWords);
    rig.inst.info().SetText(rec::browseWord, 0, "HOUSE");
    ASSERT_TRUE(rig.Open());
    rig.lines.clear();
    // No test is running yet, so the command has to stay silent.
    rig.Do([&] { rig.engine->SayAgain(); });
    EXPECT_TRUE(rig.Texts("sound").empty());
    rig.Do([&] { rig.engine->Bee(); });
    rig.engine->Single();
    ASSERT_TRUE(rig.RunUntilDisplay("Now spell it"));
    rig.Type("HOU");
    // Drops the sounds of the prompt, so the one speech line found below can only come from the
    // repeat.
    rig.lines.clear();
    rig.Do([&] { rig.engine->SayAgain(); }, 50);
    EXPECT_EQ(rig.Texts("sound"), std::vector<std::string>{"speech:en-gb:HOUSE"});
    EXPECT_EQ(rig.view.BoxText(), "HOU");
    EXPECT_FALSE(rig.view.locked());
    EXPECT_EQ(rig.view.limit(), 5000);
    EXPECT_EQ(rig.view.focus, ctl::kBox);
}

TEST(BrowseTest, AWrongAnswerShowsTheSpellingAndAContinuousTestGoesOn) {
    BrowseRig rig;
    rig.Words(kWords);
    // This setting changes the wording: the display says "memorize" here and "memorise" for a U.K.
    // learner. The lower-case setting below affects the word in the prompt, not how the answer is
    // compared.
    rig.inst.info().SetInt(rec::englishUK, 0, 0);
    rig.inst.info().SetInt(rec::lowerCase, 0, 1);
    rig.inst.info().SetText(rec::browseWord, 0, "BREAD");
    ASSERT_TRUE(rig.Open());
    rig.engine->Bee();
    rig.lines.clear();
    // Play makes the test continuous, so after the answer it moves on to HOUSE without another
    // command; Single would stop and wait.
    rig.engine->Play();
    ASSERT_TRUE(rig.RunUntilDisplay("Now spell it"));
    rig.Type("BRED");
    rig.engine->Ok();
    rig.sim.RunUntil(rig.sim.TickCount() + 5000);
    const auto d = rig.Texts("display");
    const std::vector<std::string> expected = {"Please spell    bread",
                                               "Now memorize",
                                               "Now spell it",
                                               "You have spelt it incorrectly",
                                               "The correct spelling is ...      ",
                                               "",
                                               "Please spell    house"};
    ASSERT_GE(d.size(), expected.size());
    EXPECT_EQ(std::vector<std::string>(d.begin(), d.begin() + 7), expected);
    EXPECT_EQ(rig.Texts("pattern").front(), "4");
    // The wrong answer's letters are marked against the right spelling, a near miss named.
    const auto marks = rig.Texts("marks");
    // BRED is lined up with BREAD and gets a gap where the A is missing, which puts the mark under
    // the fourth letter.
    EXPECT_EQ(marks,
              std::vector<std::string>{"BRE-D for BREAD [   -] Near miss: one letter missing"});
    // After the wrong answer the box shows the word for a second; the pause time follows.
    const auto shownAt = rig.When("box", "BREAD");
    ASSERT_TRUE(shownAt);
    EXPECT_EQ(*rig.When("display", "") - *shownAt, 1000u + 1100u);
    rig.PressStop();
    EXPECT_FALSE(rig.engine->beeMode());
    EXPECT_EQ(rig.engine->step(), BrowseEngine::kIdle);
}

TEST(BrowseTest, BeeDuringTheShowMakesTheNextWordATestWordAndDuringFastDoesNothing) {
    BrowseRig rig;
    rig.Words(kWords);
    ASSERT_TRUE(rig.Open());
    rig.Do([&] { rig.engine->Fast(); }, 100);
    rig.engine->Bee();
    EXPECT_FALSE(rig.engine->beeMode());
    rig.PressStop();

    // Play lasts 100 ms here, so the first word is in the box and its countdown of 580 ms is still
    // running when Bee arrives.
    rig.Do([&] { rig.engine->Play(); }, 100);
    const std::string shown(rig.view.BoxText());
    rig.engine->Bee();
    EXPECT_TRUE(rig.engine->beeMode());
    EXPECT_EQ(rig.engine->pattern(), 4);
    // The countdown runs out and the word shown becomes the test word.
    rig.sim.RunUntil(rig.sim.TickCount() + 1000);
    EXPECT_EQ(rig.Texts("display").back(), "Please spell    " + shown);
    EXPECT_TRUE(rig.view.locked());
    // In bee mode the speed, order, help and device commands do nothing.
    rig.engine->Increase();
    rig.engine->Decrease();
    rig.engine->Toggle();
    EXPECT_EQ(rig.engine->speed(), 8);
    EXPECT_TRUE(rig.engine->inOrder());
    EXPECT_FALSE(rig.engine->Help());
    EXPECT_FALSE(rig.engine->SelectAudio());
}

TEST(BrowseTest, TheLimitActsOnlyWhenAKeyComesAfterIt) {
    BrowseRig rig;
    rig.SoundOn();
    rig.Words(kWords);
    rig.inst.info().SetText(rec::browseWord, 0, "HOUSE");
    ASSERT_TRUE(rig.Open());
    rig.engine->Bee();
    // Enter before "Now spell it" has no effect on the test.
    rig.Do([&] { rig.engine->Single(); }, 500);
    rig.engine->Ok();
    // A minute covers the prompt and the delay and leaves a wait far beyond the 5 s limit, yet the
    // engine still awaits the answer.
    rig.sim.RunUntil(rig.sim.TickCount() + 60000);
    EXPECT_EQ(rig.view.display(), "Now spell it");
    EXPECT_EQ(rig.engine->step(), BrowseEngine::kAwaitAnswer);
    rig.Type("H");
    rig.sim.RunUntil(rig.sim.TickCount() + 2000);
    // The message is the last but one text in the box, because the next word, HOUSEFLY, has since
    // taken its place.
    EXPECT_EQ(rig.Texts("box").at(rig.Texts("box").size() - 2), "Sorry!  you are out of time.");
    EXPECT_EQ(rig.Texts("sound").back(), "autoftim.wav");
    EXPECT_EQ(rig.view.BoxText(), "HOUSEFLY");
    EXPECT_EQ(rig.view.display(), "Press Single step to test yourself on this word");
}

TEST(BrowseTest, ATestWordTypedIntoTheBoxPlaysItsOwnRecording) {
    BrowseRig rig;
    rig.SoundOn();
    rig.Words(kWords);
    rig.Recorded("CAT", 7, 300);
    ASSERT_TRUE(rig.Open());
    rig.engine->Bee();
    // The typed word replaces the one from opening, and its number 7 has to be looked up in the
    // dictionary to find the recording, although it was typed in lower case.
    rig.Type("cat");
    rig.Do([&] { rig.engine->Single(); }, 500);
    const auto sounds = rig.Texts("sound");
    ASSERT_EQ(sounds.size(), 2u);
    EXPECT_EQ(sounds[1], LinkedSoundPath(rig.inst.state.DataFolder(), "CAT", 7).filename());
    // The three-letter word's recording is named with X as its fourth letter.
    EXPECT_EQ(sounds[1].substr(0, 4), "CATX");
}

TEST(BrowseSound, KSoundSilencesRecordingsAndFeedbackSounds) {
    BrowseRig rig;
    rig.SoundOn();
    rig.Recorded("APPLE", 3, 300);
    rig.Recorded("BREAD", 4, 300);
    ASSERT_TRUE(rig.Open());
    rig.engine->SoundButton();
    EXPECT_FALSE(rig.engine->soundOn());
    EXPECT_EQ(rig.Texts("button"), std::vector<std::string>{"sound off"});
    rig.Do([&] { rig.engine->Single(); });
    rig.engine->Bee();
    // Five seconds take the test through its prompt and on to waiting for the answer, so the
    // sounds that go with those steps would have been logged.
    rig.Do([&] { rig.engine->Single(); }, 5000);
    EXPECT_TRUE(rig.Texts("sound").empty());
    rig.engine->SoundButton();
    EXPECT_TRUE(rig.engine->soundOn());
}

// ---- Save to Pad, Rev and the focus ----------------------------------------------------------

TEST(BrowsePad, SavesToTheOpenPadOrThePageFileForASecond) {
    struct Case {
        const char* name;
        bool padOpen;
        bool padTakes;
        bool fileExists;
        const char* shown;
        const char* file;
    };
    const Case cases[] = {
        {"pad window open", true, true, true, "Word added to your Scrap Pad", "OLD\r\n"},
        {"pad window refuses", true, false, true, "Word added to your Scrap Pad",
         "OLD\r\n HOUSE\r\n"},
        {"no pad window", false, true, true, "Word added to your Scrap Pad", "OLD\r\n HOUSE\r\n"},
        {"no page file", false, true, false, "Unable to add the word  ", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BrowseRig rig;
        rig.Words(kWords);
        rig.inst.info().SetText(rec::browseWord, 0, "HOUSE");
        std::vector<std::string> sunk;
        // Notes each word offered and answers as the case demands; returning false means that the
        // pad did not take it.
        rig.sink = [&](const std::string& w) {
            sunk.push_back(w);
            return c.padTakes;
        };
        rig.inst.state.ScrapPadOpen = c.padOpen;
        if (c.fileExists) {
            // Binary mode keeps the line end as written on each platform, so the text can be
            // compared exactly.
            std::ofstream(rig.inst.progdata("spaduse0.pad"), std::ios::binary) << "OLD\r\n";
        }
        ASSERT_TRUE(rig.Open());
        rig.engine->SaveToPad();
        rig.sim.Run();
        EXPECT_EQ(sunk.size(), c.padOpen ? 1u : 0u);
        const auto display = rig.Texts("display");
        ASSERT_EQ(display.size(), 2u);
        EXPECT_EQ(display[0], c.shown);
        EXPECT_EQ(display[1], "Press P or FF to browse the dictionary");
        // The result stays for 1 s, and then the display returns to the text that was there
        // before.
        EXPECT_EQ(rig.Times("display")[1] - rig.Times("display")[0], 1000u);
        const PadPage page = LoadScrapPadPage(rig.inst.state, 0, 1);
        if (c.file != nullptr) {
            EXPECT_EQ(page.text, c.file);
        } else {
            EXPECT_EQ(page.status, PadLoad::NoPage);
        }
    }
}

TEST(BrowsePad, AWordOutsideTheCriteriaIsRefusedWithAMessage) {
    BrowseRig rig;
    rig.Words(kWords);
    ASSERT_TRUE(rig.Open());
    // Ten letters against a maximum of 9. This refusal comes as a message box, whereas a missing
    // page file is reported on the display line.
    rig.Type("HOUSEBOATS");
    rig.engine->SaveToPad();
    ASSERT_EQ(rig.prompter.shown.size(), 1u);
    EXPECT_EQ(rig.prompter.shown[0].text, "Unable to add the word  ");
    EXPECT_EQ(rig.prompter.shown[0].caption, "Warning!");
}

TEST(BrowseRev, GoesBackToTheStartWordAndFocusReturnsToTheLastTransportButton) {
    BrowseRig rig;
    rig.Words(kWords);
    rig.inst.info().SetText(rec::browseWord, 0, "BREAD");
    ASSERT_TRUE(rig.Open());
    // Play moves on to HOUSE, and the two single steps then go through HOUSEFLY to HOUSING, three
    // words away from the start.
    rig.Do([&] { rig.engine->Play(); }, 100);
    rig.PressStop();
    rig.Do([&] { rig.engine->Single(); });
    rig.Do([&] { rig.engine->Single(); });
    EXPECT_EQ(rig.view.BoxText(), "HOUSING");
    // Taken off the buttons, so that any move of the focus made by Rev would show.
    rig.view.focus = 0;
    rig.engine->Rev();
    EXPECT_EQ(rig.view.BoxText(), "BREAD");
    EXPECT_EQ(rig.view.slider(), 43);  // BR = 1 x 26 + 17
    // The last transport button is Single: the focus stays where the learner types.
    EXPECT_EQ(rig.view.focus, 0);
    // Stop is now the last transport button used, so the next command, here a change of speed,
    // puts the focus on it.
    rig.PressStop();
    rig.engine->Increase();
    EXPECT_EQ(rig.view.focus, ctl::kStop);
}

}  // namespace
}  // namespace tavimo::test
