#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace tavimo {

// One pass of a bee (a Start or a Repeat) as the answer log keeps it. Texts are code page 1252.
struct LoggedPass {
    std::int64_t id = 0;  // given by the store; 0 before the pass is kept
    int slot = 0;
    std::string when;  // "YYYY-MM-DD HH:MM:SS", local time of the pass's first marked answer
    bool textBee = false;
    int pass = 0;  // 0 first pass, 1 repeat pass
    int listKind = 0;
    int level = 0;  // 0 Elementary, 1 Intermediate, 2 Advanced
    int minLetters = 0;
    int maxLetters = 0;
    bool practice = false;
    bool complete = false;  // false for a pass stopped before its last word
    int score = 0;
    int words = 0;  // answers marked in the pass
};

// One marked answer: the word asked and what the learner typed (both upper case).
struct LoggedAnswer {
    std::string word;
    std::string answer;
    bool right = false;
    std::string when;
};

// A kept answer read back with the pass it belongs to.
struct AnswerRow {
    std::int64_t pass = 0;  // LoggedPass::id; later passes have larger ids
    std::string word;
    std::string answer;
    bool right = false;
};

// A word with how often it was missed.
struct MissCount {
    std::string word;
    int misses = 0;
};

// The answer log beside the documented files. The bee hands it every marked answer of a pass;
// the pass is kept as a whole when it ends, so a program killed during a pass loses that pass
// only. Readers serve the insight reports.
class AnswerStore {
  public:
    virtual ~AnswerStore() = default;

    // A pass starts: answers added from now on belong to it. A pass still open is dropped.
    virtual void BeginPass(const LoggedPass& pass) = 0;
    virtual void AddAnswer(const LoggedAnswer& answer) = 0;
    // Keeps the open pass and its answers in one transaction. False when nothing was open or
    // the write failed (the pass is then lost, the log stays as it was).
    virtual bool EndPass(bool complete, int score) = 0;
    virtual bool PassOpen() const = 0;

    // The answers of the slot's last `passes` passes, in the order they were given.
    virtual bool RecentAnswers(int slot, int passes, std::vector<AnswerRow>& out) = 0;
    // Every kept pass of the slot, oldest first.
    virtual bool Passes(int slot, std::vector<LoggedPass>& out) = 0;
    // The slot's `count` most missed words of all time, most missed first.
    virtual bool MostMissed(int slot, int count, std::vector<MissCount>& out) = 0;
    // For each word the slot has spelt right in two different first passes, the id of the
    // second of them, in increasing order.
    virtual bool MasteredAt(int slot, std::vector<std::int64_t>& out) = 0;
};

}  // namespace tavimo
