/*
 * Opens, moves and closes one SQLite connection handle, and turns open failures into
 * EDatabaseError carrying the engine's message. A move leaves the source holding null, so only one
 * object closes a given handle.
 */
#include "charlook/db/SqliteDatabase.h"

#include "charlook/db/EDatabaseError.h"
#include "charlook/vcl/TextConv.h"

#include <sqlite3.h>

#include <utility>

namespace db {

SqliteDatabase::SqliteDatabase(const std::wstring& path) {
    sqlite3* handle = nullptr;
    // The Windows VFS takes UTF-8 names, so Chinese paths survive any code page.
    const int rc = sqlite3_open_v2(vcl::ToUtf8(path).c_str(), &handle, SQLITE_OPEN_READONLY, nullptr);
    // SQLite may hand back a handle even when opening fails, so its message is read before closing
    // it; sqlite3_close accepts null when no handle was made.
    if (rc != SQLITE_OK) {
        std::wstring text = handle ? vcl::FromUtf8(sqlite3_errmsg(handle))
                                   : vcl::FromUtf8(sqlite3_errstr(rc));
        sqlite3_close(handle);
        throw EDatabaseError(L"Cannot open database \"" + path + L"\": " + text);
    }
    db_ = handle;
}

SqliteDatabase::~SqliteDatabase() { Close(); }

SqliteDatabase::SqliteDatabase(SqliteDatabase&& other) noexcept : db_(std::exchange(other.db_, nullptr)) {}

SqliteDatabase& SqliteDatabase::operator=(SqliteDatabase&& other) noexcept {
    if (this != &other) {
        Close();
        db_ = std::exchange(other.db_, nullptr);
    }
    return *this;
}

void SqliteDatabase::Close() noexcept {
    // close_v2 defers the real close until any statements still open on the handle are finalized.
    if (db_) sqlite3_close_v2(std::exchange(db_, nullptr));
}

std::wstring SqliteDatabase::LastError() const {
    return db_ ? vcl::FromUtf8(sqlite3_errmsg(db_)) : std::wstring(L"no connection");
}

} // namespace db
