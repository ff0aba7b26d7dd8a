#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

// The rollback journal beside the dictionary (sonddict.dis-journal): the original bytes of every
// region a change is about to overwrite and the file's length before it, so that a change cut
// short by a crash or a full disk can be undone. Layout (little-endian):
//
//   0   8  magic "TVMJRNL" and version 1
//   8   8  the dictionary's length before the change
//   16  4  number of regions
//   20  .. per region: offset u64, length u32, the original bytes
//   end 4  CRC-32 of every byte before it
//
// A journal that is short, has another magic, a region outside the old length, or a wrong
// checksum is incomplete: it was being written when the program stopped, before any byte of
// the dictionary changed, and is discarded.
//
// A journal whose first eight bytes are zero is finished: its change reached the dictionary
// whole and was synced before the mark was written (and synced), so it is only removed, never
// rolled back. The mark is the change's commit point; a journal found without it (every
// journal written before the mark existed) is read as above.
namespace tavimo {

// The finished mark: these many zero bytes over the journal's magic.
inline constexpr std::size_t kJournalFinishedMarkSize = 8;

struct JournalRegion {
    std::uint64_t offset = 0;
    std::vector<std::uint8_t> bytes;
};

struct RollbackJournal {
    std::uint64_t originalLength = 0;
    std::vector<JournalRegion> regions;

    std::vector<std::uint8_t> Encode() const;
    // Nothing for an incomplete, damaged or finished journal.
    static std::optional<RollbackJournal> Decode(std::span<const std::uint8_t> bytes);
    // True for a journal that carries the finished mark.
    static bool IsFinished(std::span<const std::uint8_t> bytes);
};

// CRC-32 (the reflected 0xEDB88320 polynomial of zip and PNG).
std::uint32_t Crc32(std::span<const std::uint8_t> bytes, std::uint32_t crc = 0);

}  // namespace tavimo
