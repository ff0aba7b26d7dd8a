/*
 * Runs whole spelling bees on simulated time and checks how each word reaches the learner: by its
 * recording, by synthesised speech, by the follow sound or on the display. A test fills a rig with
 * words, recordings and settings, opens it, runs the bee and then searches the logged lines by
 * kind, text and time. Words, files and options are set before Open, and the answers and timed key
 * presses before Bee, because the log is read only after Bee has returned.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "BeeRig.h"
#include "lists/TextList.h"
#include "sound/SoundNaming.h"

namespace tavimo::test {
namespace {

// Counts whole lines that equal s, not lines containing it, so "speech:en-gb:CAT" is not found by
// asking for "CAT".
int Count(const std::vector<std::string>& v, std::string_view s) {
    return static_cast<int>(std::count(v.begin(), v.end(), s));
}

// Gives DOG the recording DOGX0001.wav of 300 ms.
void LinkDogRecording(BeeRig& rig) {
    const auto path = LinkedSoundPath(rig.inst.state.DataFolder(), "DOG", 1);
    std::filesystem::create_directories(path.parent_path());
    WriteWave(path, 300);
}

TEST(BeeSpeech, SpeaksEachWordWithoutARecordingInTheLearnersEnglish) {
    struct Case {
        const char* name;
        bool text;
        bool uk;
    };
    for (const Case& c :
         {Case{"dictionary mode, U.K.", false, true}, Case{"text mode, U.S.", true, false}}) {
        SCOPED_TRACE(c.name);
        BeeRig rig;
        rig.inst.Add("CAT");
        // The third argument is the recording number: 1 ties DOG to DOGX0001.wav, while CAT and
        // EMU are added without one and have to be spoken.
        rig.inst.Add("DOG", 0, 1);
        rig.inst.Add("EMU");
        rig.inst.info().SetNumber(rec::listSize, 0, 3);
        rig.SoundOn();
        if (!c.uk) {
            rig.inst.info().SetInt(rec::englishUK, 0, 0);
            rig.inst.info().SetInt(rec::englishUS, 0, 1);
            // The U.S. learner's feedback sounds start with u to x instead of a to d. The follow
            // sound is among them, so its absence from the log below shows that it was not chosen,
            // not that its file was lacking.
            for (const char* n : {"uplease.wav", "ufollow.wav", "uenteran.wav", "usuccess.wav",
                                  "vsuccess.wav", "wsuccess.wav", "xsuccess.wav"}) {
                WriteWave(rig.inst.progdata(n), 200);
            }
        }
        LinkDogRecording(rig);
        if (c.text) {
            TextWindowContent window;
            window.text = "cat dog emu";
            window.selectionEnd = window.text.size();
            ASSERT_EQ(MakeTextList(rig.inst.state, window, 6, list_state::kNewTextList), 1);
        }
        rig.Open(c.text);
        // Every word is answered with itself, so all three are right and the score of 3 shows that
        // the bee ran to its end.
        rig.answerer = [](const std::string& w) { return w; };
        rig.Bee({});
        const std::string voice = c.uk ? "speech:en-gb:" : "speech:en-us:";
        const auto sounds = rig.Texts("sound");
        EXPECT_EQ(Count(sounds, voice + "CAT"), 1);
        EXPECT_EQ(Count(sounds, voice + "EMU"), 1);
        EXPECT_EQ(Count(sounds, "DOGX0001.wav"), 1);
        EXPECT_EQ(Count(sounds, c.uk ? "afollow.wav" : "ufollow.wav"), 0);
        EXPECT_EQ(rig.engine->score(), 3);
    }
}

TEST(BeeSpeech, WithoutASynthesiserTheFollowSoundPlaysAsBefore) {
    BeeRig rig;
    rig.Words({"CAT"});
    rig.SoundOn();
    // Only the synthesiser is taken away. CAT has no recording either, so the follow sound is all
    // that remains, and the last check makes sure that this fallback does not switch the learner's
    // sound off.
    rig.wave.speechAvailable = false;
    rig.Open();
    rig.Bee({"cat"});
    EXPECT_EQ(Count(rig.Texts("sound"), "afollow.wav"), 1);
    EXPECT_TRUE(rig.engine->soundEnabled());
}

// Dictation says the word, waits the memorise time, says it again, and shows it only in the
// mark; Flash learning, which would show it, is passed over.
TEST(BeeDictation, SaysTheWordTwiceAndNeverShowsItBeforeMarking) {
    BeeRig rig;
    rig.inst.Add("CAT");
    rig.inst.Add("DOG", 0, 1);
    rig.inst.info().SetNumber(rec::listSize, 0, 2);
    rig.SoundOn();
    LinkDogRecording(rig);
    // The first option is speaking every word, the second dictation. With {false, true} any speech
    // heard here comes from dictation alone.
    rig.Options({false, true});
    rig.LearnMode(rec::flashMode);
    rig.Open();
    rig.engine->LearnButton();
    // CAT is answered rightly and DOG wrongly, so both kinds of mark are searched for a word shown
    // too early.
    rig.answerer = [](const std::string& w) { return w == "CAT" ? "cat" : "dgo"; };
    rig.Bee({});
    ASSERT_EQ(rig.engine->wordsAsked(), 2);

    // Each word is checked in its own stretch of the log, from just after the previous mark up to
    // its own mark. rfind with position 0 is a prefix test, so the text following the word in the
    // mark does not matter.
    std::size_t from = 0;
    for (const char* word : {"CAT", "DOG"}) {
        SCOPED_TRACE(word);
        std::size_t mark = from;
        while (mark < rig.lines.size() &&
               !(rig.lines[mark].kind == "display" &&
                 rig.lines[mark].text.rfind("You have spelt  " + std::string(word), 0) == 0)) {
            ++mark;
        }
        // Without this stop a missing mark would leave the search at the end of the log, and the
        // next check would cover lines that belong to no word.
        ASSERT_LT(mark, rig.lines.size());
        for (std::size_t i = from; i < mark; ++i) {
            if (rig.lines[i].kind == "display" || rig.lines[i].kind == "label") {
                EXPECT_EQ(rig.lines[i].text.find(word), std::string::npos) << rig.lines[i].text;
            }
        }
        from = mark + 1;
    }
    // CAT has no recording: it is spoken although the speech setting is off; DOG's recording
    // is played twice.
    const auto sounds = rig.Texts("sound");
    EXPECT_EQ(Count(sounds, "speech:en-gb:CAT"), 2);
    EXPECT_EQ(Count(sounds, "DOGX0001.wav"), 2);

    const auto shown = rig.When("display", "Listen to the word...");
    ASSERT_TRUE(shown);
    std::vector<std::uint32_t> said;
    for (const Line& l : rig.lines) {
        if (l.kind == "sound" && l.text == "speech:en-gb:CAT") {
            said.push_back(l.t);
        }
    }
    ASSERT_EQ(said.size(), 2u);
    // The first saying starts in the same tick as the "Listen" line. The second starts after the
    // length of the first plus the memorise time of 2000 ms.
    EXPECT_EQ(said[0], *shown);
    EXPECT_EQ(said[1], said[0] + SimulatedSpeechMs("CAT") + 2000);
    // Both sayings fit in the show time of 3 s; the show timer, armed when the second ends,
    // ticks past it 100 ms later. The memorise phase is as without dictation.
    const std::uint32_t spoken = 2 * SimulatedSpeechMs("CAT") + 2000;
    ASSERT_LT(spoken, 3000u);
    const auto memorise = rig.When("display", "Now memorise");
    EXPECT_EQ(memorise, *shown + spoken + 100);
    EXPECT_EQ(rig.When("light", "green"), *memorise + 2100);
}

TEST(BeeDictation, WithSoundOffTheWordIsShown) {
    BeeRig rig;
    rig.Words({"CAT"});
    // Both options are on, but SoundOn is not called, so neither speech nor dictation can be heard
    // and the word has to appear on the display.
    rig.Options({true, true});
    rig.Open();
    rig.Bee({"cat"});
    EXPECT_TRUE(rig.When("display", "CAT"));
    EXPECT_FALSE(rig.When("display", "Listen to the word..."));
}

// F5 while the answer box is open plays the word again: the box is not opened again and its
// time limit runs on from when it opened.
TEST(BeeSayAgain, ReplaysTheWordWhileTheAnswerBoxIsOpenOnly) {
    struct Case {
        const char* name;
        bool speak;
        bool recording;
        const char* again;  // the sound of the second hearing, or none
    };
    const Case cases[] = {
        {"speech", true, false, "speech:en-gb:DOG"},
        {"recording", false, true, "DOGX0001.wav"},
        {"no recording, speech off: nothing to say", false, false, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BeeRig rig;
        // The recording file is written in every case, but only number 1 links DOG to it. With
        // number 0 the file lies unused on the disk.
        rig.inst.Add("DOG", 0, c.recording ? 1 : 0);
        rig.inst.info().SetNumber(rec::listSize, 0, 1);
        LinkDogRecording(rig);
        rig.SoundOn();
        rig.Options({c.speak, false});
        rig.Open();
        std::uint32_t openedAt = 0;
        rig.view.onAnswerBoxOpen = [&](int) {
            openedAt = rig.sim.TickCount();
            // The key press comes 500 ms after the box opens, and the answer is typed in the same
            // tick as the replay, so the bee can finish only if the box still takes input.
            rig.sim.At(openedAt + 500, [&] {
                rig.engine->SayAgain();
                rig.view.Type("dog");
                rig.view.PressEnter();
            });
        };
        // Pressed while the word is shown, it does nothing.
        rig.sim.At(rig.sim.TickCount() + 1000, [&] { rig.engine->SayAgain(); });
        rig.Bee({});
        const auto sounds = rig.Texts("sound");
        const std::string first = c.recording ? "DOGX0001.wav"
                                  : c.speak   ? "speech:en-gb:DOG"
                                              : "afollow.wav";
        // Two plays are the first hearing and the replay; a third would mean that the press during
        // the show had an effect too. The null test comes first because a string must not be
        // compared with a null pointer.
        EXPECT_EQ(Count(sounds, first), c.again != nullptr && first == c.again ? 2 : 1);
        int opens = 0;
        for (const Line& l : rig.lines) {
            opens += l.kind == "answerbox" && l.text.rfind("open", 0) == 0;
        }
        EXPECT_EQ(opens, 1);
        EXPECT_EQ(rig.engine->score(), 1);
        if (c.again != nullptr) {
            // afterGreen stays set once the green light is logged, so only a sound after it counts
            // as the replay; the first hearing comes earlier and cannot satisfy the check.
            bool afterGreen = false;
            bool heardAgain = false;
            for (const Line& l : rig.lines) {
                afterGreen = afterGreen || (l.kind == "light" && l.text == "green");
                heardAgain = heardAgain || (afterGreen && l.kind == "sound" && l.text == c.again);
            }
            EXPECT_TRUE(heardAgain);
        }
    }
}

}  // namespace
}  // namespace tavimo::test
