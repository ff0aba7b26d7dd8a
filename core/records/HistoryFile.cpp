#include "records/HistoryFile.h"

#include <array>
#include <system_error>

#include "platform/SystemFile.h"
#include "records/LearnerPaths.h"
#include "text/ByteIo.h"
#include "text/ClassicDate.h"
#include "text/FixedText.h"

namespace tavimo {
namespace {

using Part = std::array<std::uint8_t, kHistoryPartSize>;

// Offsets inside the header and inside a slot.
constexpr std::size_t kCountAt = 0;
constexpr std::size_t kFieldsAt = 2;
constexpr std::size_t kDateAt = 18;
constexpr std::size_t kDateWidth = 34;
constexpr std::size_t kLinkAt = 52;

struct Ring {
    std::uint32_t count = 0;
    std::uint32_t nextSlot = 0;
};

// The header, checked against the file: false when it cannot be read or (with `wholeFile`) the
// file is shorter than its recordCount slots need.
bool ReadRing(LearnerFile& file, Ring& ring, bool wholeFile = true) {
    Part header{};
    if (!file.ReadAt(0, header)) {
        return false;
    }
    ring.count = bytes::GetU16(header.data() + kCountAt);
    ring.nextSlot = bytes::GetU32(header.data() + kLinkAt);
    if (!wholeFile) {
        return true;
    }
    const auto size = file.Size();
    return size && *size >= static_cast<std::uint64_t>(kHistoryPartSize) * (ring.count + 1);
}

bool IsSlot(const Ring& ring, std::uint32_t offset) {
    return offset >= kHistoryPartSize && offset % kHistoryPartSize == 0 &&
           offset / kHistoryPartSize <= ring.count;
}

void Decode(const Part& slot, HistoryRecord& out) {
    const std::uint8_t* p = slot.data() + kFieldsAt;
    out.automatic = bytes::GetU16(p + 0);
    out.listLength = bytes::GetU16(p + 2);
    out.score = bytes::GetU16(p + 4);
    out.minWordLength = bytes::GetU16(p + 6);
    out.maxWordLength = bytes::GetU16(p + 8);
    out.levelProgress = bytes::GetU16(p + 10);
    out.listKind = bytes::GetU16(p + 12);
    out.level = bytes::GetU16(p + 14);
    out.finished = ReadFixedText(std::span<const std::uint8_t>(slot).subspan(kDateAt, kDateWidth));
}

void EncodeFields(const HistoryRecord& in, Part& slot) {
    std::uint8_t* p = slot.data() + kFieldsAt;
    bytes::PutU16(p + 0, in.automatic);
    bytes::PutU16(p + 2, in.listLength);
    bytes::PutU16(p + 4, in.score);
    bytes::PutU16(p + 6, in.minWordLength);
    bytes::PutU16(p + 8, in.maxWordLength);
    bytes::PutU16(p + 10, in.levelProgress);
    bytes::PutU16(p + 12, in.listKind);
    bytes::PutU16(p + 14, in.level);
}

// Walks the ring from nextSlot, handing each slot to `visit` (1-based place, bytes) until it
// returns false or `limit` slots have been seen. Every offset is checked before it is read;
// an offset that is not a slot, or a slot reached twice, fails the walk.
template <class Visit>
bool WalkRing(LearnerFile& file, const Ring& ring, std::uint32_t limit, Visit visit) {
    std::uint32_t offset = ring.nextSlot;
    // A slot met twice before the walk is through means the ring is shorter than its count.
    std::vector<bool> seen(ring.count + 1, false);
    for (std::uint32_t place = 1; place <= limit; ++place) {
        Part slot{};
        if (!IsSlot(ring, offset) || seen[offset / kHistoryPartSize] ||
            !file.ReadAt(offset, slot)) {
            return false;
        }
        seen[offset / kHistoryPartSize] = true;
        if (!visit(place, slot)) {
            return true;
        }
        offset = bytes::GetU32(slot.data() + kLinkAt);
    }
    return true;
}

}  // namespace

LearnerFile OpenHistory(AppState& state, int slot, int mode, std::filesystem::path* builtPath) {
    const std::filesystem::path path = HistoryPath(state, slot);
    if (builtPath != nullptr) {
        *builtPath = path;
    }
    if (path.empty()) {
        return {};
    }
    return LearnerFile::Open(path, mode);
}

bool ReadHistoryHeader(LearnerFile& file, HistoryHeader& out) {
    Part header{};
    if (!file.ReadAt(0, header)) {
        return false;
    }
    out.recordCount = bytes::GetU16(header.data() + kCountAt);
    out.created = ReadFixedText(std::span<const std::uint8_t>(header).subspan(kDateAt, kDateWidth));
    out.nextSlot = bytes::GetU32(header.data() + kLinkAt);
    return true;
}

int ReadHistoryCount(LearnerFile& file) {
    std::array<std::uint8_t, 2> count{};
    if (!file.ReadAt(0, count)) {
        return 0;
    }
    return bytes::GetU16(count.data());
}

bool ReadHistoryRecord(LearnerFile& file, int i, HistoryRecord& out) {
    Ring ring;
    if (!ReadRing(file, ring) || i < 1 || static_cast<std::uint32_t>(i) > ring.count) {
        return false;
    }
    const auto wanted = static_cast<std::uint32_t>(i);
    return WalkRing(file, ring, wanted, [&](std::uint32_t place, const Part& slot) {
        if (place == wanted) {
            Decode(slot, out);
        }
        return true;
    });
}

bool ReadHistoryRecords(LearnerFile& file, bool usedOnly, std::vector<HistoryRecord>& out) {
    out.clear();
    Ring ring;
    if (!ReadRing(file, ring)) {
        return false;
    }
    return WalkRing(file, ring, ring.count, [&](std::uint32_t, const Part& slot) {
        HistoryRecord record;
        Decode(slot, record);
        if (!usedOnly || record.listLength != 0) {
            out.push_back(std::move(record));
        }
        return true;
    });
}

bool ReadHistoryRecordsUntilFailure(LearnerFile& file, std::vector<HistoryRecord>& out) {
    out.clear();
    Ring ring;
    if (!ReadRing(file, ring, false)) {
        return false;
    }
    return WalkRing(file, ring, ring.count, [&](std::uint32_t, const Part& slot) {
        HistoryRecord record;
        Decode(slot, record);
        out.push_back(std::move(record));
        return true;
    });
}

bool AppendHistoryRecord(LearnerFile& file, const HistoryRecord& fields, bool keepDate,
                         Clock& clock) {
    Ring ring;
    Part slot{};
    // The whole ring is checked before anything is written, so a damaged file stays as it was.
    const auto whole = [](std::uint32_t, const Part&) { return true; };
    if (!ReadRing(file, ring) || !WalkRing(file, ring, ring.count, whole) ||
        !file.ReadAt(ring.nextSlot, slot)) {
        return false;
    }
    const std::uint32_t next = bytes::GetU32(slot.data() + kLinkAt);
    if (!IsSlot(ring, next)) {
        return false;
    }
    EncodeFields(fields, slot);
    WriteFixedText(std::span<std::uint8_t>(slot).subspan(kDateAt, kDateWidth),
                   keepDate ? fields.finished : ClassicDateText(clock.Now()));
    if (!file.WriteAt(ring.nextSlot, slot)) {
        return false;
    }
    std::array<std::uint8_t, 4> link{};
    bytes::PutU32(link.data(), next);
    return file.WriteAt(kLinkAt, link);
}

bool CreateHistory(AppState& state, int count, int slot, bool keepOld, Clock& clock) {
    if (count < 1 || count > 0xFFFF || slot < 0 || slot >= kTemporaryHistorySlot) {
        return false;
    }
    std::vector<HistoryRecord> carried;
    if (keepOld) {
        LearnerFile old = OpenHistory(state, slot, LearnerFile::kRead);
        if (old) {
            if (ReadHistoryCount(old) > kHistoryMaxCarriedSlots ||
                !ReadHistoryRecords(old, true, carried)) {
                return false;
            }
        }
    }

    // The new file is made whole under the temporary slot's name, synced, and renamed over the
    // learner's own, so a crash or a full disk never leaves a damaged history file.
    std::filesystem::path tempPath;
    LearnerFile file = OpenHistory(state, kTemporaryHistorySlot, LearnerFile::kCreate, &tempPath);
    const std::filesystem::path ownPath = HistoryPath(state, slot);
    const auto discardTemp = [&] {
        file.Close();
        if (!tempPath.empty()) {
            std::error_code ec;
            std::filesystem::remove(tempPath, ec);
        }
        return false;
    };
    if (!file) {
        return discardTemp();
    }

    // Header and every slot start as the same block: the slot count, zeros, the creation date;
    // the header's link is nextSlot (the first slot), each slot's the following slot.
    const auto slots = static_cast<std::uint32_t>(count);
    const std::string created = ClassicDateText(clock.Now());
    std::vector<std::uint8_t> image(static_cast<std::size_t>(kHistoryPartSize) * (slots + 1), 0);
    for (std::uint32_t k = 0; k <= slots; ++k) {
        std::uint8_t* part = image.data() + static_cast<std::size_t>(k) * kHistoryPartSize;
        bytes::PutU16(part + kCountAt, static_cast<std::uint16_t>(slots));
        WriteFixedText(std::span<std::uint8_t>(part + kDateAt, kDateWidth), created);
        const std::uint32_t link =
            (k == 0 || k == slots) ? kHistoryPartSize : (k + 1) * kHistoryPartSize;
        bytes::PutU32(part + kLinkAt, link);
    }
    if (!file.WriteAt(0, image)) {
        return discardTemp();
    }
    for (const HistoryRecord& record : carried) {
        if (!AppendHistoryRecord(file, record, true, clock)) {
            return discardTemp();
        }
    }
    if (!file.Sync() || !file.Close()) {
        return discardTemp();
    }
    std::error_code ec;
    std::filesystem::rename(tempPath, ownPath, ec);
    if (ec) {
        return discardTemp();
    }
    SyncFolder(ownPath.parent_path());
    return true;
}

}  // namespace tavimo
