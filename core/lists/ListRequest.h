#pragma once

#include <cstdint>

namespace tavimo {

// `ListKind`: where a list's words come from.
namespace list_kind {
inline constexpr int kRandomWords = 1;
inline constexpr int kOneLetterStart = 2;
inline constexpr int kPredefinedStart = 3;
inline constexpr int kFailuresOnly = 4;
inline constexpr int kScrapPad = 5;
inline constexpr int kTextFile = 6;
}  // namespace list_kind

// One request to list generation: the caller fills the inputs, the generator the rest.
struct ListRequest {
    std::int16_t wanted = 0;     // words wanted, 1..50
    std::uint16_t category = 0;  // 0 Main Dictionary, 1..63
    std::uint16_t language = 1;  // WordLanguage wanted: 1 UK English, 2 USA English
    std::int16_t minTail = 0;    // minimum word length - 2
    std::int16_t maxTail = 0;    // maximum word length - 2
    std::uint16_t user = 0;      // slot 0..9 whose status is tested
    std::uint32_t listKind = 0;  // 1..4 (5, 6 for text lists)
    // Set by the generator from listKind: 3 any status but Mastered, 0 Failure only.
    std::uint32_t statusFilter = 3;
    // 1: a record that fails a test is passed over; 0: only the no-repeat rule applies.
    std::uint32_t filterOn = 1;
    std::uint32_t reserved = 1;
    // Out: of the last word drawn.
    std::int16_t soundNumber = 0;
    std::int16_t kindCode = 0;
    std::int16_t soundOn = 0;
    // Out: 1 when a read failed, a stored tail was empty or the start is not usable.
    std::int16_t error = 0;
    std::int16_t firstInBucket = 0;  // working flag of one draw
    // WordMatches mode: 0 language, category and status; 1 language and category; 2 category.
    std::int32_t matchMode = 0;
};

}  // namespace tavimo
