/*
 * Puts the bundled character database on disk and runs its statements through the given connection
 * and query. Open writes the embedded resource to a file in the given folder, points the
 * connection string at it and runs the full selection; Close disconnects and deletes that file.
 * Each run closes the query and replaces its SQL and parameters, so attached sources see a close
 * and then an open.
 */
#include "charlook/store/CharacterStore.h"

#include "charlook/Strings.h"
#include "charlook/db/TADOConnection.h"
#include "charlook/db/TADOQuery.h"
#include "charlook/store/res.h"

#include <windows.h>

namespace store {

CharacterStore::CharacterStore(db::TADOConnection& connection, db::TADOQuery& query) noexcept
    : connection_(connection), query_(query) {}

// The folder is joined directly, so it must end with a separator.
std::wstring CharacterStore::UnpackedPath(const std::wstring& folder) { return folder + kFileName; }

std::wstring CharacterStore::ConnectionStringFor(const std::wstring& file) {
    return std::wstring(L"Provider=") + db::TADOConnection::kProvider + L";Data Source=" + file +
           L";Persist Security Info=False";
}

// "abc" becomes "%abc%", a LIKE pattern matching abc anywhere in the text.
std::wstring CharacterStore::SearchPattern(const std::wstring& keyword) { return L"%" + keyword + L"%"; }

void CharacterStore::Open(const std::wstring& folder) {
    path_ = UnpackedPath(folder);
    // A missing file is no error; a stale copy must never survive a start.
    DeleteFileW(path_.c_str());
    res::SaveResourceToFile(kResourceName, kResourceType, path_);
    connection_.ConnectionString = ConnectionStringFor(path_);
    RunFullSelection();
}

void CharacterStore::Run(const std::wstring& statement) {
    query_.Close();
    query_.SQL.Clear();
    query_.Parameters.Clear();
    query_.SQL.Add(statement);
    query_.Open();
}

void CharacterStore::RunFullSelection() { Run(strings::kFullSelection); }

void CharacterStore::RunColumnSelection() { Run(strings::kColumnSelection); }

void CharacterStore::RunKeywordSearch(const std::wstring& keyword) {
    query_.Close();
    query_.SQL.Clear();
    query_.Parameters.Clear();
    query_.SQL.Add(strings::kKeywordSearch);
    // Bound, never spliced: quotes in the keyword are plain characters.
    const std::wstring pattern = SearchPattern(keyword);
    query_.Parameters.SetValue(L"TitlePattern", pattern);
    query_.Parameters.SetValue(L"ContentPattern", pattern);
    query_.Open();
}

void CharacterStore::Close() noexcept {
    // The connection closes first, which closes the query and releases the file before it is
    // deleted.
    connection_.Close();
    if (!path_.empty()) DeleteFileW(path_.c_str());
}

int CharacterStore::RecordCount() const { return query_.RecordCount(); }

} // namespace store
