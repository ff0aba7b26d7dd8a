#include "dictionary/DictionaryFile.h"

#include <algorithm>
#include <new>

// The file image: the file's bytes in memory, read in blocks of 64 KiB as an operation touches
// them (or in one go for a whole-table walk), the tables the header gives, and the
// record-reading rule over them (RecordView in the header, inline for the walks). Owns the image,
// its capacity and loaded blocks, the file's own length and the tables. May call the format and
// the system file's reads; a store into the header drops the chain index.
namespace tavimo {

// Room for growth reserved at opening: untouched memory costs nothing, and a bulk insertion of
// a few thousand words then never copies the image.
std::uint64_t DictionaryFile::InitialCapacity(std::uint64_t size) {
    return size + std::max<std::uint64_t>(256 * 1024, size / 4);
}

bool DictionaryFile::Reserve(std::uint64_t capacity) {
    if (capacity <= m_capacity) {
        return true;
    }
    std::unique_ptr<std::uint8_t[]> bigger(new (std::nothrow)
                                               std::uint8_t[capacity + dict::kImageReadSlack]);
    if (!bigger) {
        return false;
    }
    if (m_image) {
        std::copy(m_image.get(), m_image.get() + m_size, bigger.get());
    }
    m_image = std::move(bigger);
    m_capacity = capacity;
    return true;
}

void DictionaryFile::UpdateTables() {
    m_tablesValid = false;
    if (m_size < dict::kHeaderSize) {
        return;
    }
    const std::uint32_t a = bytes::GetU32(m_image.get() + dict::kMainTableField);
    const std::uint32_t b = bytes::GetU32(m_image.get() + dict::kCategoryTableField);
    auto inside = [this](std::uint32_t t) {
        return t >= dict::kHeaderSize && std::uint64_t{t} + dict::kTableSize <= m_size;
    };
    const bool apart =
        std::uint64_t{a} + dict::kTableSize <= b || std::uint64_t{b} + dict::kTableSize <= a;
    if (inside(a) && inside(b) && apart) {
        m_tables[0] = a;
        m_tables[1] = b;
        m_tablesValid = true;
        m_pastTables = std::uint64_t{std::max(a, b)} + dict::kTableSize;
    }
}

bool DictionaryFile::LoadBlock(std::size_t block) {
    return LoadBlocks(block, block + 1);
}

// Reads blocks [first, last) from the file. Bytes past the file's own end are those appended by
// an uncommitted batch, which are already in the image.
bool DictionaryFile::LoadBlocks(std::size_t first, std::size_t last) {
    const std::uint64_t start = std::uint64_t{first} << dict::kBlockShift;
    const std::uint64_t end = std::min(std::uint64_t{last} << dict::kBlockShift, m_fileSize);
    if (start < end) {
        if (!m_sys.ReadAt(start, m_image.get() + start, static_cast<std::size_t>(end - start))) {
            return false;
        }
    }
    std::fill(m_loaded.begin() + static_cast<std::ptrdiff_t>(first),
              m_loaded.begin() + static_cast<std::ptrdiff_t>(last), 1);
    return true;
}

bool DictionaryFile::Ensure(std::uint64_t offset, std::uint64_t length) {
    if (!m_open || offset > m_size || length > m_size - offset) {
        return false;
    }
    if (m_allLoaded || length == 0) {
        return true;
    }
    const std::size_t last = static_cast<std::size_t>((offset + length - 1) >> dict::kBlockShift);
    for (std::size_t b = static_cast<std::size_t>(offset >> dict::kBlockShift); b <= last; ++b) {
        if (m_loaded[b] == 0 && !LoadBlock(b)) {
            return false;
        }
    }
    return true;
}

std::span<const std::uint8_t> DictionaryFile::LoadAll() {
    if (!m_open) {
        return {};
    }
    if (!m_allLoaded) {
        // One read per run of blocks not yet present (usually one for the whole file), so that
        // nothing already in the image is read again or overwritten.
        for (std::size_t b = 0; b < m_loaded.size();) {
            if (m_loaded[b] != 0) {
                ++b;
                continue;
            }
            std::size_t end = b;
            while (end < m_loaded.size() && m_loaded[end] == 0) {
                ++end;
            }
            if (!LoadBlocks(b, end)) {
                return {};
            }
            b = end;
        }
        m_allLoaded = true;
    }
    return {m_image.get(), m_size};
}

std::optional<DictHeader> DictionaryFile::ReadHeader() {
    if (!Ensure(0, dict::kHeaderSize)) {
        return std::nullopt;
    }
    return DictHeader::Decode(m_image.get());
}

bool DictionaryFile::IsRecordSpan(std::uint32_t offset, std::uint64_t length) const {
    const std::uint64_t end = std::uint64_t{offset} + length;
    if (offset < dict::kHeaderSize || end > m_size || !m_tablesValid) {
        return false;
    }
    for (const std::uint32_t t : m_tables) {
        if (end > t && offset < std::uint64_t{t} + dict::kTableSize) {
            return false;
        }
    }
    return true;
}

bool DictionaryFile::ReadU32(std::uint32_t offset, std::uint32_t& value) {
    if (!Ensure(offset, 4)) {
        return false;
    }
    value = bytes::GetU32(m_image.get() + offset);
    return true;
}

bool DictionaryFile::ReadHead(std::uint32_t offset, WordHead& head) {
    if (!IsRecordSpan(offset, dict::kHeadSize + 1) || !Ensure(offset, dict::kHeadSize)) {
        return false;
    }
    head = WordHead::Decode(m_image.get() + offset);
    return true;
}

bool DictionaryFile::TailAt(std::uint32_t offset, std::string_view& tail) {
    const std::uint8_t* head = nullptr;
    return RecordView(offset, head, tail);
}

bool DictionaryFile::ReadRecord(std::uint32_t offset, WordRecord& record) {
    std::string_view tail;
    if (!ReadHead(offset, record.head) || !TailAt(offset, tail)) {
        return false;
    }
    record.tail.assign(tail);
    return true;
}

void DictionaryFile::StoreInImage(std::uint64_t offset, std::span<const std::uint8_t> bytes) {
    std::copy(bytes.begin(), bytes.end(), m_image.get() + offset);
    if (offset < dict::kFreeHeadField) {
        DropIndex();
        UpdateTables();
    }
}

}  // namespace tavimo
