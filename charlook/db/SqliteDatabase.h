#pragma once
#include <string>

struct sqlite3;

namespace db {

// Owner of one SQLite connection, opened read-only: the statements of this
// program never write.
class SqliteDatabase {
public:
    SqliteDatabase() noexcept = default;
    explicit SqliteDatabase(const std::wstring& path);
    ~SqliteDatabase();
    SqliteDatabase(SqliteDatabase&& other) noexcept;
    SqliteDatabase& operator=(SqliteDatabase&& other) noexcept;
    SqliteDatabase(const SqliteDatabase&) = delete;
    SqliteDatabase& operator=(const SqliteDatabase&) = delete;

    sqlite3* Get() const noexcept { return db_; }
    explicit operator bool() const noexcept { return db_ != nullptr; }
    void Close() noexcept;

    // The engine's text for the last error on this connection.
    std::wstring LastError() const;

private:
    sqlite3* db_ = nullptr;
};

} // namespace db
