/*
 * Keeps words in an SQLite table, giving the benchmarks a reference to time the dictionary
 * against. Create fills a new file through a connection of its own; Open then connects to such a
 * file and prepares the look-up that Find reuses. Reads and inserts work on that one open
 * connection, so they need a successful Open first, and Close or the destructor ends it.
 */
#include "SqliteStore.h"

namespace tavimo::bench {
namespace {

// Each hex 5 is binary 0101, two fields of two bits holding 1, so five digits give the ten users.
constexpr std::int64_t kNeutralStatuses = 0x55555;  // ten users at status 1

bool Exec(sqlite3* db, const char* sql) {
    return sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
}

// SQLITE_STATIC makes SQLite keep the pointer without copying, so `text` must stay alive and
// unchanged until the statement has been stepped; a temporary would dangle.
bool BindText(sqlite3_stmt* st, int index, const std::string& text) {
    return sqlite3_bind_text(st, index, text.data(), static_cast<int>(text.size()),
                             SQLITE_STATIC) == SQLITE_OK;
}

}  // namespace

SqliteStore::~SqliteStore() {
    Close();
}

bool SqliteStore::Create(const std::filesystem::path& file, const std::vector<BenchWord>& words) {
    std::filesystem::remove(file);
    sqlite3* db = nullptr;
    // A failed open can still hand back a handle, which has to be closed too.
    if (sqlite3_open(file.c_str(), &db) != SQLITE_OK) {
        sqlite3_close(db);
        return false;
    }
    bool ok = Exec(db,
                   "CREATE TABLE words (word TEXT PRIMARY KEY, category INTEGER, "
                   "language INTEGER, status INTEGER) WITHOUT ROWID") &&
              Exec(db, "BEGIN");
    sqlite3_stmt* st = nullptr;
    // Prepared only after CREATE TABLE has run, since preparing checks that the table exists.
    ok = ok && sqlite3_prepare_v2(db, "INSERT INTO words VALUES (?1, ?2, ?3, ?4)", -1, &st,
                                  nullptr) == SQLITE_OK;
    for (std::size_t i = 0; ok && i < words.size(); ++i) {
        BindText(st, 1, words[i].text);
        sqlite3_bind_int(st, 2, words[i].category);
        sqlite3_bind_int(st, 3, words[i].language);
        sqlite3_bind_int64(st, 4, kNeutralStatuses);
        // A repeated word breaks the primary key, which ends the loop and skips COMMIT; closing
        // then rolls back every row.
        ok = sqlite3_step(st) == SQLITE_DONE;
        sqlite3_reset(st);
    }
    sqlite3_finalize(st);
    ok = ok && Exec(db, "COMMIT");
    sqlite3_close(db);
    return ok;
}

bool SqliteStore::Open(const std::filesystem::path& file, bool durable) {
    Close();
    // Without SQLITE_OPEN_CREATE a missing file is an error instead of a new empty database.
    if (sqlite3_open_v2(file.c_str(), &m_db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
        Close();
        return false;
    }
    // The synchronous setting belongs to the connection, not the file, so it is set at each Open.
    if (!Exec(m_db, durable ? "PRAGMA synchronous=FULL" : "PRAGMA synchronous=OFF") ||
        sqlite3_prepare_v2(m_db, "SELECT category, language, status FROM words WHERE word = ?1", -1,
                           &m_find, nullptr) != SQLITE_OK) {
        Close();
        return false;
    }
    return true;
}

void SqliteStore::Close() {
    // The statement goes first because sqlite3_close refuses a connection with unfinalized
    // statements. Nulling both pointers makes repeated calls harmless.
    if (m_find != nullptr) {
        sqlite3_finalize(m_find);
        m_find = nullptr;
    }
    if (m_db != nullptr) {
        sqlite3_close(m_db);
        m_db = nullptr;
    }
}

bool SqliteStore::BeginRead() {
    return m_db != nullptr && Exec(m_db, "BEGIN");
}

bool SqliteStore::EndRead() {
    return m_db != nullptr && Exec(m_db, "COMMIT");
}

bool SqliteStore::Find(const std::string& word, int& category, int& language,
                       std::int64_t& status) {
    BindText(m_find, 1, word);
    const bool found = sqlite3_step(m_find) == SQLITE_ROW;
    if (found) {
        // Columns are readable only until the reset below; when no row matches, the outputs keep
        // their old values.
        category = sqlite3_column_int(m_find, 0);
        language = sqlite3_column_int(m_find, 1);
        status = sqlite3_column_int64(m_find, 2);
    }
    sqlite3_reset(m_find);
    return found;
}

int SqliteStore::InsertAll(const std::vector<std::string>& words) {
    sqlite3_stmt* st = nullptr;
    if (!Exec(m_db, "BEGIN") || sqlite3_prepare_v2(m_db, "INSERT INTO words VALUES (?1, 0, 3, ?2)",
                                                   -1, &st, nullptr) != SQLITE_OK) {
        return 0;
    }
    int inserted = 0;
    for (const std::string& w : words) {
        BindText(st, 1, w);
        sqlite3_bind_int64(st, 2, kNeutralStatuses);
        // A word already present fails alone and the transaction goes on: 2,000 words with one
        // duplicate return 1,999.
        inserted += sqlite3_step(st) == SQLITE_DONE ? 1 : 0;
        sqlite3_reset(st);
    }
    sqlite3_finalize(st);
    Exec(m_db, "COMMIT");
    return inserted;
}

std::size_t SqliteStore::Scan() {
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(m_db, "SELECT word, category, language, status FROM words", -1, &st,
                           nullptr) != SQLITE_OK) {
        return 0;
    }
    std::size_t rows = 0;
    while (sqlite3_step(st) == SQLITE_ROW) {
        m_checksum += static_cast<std::size_t>(sqlite3_column_bytes(st, 0)) +
                      static_cast<std::size_t>(sqlite3_column_int(st, 1));
        ++rows;
    }
    sqlite3_finalize(st);
    return rows;
}

std::size_t SqliteStore::Page(const std::string& start, int count) {
    sqlite3_stmt* st = nullptr;
    // `start` itself need not be in the table. Rows the filters reject don't count towards the
    // limit, so 10 results with 3 rejected among them visit 13 rows.
    if (sqlite3_prepare_v2(
            m_db,
            "SELECT word, category, language, status FROM words WHERE word >= ?1 AND "
            "category = 0 AND language IN (2, 3) ORDER BY word LIMIT ?2",
            -1, &st, nullptr) != SQLITE_OK) {
        return 0;
    }
    BindText(st, 1, start);
    sqlite3_bind_int(st, 2, count);
    std::size_t rows = 0;
    while (sqlite3_step(st) == SQLITE_ROW) {
        ++rows;
    }
    sqlite3_finalize(st);
    return rows;
}

}  // namespace tavimo::bench
