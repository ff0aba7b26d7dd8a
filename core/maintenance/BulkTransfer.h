#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "app/AppState.h"
#include "app/SettingsFile.h"
#include "platform/Prompter.h"

// The bulk transfer: every word of a text into the current user's category, with a report line
// per word and a summary of counts. The options live in the "Bulk Editor settings" section of
// the settings file.
namespace tavimo {

struct BulkTransferSettings {
    std::uint16_t transferType = 0;  // 0 only new words, 1 also move words already stored
    std::uint16_t language = 2;      // 0 UK, 1 USA, 2 both
    std::uint16_t lockSounded = 1;   // 1 words with a linked sound are not moved
    bool operator==(const BulkTransferSettings&) const = default;
};

// The three keys; nothing when one is missing or holds a value other than its allowed ones.
std::optional<BulkTransferSettings> ReadBulkTransferSettings(const SettingsFile& file);
// Writes "New"/"All", "UK"/"USA"/"Both" and "Yes"/"No" (values out of range as the dialog's
// buttons would give them: 0 New, 2 Both, 1 Yes). False when the file cannot be written.
bool WriteBulkTransferSettings(const SettingsFile& file, const BulkTransferSettings& settings);
// What the transfer dialog opens with: the file's settings, or the defaults, which are then
// written into the file.
BulkTransferSettings LoadBulkTransferSettingsRepairing(const SettingsFile& file);

// Per-word result codes.
namespace bulk_code {
inline constexpr int kFailed = 0;
inline constexpr int kTransferred = 1;
inline constexpr int kBadInput = 3;
inline constexpr int kAlreadyPresent = 5;
inline constexpr int kMoved = 10;
inline constexpr int kNotMoved = 11;
inline constexpr int kSoundLinked = 13;
}  // namespace bulk_code

// Results of a transfer.
inline constexpr int kBulkTransferDone = 1;
inline constexpr int kBulkTransferNoDictionary = 4;
inline constexpr int kBulkTransferNoText = 14;

// The most words one transfer hands on.
inline constexpr int kBulkTransferMaxWords = 2000;
// A letter run this long or longer is no word.
inline constexpr std::size_t kBulkTransferLongRun = 38;

struct BulkTransferCounts {
    std::uint32_t transferred = 0;
    std::uint32_t failed = 0;
    std::uint32_t alreadyPresent = 0;
    std::uint32_t moved = 0;
    std::uint32_t notMoved = 0;
    std::uint32_t otherErrors = 0;
    std::uint32_t badInput = 0;
    std::uint32_t soundLinked = 0;

    void Count(int code);
    std::uint32_t Total() const;
};

struct BulkTransferOutcome {
    int result = kBulkTransferDone;
    // The report window's text: the heading, a line per word and the summary ("\r\n" line
    // ends, code page 1252).
    std::string report;
    BulkTransferCounts counts;
};

// Transfers the words of `text` (code page 1252) into the current user's category with
// `settings`; `settingsRead` false means they are the defaults put in for unreadable ones. The
// changes go to the dictionary in one write-back batch; every learner's dictionary list is
// invalidated afterwards.
BulkTransferOutcome BulkTransfer(AppState& state, Prompter& prompter, std::string_view text,
                                 const BulkTransferSettings& settings, bool settingsRead = true);

// The same with the settings of the settings file (the defaults when it cannot be read).
BulkTransferOutcome BulkTransfer(AppState& state, Prompter& prompter, std::string_view text,
                                 const SettingsFile& settingsFile);

}  // namespace tavimo
