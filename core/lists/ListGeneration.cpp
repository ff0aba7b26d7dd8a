/*
 * Picks words at random from a dictionary table whose 676 buckets each stand for one pair of
 * starting letters and hold a chain of records. BeeListRequest turns a user's settings into a
 * ListRequest. GenerateBeeList and DrawDictionaryWords run the same ListDrawer over it, the first
 * storing each word in the word-use file, the second handing back just the last word. The request
 * is shared state: SetUp replaces its status filter, a draw updates its working flag and sound
 * fields, and its error field tells damage from a range that has run out. SetUp has to succeed
 * before the first Draw.
 */
#include "lists/ListGeneration.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "dictionary/WordOperations.h"
#include "lists/WeightTables.h"
#include "records/WordUseFile.h"

namespace tavimo {
namespace {

constexpr int kBucketsPerLetter = 26;
constexpr int kAllBuckets = 676;
constexpr std::size_t kMaxPattern = 11;

// Only capitals A to Z have an index. Anything else, lower case included, gives -1, so a result
// from user text has to be checked before it goes into a bucket number.
int LetterIndex(char c) {
    return (c >= 'A' && c <= 'Z') ? c - 'A' : -1;
}

// One run's drawing: the table, the range of buckets the list kind allows, the tail pattern of
// a predefined start, and the record offsets drawn so far.
class ListDrawer {
  public:
    ListDrawer(DictionaryFile& file, ListRequest& request, Random& random)
        : m_file(file), m_request(request), m_random(random) {}

    // Reads the table offset and sets up the range from the list kind and the user's start
    // letter or predefined start. False (with error set) when they cannot be used.
    bool SetUp(const StartupInfo& info) {
        const auto tables = m_file.Tables();
        if (!tables) {
            return Fail();
        }
        // Category 0 draws from the first table and any other category from the second.
        m_table = m_request.category != 0 ? tables->second : tables->first;
        const int user = std::clamp<int>(m_request.user, 0, rec::kUsers - 1);
        // Each usable kind replaces the caller's statusFilter. The first two keep the default
        // range of all 676 buckets. Kinds 5 and 6 end in the default branch and fail, since their
        // words come from text.
        switch (m_request.listKind) {
            case list_kind::kRandomWords:
                m_request.statusFilter = kStatusMastered;
                return true;
            case list_kind::kFailuresOnly:
                m_request.statusFilter = kStatusFailure;
                return true;
            case list_kind::kOneLetterStart: {
                m_request.statusFilter = kStatusMastered;
                const std::string start = info.Text(rec::startLetter, user);
                const int letter = start.empty() ? -1 : LetterIndex(start[0]);
                if (letter < 0) {
                    return Fail();
                }
                m_letter = letter;
                // The 26 buckets of one starting letter lie together: C has index 2, so its range
                // is 52 to 77.
                m_first = letter * kBucketsPerLetter;
                m_count = kBucketsPerLetter;
                return true;
            }
            case list_kind::kPredefinedStart: {
                m_request.statusFilter = kStatusMastered;
                // A longer stored pattern is cut to 11 characters, not refused, but one character
                // other than A to Z or '?' in what remains refuses the whole pattern.
                const std::string pattern =
                    info.Text(rec::predefinedStart, user).substr(0, kMaxPattern);
                if (pattern.empty() || !std::all_of(pattern.begin(), pattern.end(), [](char c) {
                        return c == '?' || LetterIndex(c) >= 0;
                    })) {
                    return Fail();
                }
                const auto bucketLetter = [](char c) { return c == '?' ? 0 : LetterIndex(c); };
                const int first = bucketLetter(pattern[0]);
                if (pattern.size() == 1 || pattern[1] == '?') {
                    m_first = first * kBucketsPerLetter;
                    m_count = kBucketsPerLetter;
                } else {
                    m_first = first * kBucketsPerLetter + bucketLetter(pattern[1]);
                    m_count = 1;
                }
                m_tailPattern = pattern.size() > 2 ? pattern.substr(2) : std::string();
                return true;
            }
            default:
                return Fail();
        }
    }

    // One draw: the next word, or nothing when the range holds no more (error set on damage).
    std::optional<ListWord> Draw() {
        // All three numbers are taken on each draw, whatever the list kind, so a draw uses up the
        // same amount of the random sequence.
        const int r1 = m_random.Next();
        const int r2 = m_random.Next();
        const int r3 = m_random.Next();
        // The divisors are the table lengths, so a letter's chance is its weight over that length:
        // C holds places 29 to 54 of the first-letter table, 26 chances in 240. The unsigned cast
        // keeps the index in range for a negative number too.
        const char second = SecondLetterWeights[static_cast<std::size_t>(r1) % 124];
        const char first = FirstLetterWeights[static_cast<std::size_t>(r2) % 240];
        m_randomLetter = static_cast<char>('A' + r3 % 26);

        // A predefined start uses none of the random letters. Each draw begins at m_first again,
        // so successive draws take its words in stored order.
        int start = m_first;
        if (m_request.listKind == list_kind::kRandomWords ||
            m_request.listKind == list_kind::kFailuresOnly) {
            start = LetterIndex(first) * kBucketsPerLetter + LetterIndex(second);
        } else if (m_request.listKind == list_kind::kOneLetterStart) {
            start = m_letter * kBucketsPerLetter + LetterIndex(second);
        }
        m_request.firstInBucket = 1;
        for (int visited = 0; visited < m_count; ++visited) {
            // The walk wraps inside the range, so each bucket in it is visited once. For start
            // letter C and second letter Y the order is 76, 77, 52, 53 and on to 75.
            const int bucket = m_first + (start - m_first + visited) % m_count;
            if (auto word = DrawFromBucket(bucket)) {
                return word;
            }
            // No word means either an exhausted chain or a damaged one. Only the error field tells
            // which, and damage ends the search at once.
            if (m_request.error != 0) {
                return std::nullopt;
            }
            m_request.firstInBucket = 0;
        }
        // The start bucket was searched only from its random letter on, so a suitable word
        // before that letter was passed over; when nothing else in the range suits, look at
        // the whole start bucket once more rather than say there are no words.
        if (m_request.listKind == list_kind::kRandomWords) {
            // The loop has left firstInBucket at 0, so this pass applies no random-letter test.
            return DrawFromBucket(m_first + (start - m_first) % m_count);
        }
        return std::nullopt;
    }

    std::uint32_t table() const { return m_table; }

  private:
    bool Fail() {
        m_request.error = 1;
        return false;
    }

    std::optional<ListWord> DrawFromBucket(int bucket) {
        // A slot takes four bytes, so bucket 53 has offset 212. The chain ends at a terminator
        // worked out from the table and this offset; a slot that already holds it means an empty
        // bucket.
        const auto bucketOffset = static_cast<std::uint32_t>(4 * bucket);
        const std::uint32_t terminator = dict::TerminatorOf(m_table, bucketOffset);
        std::uint32_t offset = 0;
        if (!m_file.ReadU32(dict::SlotOf(m_table, bucketOffset), offset)) {
            Fail();
            return std::nullopt;
        }
        // A chain longer than the file could hold records is a loop: damage, not a hang.
        const std::uint64_t limit = m_file.StepLimit();
        // Records are looked at in the file's image; only the one taken is copied.
        WordHead head;
        std::string_view tail;
        for (std::uint64_t steps = 0; offset != terminator; ++steps) {
            // An empty tail counts as damage as well. Suits reads tail[0] and relies on this test
            // having been made.
            if (steps > limit || !m_file.ViewRecord(offset, head, tail) || tail.empty()) {
                Fail();
                return std::nullopt;
            }
            if (Suits(head, tail)) {
                // The repeat test applies even with filterOn 0. It compares record offsets, not
                // spellings, and covers the run of this one drawer.
                if (std::find(m_chosen.begin(), m_chosen.end(), offset) == m_chosen.end()) {
                    return Take(bucketOffset, offset, head, tail);
                }
            }
            offset = head.next;
        }
        return std::nullopt;
    }

    // With filterOn 0 the answer is true for every record, yet the later tests still run and may
    // clear firstInBucket.
    bool Suits(const WordHead& head, std::string_view tail) {
        const bool filter = m_request.filterOn == 1;
        if (!WordMatches(head, m_request.language, m_request.category, m_request.statusFilter,
                         m_request.matchMode, m_request.user) &&
            filter) {
            return false;
        }
        bool passes = true;
        // In the start bucket of a random-words draw, records are passed over until one has a tail
        // starting below the random letter. That record clears the flag, and the rest of the chain
        // is spared this test. With M drawn, the tail NE is refused, while LE clears the flag.
        if (m_request.listKind == list_kind::kRandomWords && m_request.firstInBucket == 1) {
            if (tail[0] < m_randomLetter) {
                m_request.firstInBucket = 0;
            } else {
                passes = false;
            }
        }
        if (m_request.listKind == list_kind::kPredefinedStart) {
            for (std::size_t i = 0; i < m_tailPattern.size() && passes; ++i) {
                if (m_tailPattern[i] != '?' && (i >= tail.size() || tail[i] != m_tailPattern[i])) {
                    passes = false;
                }
            }
        }
        const auto length = static_cast<int>(tail.size());
        // The limits count the letters after the first two, so settings of 5 and 9 letters arrive
        // here as 3 and 7.
        if (length < m_request.minTail || length > m_request.maxTail) {
            passes = false;
        }
        return passes || !filter;
    }

    // A record stores the word without its first two letters, so they are rebuilt from the bucket
    // offset. The sound and kind fields in the request describe this word only until the next is
    // taken, so a caller has to use them before drawing again.
    ListWord Take(std::uint32_t bucketOffset, std::uint32_t offset, const WordHead& head,
                  std::string_view tail) {
        m_chosen.push_back(offset);
        const auto letters = dict::LettersOfBucket(bucketOffset);
        ListWord word;
        word.word = letters ? std::string{(*letters)[0], (*letters)[1]} : std::string();
        word.word += tail;
        word.bucketOffset = bucketOffset;
        word.dictRecord = offset;
        word.tableOffset = m_table;
        m_request.soundNumber = static_cast<std::int16_t>(head.soundNumber);
        m_request.kindCode = static_cast<std::int16_t>(head.KindCode());
        m_request.soundOn = static_cast<std::int16_t>(head.SoundOn());
        return word;
    }

    DictionaryFile& m_file;
    ListRequest& m_request;
    Random& m_random;
    std::uint32_t m_table = 0;
    int m_first = 0;
    int m_count = kAllBuckets;
    int m_letter = 0;
    std::string m_tailPattern;
    char m_randomLetter = 'A';
    std::vector<std::uint32_t> m_chosen;
};

// Only the top is capped. Zero or a negative count passes through, and the drawing loops then do
// not run.
int Wanted(const ListRequest& request) {
    return std::min<int>(request.wanted, kMaxListWords);
}

// Unsigned subtraction keeps the elapsed time right when a 32-bit tick count wraps: from
// 0xFFFFFFFF to 1 it gives 2.
void BusyWait(Clock& clock, std::uint32_t ms) {
    const std::uint32_t start = clock.TickCount();
    while (clock.TickCount() - start < ms) {
    }
}

}  // namespace

// Without settings, or for a user outside the slots, the default request comes back. Its listKind
// of 0 makes SetUp fail, so no list can come of it.
ListRequest BeeListRequest(AppState& state, int user) {
    ListRequest request;
    StartupInfo* info = state.GetStartupInfo();
    if (info == nullptr || user < 0 || user >= rec::kUsers) {
        return request;
    }
    const auto orDefault = [](int value, int substitute) {
        return value == 0 ? substitute : value;
    };
    request.wanted = static_cast<std::int16_t>(orDefault(info->Number(rec::listSize, user), 10));
    request.minTail =
        static_cast<std::int16_t>(orDefault(info->Number(rec::minLetters, user), 5) - 2);
    request.maxTail =
        static_cast<std::int16_t>(orDefault(info->Number(rec::maxLetters, user), 9) - 2);
    request.language = info->Flag(rec::englishUK, user) ? 1 : 2;
    int category = info->Int(rec::currentCategory, user);
    if (category >= rec::kCategories || category < 0) {
        category = 0;
        info->SetInt(rec::currentCategory, user, 0);
    }
    request.category = static_cast<std::uint16_t>(category);
    request.user = static_cast<std::uint16_t>(user);
    // The first flag found set wins, in this order; with none of the three set, the list is drawn
    // from failures.
    request.listKind = info->Flag(rec::randomWords, user)  ? list_kind::kRandomWords
                       : info->Flag(rec::oneLetter, user)  ? list_kind::kOneLetterStart
                       : info->Flag(rec::predefined, user) ? list_kind::kPredefinedStart
                                                           : list_kind::kFailuresOnly;
    request.statusFilter = 3;
    request.filterOn = 1;
    request.reserved = 1;
    return request;
}

int GenerateBeeList(AppState& state, Random& random, ListRequest& request, bool reportProgress,
                    ListBuildOwner* owner, Clock* pauseClock) {
    const StartupInfo* info = state.GetStartupInfo();
    if (info == nullptr) {
        return 0;
    }
    // The dictionary is opened before the word-use file is created, so a failure here leaves the
    // user's earlier list in place.
    std::optional<DictionaryFile> dictionary = DictionaryFile::Open(state);
    if (!dictionary) {
        return 0;
    }
    LearnerFile list = OpenWordUse(state, request.user, LearnerFile::kCreate, false);
    if (!list) {
        return 0;
    }
    const bool report = reportProgress && owner != nullptr;
    // The word-use file has been created by now, so failures up to the closing step go through
    // here to have the half-made list marked invalid.
    const auto failure = [&] {
        if (report) {
            owner->ListProgress(0);
        }
        MarkListInvalid(state, list, false);
        return 0;
    };

    // The drawer sets this field but does not clear it. A value left from an earlier run would
    // look like damage at the first draw.
    request.error = 0;
    ListDrawer drawer(*dictionary, request, random);
    if (!drawer.SetUp(*info)) {
        return failure();
    }
    random.Reseed();
    const int wanted = Wanted(request);
    int drawn = 0;
    std::int64_t next = 0;
    bool stop = false;
    while (drawn < wanted && !stop) {
        std::optional<ListWord> word = drawer.Draw();
        if (request.error != 0) {
            return failure();
        }
        // Running out after at least one word is no failure: a request for 10 that finds 7 gives a
        // list of 7.
        if (!word) {
            if (drawn == 0) {
                return failure();
            }
            break;
        }
        // The owner hears of the word before it is stored. After a request to stop, this word is
        // still appended and the shorter list is finished as usual.
        if (report && owner->ListProgress(drawn + 1) == 1) {
            stop = true;
        }
        // The result of one append is handed to the next, so it is carried round the loop; a
        // negative one means failure.
        next = AppendWordUseRecord(state, list, request, *word, drawn, next,
                                   list_state::kNewDictionaryList, false);
        if (next < 0) {
            return failure();
        }
        if (pauseClock != nullptr) {
            BusyWait(*pauseClock, 1);
        }
        ++drawn;
    }
    if (drawn == 0 || !FinishList(state, list, drawn, static_cast<int>(request.listKind),
                                  list_state::kNewDictionaryList, false)) {
        return failure();
    }
    return list.Close() ? drawn : 0;
}

// Damage partway discards what was drawn before it: the result is 0 and word is empty.
// request.error is then 1, whereas a range with no suitable word also returns 0 but leaves the
// field at 0.
int DrawDictionaryWords(AppState& state, Random& random, DictionaryFile* dictionary,
                        ListRequest& request, std::string& word) {
    word.clear();
    const StartupInfo* info = state.GetStartupInfo();
    if (dictionary == nullptr || info == nullptr) {
        return 0;
    }
    request.error = 0;
    ListDrawer drawer(*dictionary, request, random);
    if (!drawer.SetUp(*info)) {
        return 0;
    }
    random.Reseed();
    const int wanted = Wanted(request);
    int drawn = 0;
    while (drawn < wanted) {
        std::optional<ListWord> next = drawer.Draw();
        if (request.error != 0) {
            word.clear();
            return 0;
        }
        if (!next) {
            break;
        }
        word = next->word;
        ++drawn;
    }
    if (drawn == 0) {
        word.clear();
    }
    return drawn;
}

}  // namespace tavimo
