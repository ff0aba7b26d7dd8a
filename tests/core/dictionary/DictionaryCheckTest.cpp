// The integrity check's duplicate and overlap findings on images laid out by hand, where the
// order of the chains, of the file and of the tails differ.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "dictionary/DictionaryCheck.h"
#include "strings/DictionaryStrings.h"
#include "text/ByteIo.h"

namespace tavimo {
namespace {

constexpr std::uint32_t kMain = dict::kNewMainTable;
constexpr std::uint32_t kCategory = dict::kNewCategoryTable;

// An empty file's tables with records written where asked.
class Image {
  public:
    // A record with `tail` at the end of the file (or at `at`), its next link left for Chain.
    std::uint32_t Put(std::string_view tail, unsigned category = 0, std::uint16_t statusLow = 0,
                      std::optional<std::uint32_t> at = std::nullopt) {
        const std::uint32_t offset = at.value_or(static_cast<std::uint32_t>(m_bytes.size()));
        const std::size_t end = offset + dict::kHeadSize + tail.size() + 1;
        if (m_bytes.size() < end) {
            m_bytes.resize(end, 0);
        }
        WordHead head;
        head.statusLow = statusLow;
        head.SetCategory(category);
        head.Encode(m_bytes.data() + offset);
        std::copy(tail.begin(), tail.end(), m_bytes.begin() + offset + dict::kHeadSize);
        m_bytes[end - 1] = 0;
        return offset;
    }
    // Links `records` as the chain of the bucket of `letters` in `table`, in the order given.
    void Chain(std::uint32_t table, const char* letters, std::vector<std::uint32_t> records) {
        const std::uint32_t bucket = *dict::BucketOfWord(letters);
        std::uint32_t link = dict::SlotOf(table, bucket);
        for (const std::uint32_t r : records) {
            bytes::PutU32(m_bytes.data() + link, r);
            link = r;
        }
        bytes::PutU32(m_bytes.data() + link, dict::TerminatorOf(table, bucket));
    }
    void FreeHead(std::uint32_t record) {
        bytes::PutU32(m_bytes.data() + dict::kFreeHeadField, record);
    }

    const std::vector<std::uint8_t>& bytes() const { return m_bytes; }

  private:
    std::vector<std::uint8_t> m_bytes = EmptyDictionaryImage();
};

std::string Text(int id, std::vector<std::string> args) {
    return FormatText(LoadString(id), args);
}

std::vector<std::pair<std::uint64_t, std::string>> Findings(const Image& image) {
    std::vector<std::pair<std::uint64_t, std::string>> out;
    for (const DictViolation& v : CheckDictionary(image.bytes()).violations) {
        out.emplace_back(v.offset, v.text);
    }
    return out;
}

const std::string kMainName = LoadString(ids::kTableNameMain);
const std::string kCategoryName = LoadString(ids::kTableNameCategory);

TEST(DictionaryCheck, WordInBothTablesIsOneDuplicateAtItsSecondRecord) {
    Image image;
    const std::uint32_t cab = image.Put("B");
    const std::uint32_t cat = image.Put("T");
    const std::uint32_t catInCategory = image.Put("T", 3);
    const std::uint32_t cow = image.Put("W", 3);
    image.Chain(kMain, "CA", {cab, cat});
    image.Chain(kCategory, "CA", {catInCategory});
    image.Chain(kCategory, "CO", {cow});
    EXPECT_EQ(Findings(image), (std::vector<std::pair<std::uint64_t, std::string>>{
                                   {catInCategory, Text(ids::kCheckDuplicateWord, {"CAT"})}}));
}

TEST(DictionaryCheck, TailRepeatedAfterTheChainWentOutOfOrderIsADuplicate) {
    Image image;
    const std::uint32_t d = image.Put("D");
    const std::uint32_t b = image.Put("B");
    const std::uint32_t c = image.Put("C");
    const std::uint32_t b2 = image.Put("B");
    const std::uint32_t e = image.Put("E");
    const std::uint32_t c2 = image.Put("C", 2);
    const std::uint32_t a = image.Put("A", 2);
    image.Chain(kMain, "CA", {d, b, c, b2, e});
    // The category chain, in order itself, repeats C of the main chain.
    image.Chain(kCategory, "CA", {a, c2});
    // A tail of the main chain met out of order in the category chain, then a tail greater than
    // it that repeats the category chain's first.
    const std::uint32_t cuc = image.Put("C");
    const std::uint32_t cum = image.Put("M", 2);
    const std::uint32_t cuc2 = image.Put("C", 2);
    const std::uint32_t cud = image.Put("D", 2);
    const std::uint32_t cum2 = image.Put("M", 2);
    image.Chain(kMain, "CU", {cuc});
    image.Chain(kCategory, "CU", {cum, cuc2, cud, cum2});
    const std::vector<std::pair<std::uint64_t, std::string>> expected{
        {b, Text(ids::kCheckNotAscending, {"CA", kMainName, "CAB", "CAD"})},
        {b2, Text(ids::kCheckNotAscending, {"CA", kMainName, "CAB", "CAC"})},
        {b2, Text(ids::kCheckDuplicateWord, {"CAB"})},
        {c2, Text(ids::kCheckDuplicateWord, {"CAC"})},
        {cuc2, Text(ids::kCheckNotAscending, {"CU", kCategoryName, "CUC", "CUM"})},
        {cuc2, Text(ids::kCheckDuplicateWord, {"CUC"})},
        {cum2, Text(ids::kCheckDuplicateWord, {"CUM"})},
    };
    EXPECT_EQ(Findings(image), expected);
}

TEST(DictionaryCheck, OverlapsAreFoundInFileOrderWhateverTheWalkOrder) {
    Image image;
    // DOABC is walked after CGAT (bucket DO after CG) but lies before it, and the zero ending
    // its text is the first byte of CGAT's record: CGAT's link is its terminator, 256.
    const std::uint32_t doabc = image.Put("ABC");
    const std::uint32_t cgat = image.Put("AT", 0, 0, doabc + dict::kHeadSize + 3);
    image.Chain(kMain, "DO", {doabc});
    image.Chain(kMain, "CG", {cgat});
    ASSERT_EQ(image.bytes()[cgat], 0);
    // A free record starting inside the head of XXABCDEFG: its link is that word's status, 12,
    // the free list's end, and its text the word's last letters.
    const std::uint32_t xx = image.Put("ABCDEFG", 0, dict::kFreeListEnd);
    image.Chain(kMain, "XX", {xx});
    image.FreeHead(xx + 4);
    const DictCheckReport report = CheckDictionary(image.bytes());
    EXPECT_EQ(report.freeRecords, 1u);
    EXPECT_EQ(Findings(image), (std::vector<std::pair<std::uint64_t, std::string>>{
                                   {cgat, Text(ids::kCheckRecordsOverlap, {std::to_string(doabc)})},
                                   {xx + 4, Text(ids::kCheckRecordsOverlap, {std::to_string(xx)})},
                               }));
}

}  // namespace
}  // namespace tavimo
