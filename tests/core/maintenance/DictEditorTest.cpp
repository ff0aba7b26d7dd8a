// The dictionary editor's rules through a recording view: word buttons, the word list, the
// category box, the status line and the file-error display.
#include <gtest/gtest.h>

#include "core/sound/FakeSound.h"
#include "lists/ListRequest.h"
#include "maintenance/DictEditor.h"
#include "records/WordUseFile.h"
#include "settings/StartupInfoFile.h"
#include "support/DictionaryInstallation.h"
#include "support/ScriptedPrompter.h"

namespace tavimo {
namespace {

// Stands in for the editor window and keeps the last value passed to each recorded setter, so a
// test sees the final state and not the sequence of calls. The category starts at -1, which none
// of the tests expect, so a match proves that ShowCategory was called. Focus and user names are
// not recorded.
class RecordingView final : public DictEditorView {
  public:
    std::string wordBox, message, status, soundStatus, marker, wavePath;
    int category = -1;
    unsigned language = 99, soundOn = 99;
    std::vector<std::string> names, words;
    // Counts calls of SetWordList, because a refill with the same words would not show in the
    // words field.
    int listFills = 0;
    bool closed = false;
    int recordButton = 0;

    void SetWordBox(std::string_view t) override { wordBox = t; }
    void FocusWordBox() override {}
    void ShowMessageLine(std::string_view t) override { message = t; }
    void ShowCategoryNames(const std::vector<std::string>& n) override { names = n; }
    void ShowCategory(int c) override { category = c; }
    void ShowUserNames(const std::vector<std::string>&, int) override {}
    void ShowLanguage(unsigned l) override { language = l; }
    void ShowSoundOn(unsigned s) override { soundOn = s; }
    void ShowMarker(std::string_view t) override { marker = t; }
    void ShowStatusLine(std::string_view t) override { status = t; }
    void ShowSoundStatus(std::string_view t) override { soundStatus = t; }
    void SetWordList(std::vector<std::string> w) override {
        words = std::move(w);
        ++listFills;
    }
    void SetWavePath(std::string_view p) override { wavePath = p; }
    void ShowRecordButton(int s) override { recordButton = s; }
    void Beep() override { ++beeps; }
    int beeps = 0;
    void CloseWindow() override { closed = true; }
};

// A dictionary holding the given words, with an editor already opened on it. The words and the
// name of category 5 are in place before Open runs. The editor must stay the last member: members
// are constructed in order of declaration, and it is handed the view, prompter, random source and
// sound fakes declared above it.
struct EditorRig : test::DictionaryInstallation {
    explicit EditorRig(std::initializer_list<std::pair<const char*, unsigned>> words) {
        for (const auto& [w, category] : words) {
            Add(w, category);
        }
        info().SetText(rec::categoryName, 5, "5 year old");
        editor.Open();
    }
    // Joins caption and text of each prompt in the order shown, so one comparison checks wording,
    // order and number of prompts.
    std::vector<std::string> Shown() {
        std::vector<std::string> out;
        for (const auto& s : prompter.shown) {
            out.push_back(s.caption + ": " + s.text);
        }
        return out;
    }

    RecordingView view;
    test::ScriptedPrompter prompter;
    StdRandom random{7};
    test::FakeWaveOutput output;
    test::FakeWaveInput input;
    DictEditor editor{state, view, prompter, random, output, input};
};

const EditorRadios kNoRadios{};

// A one-word dictionary list of `slot` in state 1.
void MakeDictionaryList(AppState& state, int slot) {
    // The ASSERT macros here leave only this helper, not the test that called it, so the caller
    // checks the list again before relying on it.
    LearnerFile f = OpenWordUse(state, slot, LearnerFile::kCreate, false);
    ASSERT_TRUE(f);
    ListRequest request;
    request.wanted = 1;
    request.listKind = 1;
    ASSERT_GT(AppendWordUseRecord(state, f, request, {"APPLE"}, 0, 0, 1, false), 0);
    ASSERT_TRUE(FinishList(state, f, 1, 1, 1, false));
}

TEST(DictEditor, SearchKeepsTheLettersAndListsFromWhereTheWordWouldStand) {
    EditorRig rig({{"APPLE", 0}, {"APPLES", 0}, {"APPLY", 0}, {"BANANA", 0}, {"CHERRY", 5}});
    rig.editor.Search("apple-pie");
    EXPECT_EQ(rig.view.wordBox, "applepie");
    EXPECT_EQ(rig.view.message, "Word not found in Dictionary.");
    // From APPLEPIE's place on, round the table back to the first word listed; category 5's
    // CHERRY is not in the Main Dictionary's list.
    EXPECT_EQ(rig.view.words, (std::vector<std::string>{"APPLES", "APPLY", "BANANA", "APPLE"}));

    // A hit in a category moves the box and the list to that category, so the Main Dictionary
    // words disappear from the list.
    rig.editor.Search("Cherry");
    EXPECT_EQ(rig.view.message, "Word found in a dictionary category.");
    EXPECT_EQ(rig.view.category, 5);
    EXPECT_EQ(rig.view.status, "Word status: Neutral");
    EXPECT_EQ(rig.view.words, (std::vector<std::string>{"CHERRY"}));
    EXPECT_EQ(rig.view.marker, ".");

    // The digit is dropped as the hyphen was, and the remaining "ab" is turned down as unsuitable,
    // which is a different answer from a word that is merely not stored.
    rig.editor.Search("ab1");
    EXPECT_EQ(rig.view.wordBox, "ab");
    EXPECT_EQ(rig.view.message, "Word not suitable for Dictionary");
}

TEST(DictEditor, SayTheWordSpeaksTheTypedLettersOrBeeps) {
    EditorRig rig({{"APPLE", 0}});
    // Only APPLE is stored, so speaking does not depend on the word being in the dictionary. The
    // hyphen is removed before the text reaches the speech output.
    rig.editor.Speak("apple-pie");
    EXPECT_NE(std::find(rig.output.calls.begin(), rig.output.calls.end(), "speak applepie us"),
              rig.output.calls.end());
    EXPECT_EQ(rig.view.beeps, 0);
    // No letters remain, so there is nothing to speak and the editor beeps. The count is
    // cumulative: the failing speech output below raises it from 1 to 2.
    rig.editor.Speak("--");
    EXPECT_EQ(rig.view.beeps, 1);
    rig.output.failSpeech = SoundError::Other;
    rig.editor.Speak("pear");
    EXPECT_EQ(rig.view.beeps, 2);
}

TEST(DictEditor, WordListStopsAtTenThousandWords) {
    test::DictionaryInstallation inst;
    auto file = DictionaryFile::Open(inst.state);
    ASSERT_TRUE(file);
    file->BeginBatch();
    CurrentWord w;
    w.setLanguage(3);
    // Makes 10,050 words in alphabetical order, BAAA to BOWN. Each loop tests the count, so all
    // three stop together. The number must stay above kEditorListMax, or the list would end
    // because the words ran out and not because of the limit.
    int made = 0;
    for (char a = 'A'; a <= 'Z' && made < 10050; ++a) {
        for (char b = 'A'; b <= 'Z' && made < 10050; ++b) {
            for (char c = 'A'; c <= 'Z' && made < 10050; ++c) {
                const std::string word{'B', a, b, c};
                ASSERT_EQ(InsertWord(*file, w, word), DictResult::Ok);
                ++made;
            }
        }
    }
    ASSERT_TRUE(file->CommitBatch());
    std::vector<std::string> words;
    CurrentWord current;
    current.setLanguage(3);
    ASSERT_TRUE(FillEditorWordList(*file, current, "BAAB", words));
    ASSERT_EQ(words.size(), kEditorListMax);
    EXPECT_EQ(words.front(), "BAAB");
    // A start word that fails validation keeps the list as it is.
    EXPECT_FALSE(FillEditorWordList(*file, current, "B-A", words));
    // FillEditorWordList takes the start word as given, while Search drops a hyphen first. That is
    // why "B-A" can fail here, and the earlier result must survive the failure.
    EXPECT_EQ(words.size(), kEditorListMax);
}

TEST(DictEditor, AddAmendAndEraseWithTheirMessagesAndOneInvalidation) {
    EditorRig rig({{"APPLE", 0}, {"CHERRY", 5}});

    rig.editor.Add("cherry", kNoRadios);
    EXPECT_EQ(rig.view.message, "Already in Dictionary.");
    EXPECT_EQ(rig.Fields("CHERRY").category(), 5);
    // An Add that is refused is not a change, so the flag stays clear until GRAPE is really
    // inserted. CHERRY also keeps its category 5.
    EXPECT_FALSE(rig.editor.changedOnce());

    // The first radio value becomes the language of the new word, as the next check of GRAPE
    // shows.
    rig.editor.Add("Grape", EditorRadios{1u, 1u});
    EXPECT_EQ(rig.view.message, "Inserted into Dictionary");
    EXPECT_EQ(rig.Fields("GRAPE").language(), 1);
    EXPECT_TRUE(rig.editor.changedOnce());
    // After an insertion the list starts at the new word, although APPLE stands before it in the
    // alphabet.
    EXPECT_EQ(rig.view.words.front(), "GRAPE");

    rig.editor.Add("x", kNoRadios);
    EXPECT_EQ(rig.view.message, "Unable to Insert into Dictionary");

    rig.editor.Erase("grape");
    EXPECT_EQ(rig.view.message, "Word removed from Dictionary - Press add to reinstate.");
    CurrentWord gone;
    EXPECT_EQ(rig.Find("GRAPE", gone), DictResult::NotFound);
    rig.editor.Erase("grape");
    EXPECT_EQ(rig.view.message, "Unable to remove - not in the Dictionary.");
}

TEST(DictEditor, FirstChangeInvalidatesEveryDictionaryList) {
    EditorRig rig({{"APPLE", 0}});
    MakeDictionaryList(rig.state, 3);
    LearnerFile before = OpenWordUse(rig.state, 3, LearnerFile::kRead, false);
    WordUseHeader header;
    ASSERT_TRUE(before && ReadWordUseHeaderFields(before, header));
    // A state other than 0 is required first, otherwise the 0 expected after the change would
    // prove nothing.
    ASSERT_NE(header.state, 0);
    rig.editor.Add("pear", kNoRadios);
    // The list is opened again so that the header comes from the file as it stands after Add. The
    // header variable is reused, so the read itself must be asserted or an old state could be
    // compared.
    LearnerFile after = OpenWordUse(rig.state, 3, LearnerFile::kRead, false);
    ASSERT_TRUE(after && ReadWordUseHeaderFields(after, header));
    EXPECT_EQ(header.state, 0);
}

TEST(DictEditor, AmendTypedByHandKeepsTheWordsOwnSoundAndMovesIt) {
    EditorRig rig({{"APPLE", 0}});
    // Stored with sound 12 in category 0. Since no Search loads it, Amend has to fetch the stored
    // record itself; taking the sound number from the editor's current word would lose the 12.
    rig.Add("BANJO", 0, 12);
    // The box's category is 5; the word is typed without a Search first.
    rig.editor.ChooseCategory(5, {});
    // One call moves the word to the category chosen in the box, sets language 2 from the first
    // radio and keeps sound 12. The editor then takes over that sound number, with the first four
    // letters, BANJ, as prefix.
    rig.editor.Amend("banjo", EditorRadios{2u, 1u});
    EXPECT_EQ(rig.view.message, "Amended Dictionary.");
    CurrentWord found;
    ASSERT_EQ(rig.Find("BANJO", found), DictResult::FoundInCategory);
    EXPECT_EQ(found.category(), 5);
    EXPECT_EQ(found.soundNumber(), 12);
    EXPECT_EQ(found.language(), 2);
    EXPECT_EQ(rig.editor.soundNumber(), 12);
    EXPECT_EQ(rig.editor.soundPrefix(), "BANJ");

    // A word with a sound is not erased: the user gets a warning and the record stays.
    rig.editor.Erase("banjo");
    EXPECT_EQ(rig.Shown(),
              (std::vector<std::string>{
                  "Warning: Sound waveform still linked to this word - remove it first"}));
    EXPECT_EQ(rig.Find("BANJO", found), DictResult::FoundInCategory);
}

TEST(DictEditor, SetCategoryListsTheCategoryOrSaysItIsEmpty) {
    EditorRig rig({{"APPLE", 0}, {"CHERRY", 5}, {"BEAR", 5}});
    // Category 9 gets a name here because choosing an unnamed one leads to the question about
    // creating a category.
    rig.info().SetText(rec::categoryName, 9, "Empty one");
    // APPLE is not in category 5, so the list starts at that category's first word, BEAR, which
    // also replaces the text in the word box.
    rig.editor.SetCategory("apple", 5);
    EXPECT_EQ(rig.view.words, (std::vector<std::string>{"BEAR", "CHERRY"}));
    EXPECT_EQ(rig.view.wordBox, "BEAR");
    EXPECT_EQ(rig.view.message, "Word found in a dictionary category.");

    // An empty category is still selected: the box shows 9 and the list is cleared, with one
    // message to explain it.
    rig.editor.SetCategory("bear", 9);
    EXPECT_EQ(rig.view.category, 9);
    EXPECT_TRUE(rig.view.words.empty());
    EXPECT_EQ(rig.Shown(), (std::vector<std::string>{"Information: Contains no words!"}));
}

TEST(DictEditor, FreeCategoryIsNamedOnlyAfterYesAndAName) {
    EditorRig rig({{"APPLE", 0}});
    test::ScriptedPrompter& p = rig.prompter;
    // Assigning to the reference changes the rig's own prompter, the object the editor was given.
    // A new prompter variable would never be asked.
    p = test::ScriptedPrompter({Answer::No, Answer::Yes, Answer::Yes});
    rig.editor.ChooseCategory(20, [] { return std::optional<std::string>("Birds"); });
    EXPECT_EQ(rig.state.currentWord().category(), 0);
    EXPECT_EQ(rig.view.category, 0);
    // "Free" is refused as a name with the same message as a name of the wrong length, and
    // category 20 stays unnamed, so the next attempt asks the question again.
    rig.editor.ChooseCategory(20, [] { return std::optional<std::string>("Free"); });
    rig.editor.ChooseCategory(20, [] { return std::optional<std::string>("Birds"); });
    EXPECT_EQ(rig.Shown(),
              (std::vector<std::string>{
                  "Warning: Free Catagory! Do you wish to create one?",
                  "Warning: Sorry you cannot select an unnamed category",
                  "Warning: Free Catagory! Do you wish to create one?",
                  "Warning!: Category name between 1 and 24 characters",
                  "Warning: Free Catagory! Do you wish to create one?",
                  "Information: Birds category has been created. Select it from the list box and "
                  "click the Set Category button to open it"}));
    EXPECT_EQ(rig.view.names.at(20), "Birds");
    // Creating a category does not select it; the box stays on the Main Dictionary, as the last
    // message tells the user.
    EXPECT_EQ(rig.view.category, 0);
    // A fresh AppState has to read the name from disk, which proves that it was saved and not only
    // changed in memory.
    AppState reread;
    reread.setCurrentDirectory(rig.folder.path());
    ASSERT_EQ(ReadStartupInfo(reread, rig.folder.path()), 1);
    EXPECT_EQ(reread.GetStartupInfo()->Text(rec::categoryName, 20), "Birds");
}

TEST(DictEditor, UserBoxChangesOnlyTheStatusLine) {
    EditorRig rig({{"APPLE", 0}});
    {
        auto file = DictionaryFile::Open(rig.state);
        std::uint32_t at = 0;
        CurrentWord w;
        // FindWord also gives the record's position, which WriteCurrentStatus needs to store the
        // status in the right place. The block ends before the Search so that this file object is
        // gone by then.
        ASSERT_EQ(FindWord(*file, w, "APPLE", &at), DictResult::Ok);
        w.setStatus(4, kStatusMastered);
        ASSERT_TRUE(WriteCurrentStatus(*file, w, at));
    }
    rig.editor.Search("apple");
    const std::string message = rig.view.message;
    const auto fills = rig.view.listFills;
    EXPECT_EQ(rig.view.status, "Word status: Neutral");
    // The status is kept per user: user 4 has mastered the word while the user shown before was
    // neutral. The message and the number of list fills must not move.
    rig.editor.ChooseUser(4);
    EXPECT_EQ(rig.view.status, "Word status: Mastered");
    EXPECT_EQ(rig.view.message, message);
    EXPECT_EQ(rig.view.listFills, fills);
}

TEST(DictEditor, MissingDictionaryShowsTheFileErrorAndCloses) {
    EditorRig rig({});
    std::filesystem::remove(rig.dictionaryPath());
    rig.editor.Search("apple");
    EXPECT_TRUE(rig.view.closed);
    EXPECT_EQ(rig.Shown(),
              (std::vector<std::string>{"Information.: Unable to open Dictionary file"}));
    // After the error has closed the window, a further button must not show the message again, so
    // the count of prompts stays at 1.
    rig.editor.Add("apple", kNoRadios);
    EXPECT_EQ(rig.prompter.shown.size(), 1u);
}

TEST(DictEditor, ButtonsWaitWhileARecordingRuns) {
    EditorRig rig({{"APPLE", 0}});
    test::FakeSoundSystem system;
    system.inputs = {{InputDeviceCaps{"Mic", wave_format::k4M16, 1}}};
    test::RecordingNotice notice;
    rig.editor.Start(system, notice, SettingsFile(rig.folder / "Tvmix.ini"));
    EXPECT_EQ(rig.view.wordBox, "AARDVARK");
    rig.editor.RecordButton();
    ASSERT_TRUE(rig.editor.recording());
    EXPECT_EQ(rig.view.recordButton, 1);
    // Clearing the message makes a silent return visible: if Search or Add did run, it would write
    // a new one.
    rig.view.message.clear();
    rig.editor.Search("apple");
    rig.editor.Add("pear", kNoRadios);
    EXPECT_EQ(rig.view.message, "");
    // While a recording runs, Done ends it; the button goes from state 1 to 2 and the view
    // receives the path of the recorded file.
    rig.editor.Done();
    EXPECT_FALSE(rig.editor.recording());
    EXPECT_EQ(rig.view.recordButton, 2);
    EXPECT_EQ(std::filesystem::path(rig.view.wavePath).filename(), "recorded.wav");
}

}  // namespace
}  // namespace tavimo
