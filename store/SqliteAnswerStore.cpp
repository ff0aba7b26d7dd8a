/*
 * Keeps the passes of bees and their answers in an SQLite database, whose schema Open brings up to
 * date. A pass is gathered in memory from BeginPass through AddAnswer, and EndPass writes it with
 * its answers in one transaction, so it is stored whole or not at all. The queries read back one
 * slot's rows and work on a newer schema too, where m_readOnly blocks writing. Text is code page
 * 1252 in memory and UTF-8 in the database, converted on binding and on reading.
 */
#include "SqliteAnswerStore.h"

#include <sqlite3.h>

#include "text/CodePage1252.h"

namespace tavimo {
namespace {

// Each step takes the schema from version (index) to version (index + 1).
constexpr const char* kMigrations[] = {
    // 1: the passes and their answers.
    "CREATE TABLE bee_pass ("
    " id INTEGER PRIMARY KEY, slot INTEGER NOT NULL, started TEXT NOT NULL,"
    " text_bee INTEGER NOT NULL, pass INTEGER NOT NULL, list_kind INTEGER NOT NULL,"
    " level INTEGER NOT NULL, min_letters INTEGER NOT NULL, max_letters INTEGER NOT NULL,"
    " practice INTEGER NOT NULL, complete INTEGER NOT NULL, score INTEGER NOT NULL,"
    " words INTEGER NOT NULL);"
    "CREATE TABLE answer ("
    " id INTEGER PRIMARY KEY, pass_id INTEGER NOT NULL REFERENCES bee_pass(id),"
    " slot INTEGER NOT NULL, word TEXT NOT NULL, answer TEXT NOT NULL,"
    " correct INTEGER NOT NULL, pass INTEGER NOT NULL, list_kind INTEGER NOT NULL,"
    " level INTEGER NOT NULL, practice INTEGER NOT NULL, at TEXT NOT NULL);",
    // 2: the indexes of the insight queries (a learner's last passes, misses per word).
    "CREATE INDEX bee_pass_by_slot ON bee_pass(slot, id);"
    "CREATE INDEX answer_by_slot_pass ON answer(slot, pass_id);"
    "CREATE INDEX answer_by_slot_result ON answer(slot, correct, pass, word, pass_id);",
};
// A new step goes at the end, together with a higher kSchemaVersion. Changing an existing step
// would not reach databases that are already past it.
static_assert(std::size(kMigrations) == SqliteAnswerStore::kSchemaVersion);

// A prepared statement that is finalised when it goes out of scope.
class Statement {
  public:
    // A statement that cannot be prepared stays null, so callers test it before binding or
    // stepping.
    Statement(sqlite3* db, const char* sql) {
        if (sqlite3_prepare_v2(db, sql, -1, &m_stmt, nullptr) != SQLITE_OK) {
            m_stmt = nullptr;
        }
    }
    // Finalising a null statement does nothing, so a failed prepare needs no special case.
    ~Statement() { sqlite3_finalize(m_stmt); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    explicit operator bool() const { return m_stmt != nullptr; }
    sqlite3_stmt* get() const { return m_stmt; }
    void Bind(int index, std::int64_t value) { sqlite3_bind_int64(m_stmt, index, value); }
    void Bind(int index, const std::string& text) {
        // SQLITE_TRANSIENT makes SQLite copy the text at once, so a temporary such as the result
        // of Stored() may be bound.
        sqlite3_bind_text(m_stmt, index, text.data(), static_cast<int>(text.size()),
                          SQLITE_TRANSIENT);
    }
    // SQLITE_ROW, SQLITE_DONE or an error.
    int Step() { return sqlite3_step(m_stmt); }
    // A statement that has been stepped must be reset before it can be bound again; clearing sets
    // its parameters back to NULL.
    void Reset() {
        sqlite3_reset(m_stmt);
        sqlite3_clear_bindings(m_stmt);
    }
    std::int64_t Int(int column) const { return sqlite3_column_int64(m_stmt, column); }
    // Stored as UTF-8; the program's text is code page 1252.
    std::string Text(int column) const {
        // The text is fetched before its byte count, so the count is that of the UTF-8 form. A
        // NULL column gives an empty string.
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(m_stmt, column));
        return text == nullptr
                   ? std::string()
                   : Utf8ToCp1252(std::string_view(
                         text, static_cast<std::size_t>(sqlite3_column_bytes(m_stmt, column))));
    }

  private:
    sqlite3_stmt* m_stmt = nullptr;
};

// The counterpart of Statement::Text: text to be bound passes through here so that it is stored as
// UTF-8.
std::string Stored(const std::string& text) {
    return Cp1252ToUtf8(text);
}

}  // namespace

SqliteAnswerStore::~SqliteAnswerStore() {
    Close();
}

// Runs SQL that returns no rows of interest and leaves the reason in m_error on failure.
bool SqliteAnswerStore::Exec(const char* sql) {
    char* message = nullptr;
    if (sqlite3_exec(m_db, sql, nullptr, nullptr, &message) != SQLITE_OK) {
        // The message is SQLite's own allocation, copied here before it is freed.
        m_error = message != nullptr ? message : sqlite3_errmsg(m_db);
        sqlite3_free(message);
        return false;
    }
    return true;
}

bool SqliteAnswerStore::Open(const std::filesystem::path& file) {
    // Opening again drops the earlier database and any pass still being gathered.
    Close();
    m_error.clear();
    // NOFOLLOW makes the open fail when the path is a symbolic link.
    const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOFOLLOW;
    if (sqlite3_open_v2(file.c_str(), &m_db, flags, nullptr) != SQLITE_OK) {
        // SQLite usually gives a handle even when opening fails; it carries the message and still
        // has to be closed. It is null only when there was no memory for it.
        m_error = m_db != nullptr ? sqlite3_errmsg(m_db) : "out of memory";
        Close();
        return false;
    }
    sqlite3_busy_timeout(m_db, 2000);
    // WAL with NORMAL syncing: a killed program keeps every committed pass.
    if (!Exec("PRAGMA journal_mode=WAL; PRAGMA synchronous=NORMAL; PRAGMA foreign_keys=ON;") ||
        !Migrate()) {
        const std::string error = m_error;
        Close();
        m_error = error;
        return false;
    }
    return true;
}

// Brings the schema to kSchemaVersion in a single transaction, so a failing step leaves the
// database at the version it had.
bool SqliteAnswerStore::Migrate() {
    // The write lock is taken before the version is read. Otherwise two programs starting together
    // could read the same version and both run the same step.
    if (!Exec("BEGIN IMMEDIATE")) {
        return false;
    }
    // -1 stands for a version that could not be read; a new database reads as 0.
    int version = -1;
    {
        Statement read(m_db, "PRAGMA user_version");
        if (read && read.Step() == SQLITE_ROW) {
            version = static_cast<int>(read.Int(0));
        }
    }
    if (version < 0) {
        m_error = sqlite3_errmsg(m_db);
        Exec("ROLLBACK");
        return false;
    }
    if (version > kSchemaVersion) {
        // Written by a later program: read what is understood, change nothing.
        m_readOnly = true;
        // Nothing was changed; the commit just ends the transaction and releases the write lock.
        return Exec("COMMIT");
    }
    // A new database at version 0 runs both steps, one at version 1 runs only kMigrations[1] (the
    // indexes), and one at version 2 runs none.
    for (int v = version; v < kSchemaVersion; ++v) {
        if (!Exec(kMigrations[v])) {
            // Kept aside because a ROLLBACK that fails would put its own message into m_error.
            const std::string error = m_error;
            Exec("ROLLBACK");
            m_error = error;
            return false;
        }
    }
    const std::string setVersion = "PRAGMA user_version=" + std::to_string(kSchemaVersion);
    if (!Exec(setVersion.c_str()) || !Exec("COMMIT")) {
        const std::string error = m_error;
        Exec("ROLLBACK");
        m_error = error;
        return false;
    }
    return true;
}

// Can be called with nothing open. A pass that was not ended is lost, while m_error stays
// readable, so a failed Open can still be explained.
void SqliteAnswerStore::Close() {
    if (m_db != nullptr) {
        sqlite3_close_v2(m_db);
        m_db = nullptr;
    }
    m_readOnly = false;
    m_open = false;
    m_answers.clear();
}

// Starts gathering in memory only; an earlier pass that was not ended is dropped.
void SqliteAnswerStore::BeginPass(const LoggedPass& pass) {
    m_pass = pass;
    m_answers.clear();
    m_open = true;
}

void SqliteAnswerStore::AddAnswer(const LoggedAnswer& answer) {
    // Answers outside BeginPass and EndPass are ignored without an error.
    if (m_open) {
        m_answers.push_back(answer);
    }
}

bool SqliteAnswerStore::EndPass(bool complete, int score) {
    if (!m_open) {
        return false;
    }
    // The pass is over whatever happens below: after a failed write its answers are gone, and a
    // second EndPass returns false.
    m_open = false;
    LoggedPass pass = m_pass;
    std::vector<LoggedAnswer> answers = std::move(m_answers);
    m_answers.clear();
    if (m_db == nullptr || m_readOnly) {
        return false;
    }
    pass.complete = complete;
    pass.score = score;
    // Counted from the answers gathered, replacing whatever BeginPass was given.
    pass.words = static_cast<int>(answers.size());
    if (!Exec("BEGIN IMMEDIATE")) {
        return false;
    }
    // Stays false when either statement cannot be prepared, which leads to the rollback below.
    bool ok = false;
    {
        Statement insertPass(m_db,
                             "INSERT INTO bee_pass (slot, started, text_bee, pass, list_kind,"
                             " level, min_letters, max_letters, practice, complete, score, words)"
                             " VALUES (?,?,?,?,?,?,?,?,?,?,?,?)");
        Statement insertAnswer(m_db,
                               "INSERT INTO answer (pass_id, slot, word, answer, correct, pass,"
                               " list_kind, level, practice, at) VALUES (?,?,?,?,?,?,?,?,?,?)");
        if (insertPass && insertAnswer) {
            insertPass.Bind(1, pass.slot);
            insertPass.Bind(2, Stored(pass.when));
            insertPass.Bind(3, pass.textBee ? 1 : 0);
            insertPass.Bind(4, pass.pass);
            insertPass.Bind(5, pass.listKind);
            insertPass.Bind(6, pass.level);
            insertPass.Bind(7, pass.minLetters);
            insertPass.Bind(8, pass.maxLetters);
            insertPass.Bind(9, pass.practice ? 1 : 0);
            insertPass.Bind(10, pass.complete ? 1 : 0);
            insertPass.Bind(11, pass.score);
            insertPass.Bind(12, pass.words);
            ok = insertPass.Step() == SQLITE_DONE;
            // Read before the answers go in, because each of those inserts changes the last row
            // id.
            const std::int64_t id = sqlite3_last_insert_rowid(m_db);
            for (const LoggedAnswer& a : answers) {
                // The first failed insert stops the rest; the rollback removes the rows already
                // written.
                if (!ok) {
                    break;
                }
                // Each answer repeats its pass's slot, pass, list kind, level and practice, so
                // that MostMissed and MasteredAt can filter answers without a join.
                insertAnswer.Bind(1, id);
                insertAnswer.Bind(2, pass.slot);
                insertAnswer.Bind(3, Stored(a.word));
                insertAnswer.Bind(4, Stored(a.answer));
                insertAnswer.Bind(5, a.right ? 1 : 0);
                insertAnswer.Bind(6, pass.pass);
                insertAnswer.Bind(7, pass.listKind);
                insertAnswer.Bind(8, pass.level);
                insertAnswer.Bind(9, pass.practice ? 1 : 0);
                insertAnswer.Bind(10, Stored(a.when));
                ok = insertAnswer.Step() == SQLITE_DONE;
                insertAnswer.Reset();
            }
        }
        // The message is taken before the statements are finalised and before ROLLBACK, which
        // could replace it.
        if (!ok) {
            m_error = sqlite3_errmsg(m_db);
        }
    }
    // A commit that fails takes the same way out as a failed insert.
    if (ok && Exec("COMMIT")) {
        return true;
    }
    const std::string error = m_error;
    Exec("ROLLBACK");
    m_error = error;
    return false;
}

// Gives the answers of the slot's last `passes` passes, oldest first. Zero or fewer passes give an
// empty list, which is a success as long as a database is open.
bool SqliteAnswerStore::RecentAnswers(int slot, int passes, std::vector<AnswerRow>& out) {
    out.clear();
    if (m_db == nullptr || passes <= 0) {
        return m_db != nullptr;
    }
    // Finds the oldest pass to include: with passes 2, 5, 7 and 9 and a limit of 3, the newest are
    // 9, 7 and 5, so the answers are read from pass 5 on.
    Statement first(m_db,
                    "SELECT min(id) FROM (SELECT id FROM bee_pass WHERE slot = ?"
                    " ORDER BY id DESC LIMIT ?)");
    if (!first) {
        return false;
    }
    first.Bind(1, slot);
    first.Bind(2, passes);
    if (first.Step() != SQLITE_ROW) {
        return false;
    }
    // min() over no rows still returns one row, holding NULL: the slot has no passes, and the
    // empty list is the right answer.
    if (sqlite3_column_type(first.get(), 0) == SQLITE_NULL) {
        return true;
    }
    const std::int64_t from = first.Int(0);
    Statement read(m_db,
                   "SELECT pass_id, word, answer, correct FROM answer"
                   " WHERE slot = ? AND pass_id >= ? ORDER BY pass_id, id");
    if (!read) {
        return false;
    }
    read.Bind(1, slot);
    read.Bind(2, from);
    int rc = 0;
    while ((rc = read.Step()) == SQLITE_ROW) {
        out.push_back({read.Int(0), read.Text(1), read.Text(2), read.Int(3) != 0});
    }
    // Only SQLITE_DONE means that all rows were read. After an error `out` keeps the rows read up
    // to then.
    return rc == SQLITE_DONE;
}

// Lists the slot's passes in the order they were stored, incomplete ones included.
bool SqliteAnswerStore::Passes(int slot, std::vector<LoggedPass>& out) {
    out.clear();
    if (m_db == nullptr) {
        return false;
    }
    Statement read(m_db,
                   "SELECT id, started, text_bee, pass, list_kind, level, min_letters,"
                   " max_letters, practice, complete, score, words FROM bee_pass"
                   " WHERE slot = ? ORDER BY id");
    if (!read) {
        return false;
    }
    read.Bind(1, slot);
    int rc = 0;
    while ((rc = read.Step()) == SQLITE_ROW) {
        LoggedPass p;
        p.id = read.Int(0);
        // Not among the selected columns, since the query already fixes it.
        p.slot = slot;
        p.when = read.Text(1);
        p.textBee = read.Int(2) != 0;
        p.pass = static_cast<int>(read.Int(3));
        p.listKind = static_cast<int>(read.Int(4));
        p.level = static_cast<int>(read.Int(5));
        p.minLetters = static_cast<int>(read.Int(6));
        p.maxLetters = static_cast<int>(read.Int(7));
        p.practice = read.Int(8) != 0;
        p.complete = read.Int(9) != 0;
        p.score = static_cast<int>(read.Int(10));
        p.words = static_cast<int>(read.Int(11));
        out.push_back(std::move(p));
    }
    return rc == SQLITE_DONE;
}

// Counts wrong answers per word over all of the slot's stored passes, the most missed first and
// equal counts in word order.
bool SqliteAnswerStore::MostMissed(int slot, int count, std::vector<MissCount>& out) {
    out.clear();
    if (m_db == nullptr) {
        return false;
    }
    Statement read(m_db,
                   "SELECT word, count(*) AS n FROM answer WHERE slot = ? AND correct = 0"
                   " GROUP BY word ORDER BY n DESC, word LIMIT ?");
    if (!read) {
        return false;
    }
    read.Bind(1, slot);
    // A count of 0 gives no rows, and SQLite takes a negative LIMIT as no limit.
    read.Bind(2, count);
    int rc = 0;
    while ((rc = read.Step()) == SQLITE_ROW) {
        out.push_back({read.Text(0), static_cast<int>(read.Int(1))});
    }
    return rc == SQLITE_DONE;
}

// Gives one pass id per word, in ascending order, so an id appears twice when two words reach
// their second right pass together. For a word spelt right in first passes 3, 3, 8 and 12, the
// distinct ids are 3, 8 and 12, and OFFSET 1 picks 8. A word right in only one such pass yields
// NULL and is left out.
bool SqliteAnswerStore::MasteredAt(int slot, std::vector<std::int64_t>& out) {
    out.clear();
    if (m_db == nullptr) {
        return false;
    }
    // The second distinct first pass in which each word was spelt right.
    Statement read(m_db,
                   "SELECT second FROM (SELECT (SELECT DISTINCT b.pass_id FROM answer b"
                   "  WHERE b.slot = a.slot AND b.correct = 1 AND b.pass = 0 AND b.word = a.word"
                   "  ORDER BY b.pass_id LIMIT 1 OFFSET 1) AS second"
                   " FROM (SELECT DISTINCT slot, word FROM answer"
                   "  WHERE slot = ? AND correct = 1 AND pass = 0) a)"
                   " WHERE second IS NOT NULL ORDER BY second");
    if (!read) {
        m_error = sqlite3_errmsg(m_db);
        return false;
    }
    read.Bind(1, slot);
    int rc = 0;
    while ((rc = read.Step()) == SQLITE_ROW) {
        out.push_back(read.Int(0));
    }
    return rc == SQLITE_DONE;
}

}  // namespace tavimo
