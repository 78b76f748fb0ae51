/*
 * Wraps one prepared SQLite statement, passing wide strings to and from the engine's UTF-16 calls.
 * A statement is prepared against a connection, its parameters are bound by position, and then
 * Step advances row by row while ColumnName and Text read the current row. It keeps a reference to
 * the connection only to fetch error text, so the connection must outlive it.
 */
#include "charlook/db/SqliteStatement.h"

#include "charlook/db/EDatabaseError.h"
#include "charlook/db/SqliteDatabase.h"
#include "charlook/vcl/TextConv.h"

#include <sqlite3.h>

#include <utility>

namespace db {

SqliteStatement::SqliteStatement(const SqliteDatabase& db, const std::wstring& sql) : db_(db) {
    // Lengths are given to SQLite in bytes: 10 characters of the 2-byte wchar_t are 20 bytes.
    const int rc = sqlite3_prepare16_v2(db.Get(), sql.c_str(),
                                        static_cast<int>(sql.size() * sizeof(wchar_t)), &stmt_, nullptr);
    if (rc != SQLITE_OK) {
        sqlite3_finalize(std::exchange(stmt_, nullptr));
        throw EDatabaseError(db.LastError());
    }
    // Prepare succeeds with a null statement when the text is empty or holds only comments.
    if (!stmt_) throw EDatabaseError(L"Command text does not contain a statement");
}

SqliteStatement::~SqliteStatement() { sqlite3_finalize(stmt_); }

SqliteStatement::SqliteStatement(SqliteStatement&& other) noexcept
    : db_(other.db_), stmt_(std::exchange(other.stmt_, nullptr)) {}

int SqliteStatement::ParameterCount() const { return sqlite3_bind_parameter_count(stmt_); }

std::wstring SqliteStatement::ParameterName(int index) const {
    const char* name = sqlite3_bind_parameter_name(stmt_, index);
    // Named parameters come back with their prefix, so ":TitlePattern" becomes "TitlePattern"; a
    // nameless ? parameter gives empty text.
    if (!name || !*name) return {};
    return vcl::FromUtf8(name + 1);
}

void SqliteStatement::BindText(int index, const std::wstring& value) {
    // SQLITE_TRANSIENT makes SQLite copy the text, because value may be destroyed before the
    // statement steps.
    const int rc = sqlite3_bind_text16(stmt_, index, value.c_str(),
                                       static_cast<int>(value.size() * sizeof(wchar_t)), SQLITE_TRANSIENT);
    if (rc != SQLITE_OK) throw EDatabaseError(db_.LastError());
}

bool SqliteStatement::Step() {
    const int rc = sqlite3_step(stmt_);
    if (rc == SQLITE_ROW) return true;
    if (rc == SQLITE_DONE) return false;
    throw EDatabaseError(db_.LastError());
}

int SqliteStatement::ColumnCount() const { return sqlite3_column_count(stmt_); }

std::wstring SqliteStatement::ColumnName(int column) const {
    auto* name = static_cast<const wchar_t*>(sqlite3_column_name16(stmt_, column));
    return name ? std::wstring(name) : std::wstring();
}

std::optional<std::wstring> SqliteStatement::Text(int column) const {
    if (sqlite3_column_type(stmt_, column) == SQLITE_NULL) return std::nullopt;
    auto* text = static_cast<const wchar_t*>(sqlite3_column_text16(stmt_, column));
    const int bytes = sqlite3_column_bytes16(stmt_, column);
    // The byte count sets the length, not a terminator: 6 bytes give 3 characters. Empty non-null
    // text yields an empty string rather than nullopt.
    return std::wstring(text ? text : L"", static_cast<size_t>(bytes) / sizeof(wchar_t));
}

} // namespace db
