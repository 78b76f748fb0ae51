#pragma once
#include <optional>
#include <string>

struct sqlite3_stmt;

namespace db {

class SqliteDatabase;

// Owner of one prepared statement, finalized on every path.
class SqliteStatement {
public:
    SqliteStatement(const SqliteDatabase& db, const std::wstring& sql);
    ~SqliteStatement();
    SqliteStatement(SqliteStatement&& other) noexcept;
    SqliteStatement& operator=(SqliteStatement&&) = delete;
    SqliteStatement(const SqliteStatement&) = delete;
    SqliteStatement& operator=(const SqliteStatement&) = delete;

    int ParameterCount() const;
    // Name of parameter 1..ParameterCount without its prefix character.
    std::wstring ParameterName(int index) const;
    void BindText(int index, const std::wstring& value);

    // Next row; false once the result is done.
    bool Step();
    int ColumnCount() const;
    std::wstring ColumnName(int column) const;
    std::optional<std::wstring> Text(int column) const;

private:
    const SqliteDatabase& db_;
    sqlite3_stmt* stmt_ = nullptr;
};

} // namespace db
