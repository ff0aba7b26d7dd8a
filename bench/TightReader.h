#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string_view>
#include <vector>

namespace tavimo::bench {

// A minimal checked reader of the dictionary layout, written only to show how fast the work can
// be done at all: the whole file in one read, then chains followed in memory with every offset
// checked and every walk bounded. Not the program's reader; a floor for its figures.
class TightReader {
  public:
    bool Load(const std::filesystem::path& file);
    // Records of buckets AA to ZY of both tables, as the whole-table walk visits them; the
    // letters of their tails are added to `letters`. -1 on damage.
    long Walk(std::size_t& letters) const;
    // 1 main table, 2 category table, 0 not found, -1 damage. `word` is upper case A..Z.
    int Find(std::string_view word) const;

  private:
    bool U32(std::uint32_t at, std::uint32_t& v) const;
    std::vector<std::uint8_t> m_image;
};

}  // namespace tavimo::bench
