#pragma once

#include <sqlite3.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "WordLists.h"

namespace tavimo::bench {

// The reference word store: one SQLite table keyed by the word, with category, language and
// status columns, opened the way an application would (prepared statements; synchronous=OFF
// unless opened durable).
class SqliteStore {
  public:
    SqliteStore() = default;
    ~SqliteStore();
    SqliteStore(const SqliteStore&) = delete;
    SqliteStore& operator=(const SqliteStore&) = delete;

    // Makes a new database file holding `words`.
    static bool Create(const std::filesystem::path& file, const std::vector<BenchWord>& words);

    // `durable`: SQLite's own default (synchronous=FULL: the rollback journal and the database
    // synced at each commit, as the dictionary's commits are) instead of synchronous=OFF.
    bool Open(const std::filesystem::path& file, bool durable = false);
    void Close();

    // A read transaction around many lookups, as an application reading in bulk keeps one.
    bool BeginRead();
    bool EndRead();
    // True when found; the columns go into the out parameters.
    bool Find(const std::string& word, int& category, int& language, std::int64_t& status);
    // Inserts in one transaction; the number inserted.
    int InsertAll(const std::vector<std::string>& words);
    // Reads every row in key order; the number of rows.
    std::size_t Scan();
    // Up to `count` American rows of category 0 from `start` on in key order; the number read.
    std::size_t Page(const std::string& start, int count);

  private:
    sqlite3* m_db = nullptr;
    sqlite3_stmt* m_find = nullptr;
    std::size_t m_checksum = 0;  // keeps the scanned columns from being optimised away
};

}  // namespace tavimo::bench
