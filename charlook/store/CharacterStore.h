#pragma once
#include <string>

namespace db {
class TADOConnection;
class TADOQuery;
} // namespace db

namespace store {

// The character table: unpacked from the program's resource into a folder,
// opened through the window's connection and query, and deleted on close.
// Every statement runs through the one query, which is closed before its
// text changes.
class CharacterStore {
public:
    static constexpr const wchar_t* kResourceName = L"_";
    static constexpr const wchar_t* kResourceType = L"mdb";
    static constexpr const wchar_t* kFileName = L"\\_.dll";

    CharacterStore(db::TADOConnection& connection, db::TADOQuery& query) noexcept;

    static std::wstring UnpackedPath(const std::wstring& folder);
    static std::wstring ConnectionStringFor(const std::wstring& file);
    // "%" keyword "%": the keyword keeps its own wildcards.
    static std::wstring SearchPattern(const std::wstring& keyword);

    // Deletes a stale file, unpacks the resource afresh, sets the connection
    // string and runs the full selection. Raises at the first failing step.
    void Open(const std::wstring& folder);
    void RunFullSelection();
    void RunColumnSelection();
    void RunKeywordSearch(const std::wstring& keyword);
    // Closes the connection (and with it the result), then deletes the file.
    void Close() noexcept;

    int RecordCount() const;
    const std::wstring& Path() const noexcept { return path_; }

private:
    void Run(const std::wstring& statement);

    db::TADOConnection& connection_;
    db::TADOQuery& query_;
    std::wstring path_;
};

} // namespace store
