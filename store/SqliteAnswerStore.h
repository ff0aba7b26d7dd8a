#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "insight/AnswerLog.h"

struct sqlite3;

namespace tavimo {

// The answer log in one SQLite database (WAL journal). Its schema version is the database's
// user_version; older versions are brought up to date when the log opens, a newer one (from a
// later program) is opened for reading only.
class SqliteAnswerStore final : public AnswerLog {
  public:
    static constexpr int kSchemaVersion = 2;

    SqliteAnswerStore() = default;
    ~SqliteAnswerStore() override;
    SqliteAnswerStore(const SqliteAnswerStore&) = delete;
    SqliteAnswerStore& operator=(const SqliteAnswerStore&) = delete;

    // Opens or creates the log; false (with error() set) when that fails.
    bool Open(const std::filesystem::path& file) override;
    void Close() override;
    bool isOpen() const override { return m_db != nullptr; }
    bool readOnly() const override { return m_readOnly; }
    const std::string& error() const override { return m_error; }

    void BeginPass(const LoggedPass& pass) override;
    void AddAnswer(const LoggedAnswer& answer) override;
    bool EndPass(bool complete, int score) override;
    bool PassOpen() const override { return m_open; }

    bool RecentAnswers(int slot, int passes, std::vector<AnswerRow>& out) override;
    bool Passes(int slot, std::vector<LoggedPass>& out) override;
    bool MostMissed(int slot, int count, std::vector<MissCount>& out) override;
    bool MasteredAt(int slot, std::vector<std::int64_t>& out) override;

  private:
    bool Exec(const char* sql);
    bool Migrate();

    sqlite3* m_db = nullptr;
    bool m_readOnly = false;
    std::string m_error;
    bool m_open = false;
    LoggedPass m_pass;
    std::vector<LoggedAnswer> m_answers;
};

}  // namespace tavimo
