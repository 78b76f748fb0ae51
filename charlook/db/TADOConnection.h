#pragma once
#include "charlook/db/SqliteDatabase.h"

#include <string>
#include <vector>

namespace db {

class TDataSet;

// The connection component. The connection string keeps the familiar
// "Provider=...;Data Source=<file>;Persist Security Info=False" shape; the
// provider behind it is SQLite.
class TADOConnection {
public:
    static constexpr const wchar_t* kProvider = L"SQLite";

    TADOConnection() = default;
    ~TADOConnection();
    TADOConnection(const TADOConnection&) = delete;
    TADOConnection& operator=(const TADOConnection&) = delete;

    std::wstring ConnectionString;
    bool LoginPrompt = false;
    std::wstring Provider = kProvider;

    void Open();
    // Closes every data set on this connection first.
    void Close();
    bool Connected() const noexcept { return static_cast<bool>(db_); }
    const SqliteDatabase& Database() const noexcept { return db_; }

    void AttachDataSet(TDataSet* dataSet);
    void DetachDataSet(TDataSet* dataSet);

    // The value of one key of a connection string; keys ignore case and
    // surrounding blanks. Empty when the key is absent.
    static std::wstring ConnectionStringValue(const std::wstring& connectionString, const std::wstring& key);

private:
    SqliteDatabase db_;
    std::vector<TDataSet*> dataSets_;
};

} // namespace db
