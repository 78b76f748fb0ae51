/*
 * Parses the connection string, opens the SQLite file it names, and keeps a list of attached data
 * sets so that closing the connection closes them first. Open checks that any Provider key in the
 * string matches the Provider member before opening the Data Source. TADOQuery attaches and
 * detaches itself through AttachDataSet and DetachDataSet.
 */
#include "charlook/db/TADOConnection.h"

#include "charlook/db/EDatabaseError.h"
#include "charlook/db/TDataSet.h"

#include <windows.h>

#include <algorithm>

namespace db {

namespace {

std::wstring Trim(const std::wstring& text) {
    const auto first = text.find_first_not_of(L" \t");
    if (first == std::wstring::npos) return {};
    const auto last = text.find_last_not_of(L" \t");
    // Only spaces and tabs are trimmed: for "  a b " first is 2 and last is 4, giving "a b".
    return text.substr(first, last - first + 1);
}

bool SameText(const std::wstring& a, const std::wstring& b) {
    // Ordinal, case-insensitive comparison, so no locale rules apply.
    return CompareStringOrdinal(a.c_str(), static_cast<int>(a.size()), b.c_str(), static_cast<int>(b.size()),
                                TRUE) == CSTR_EQUAL;
}

} // namespace

TADOConnection::~TADOConnection() { Close(); }

std::wstring TADOConnection::ConnectionStringValue(const std::wstring& connectionString, const std::wstring& key) {
    size_t start = 0;
    // Using <= lets an empty last segment be visited. For "A=1;B=2" the segments are "A=1" and
    // "B=2", and the loop ends once start passes the size. Segments without '=' are skipped, and
    // the first matching key wins.
    while (start <= connectionString.size()) {
        size_t end = connectionString.find(L';', start);
        if (end == std::wstring::npos) end = connectionString.size();
        const std::wstring pair = connectionString.substr(start, end - start);
        const size_t eq = pair.find(L'=');
        if (eq != std::wstring::npos && SameText(Trim(pair.substr(0, eq)), key))
            return Trim(pair.substr(eq + 1));
        start = end + 1;
    }
    return {};
}

void TADOConnection::Open() {
    if (Connected()) return;
    const std::wstring provider = ConnectionStringValue(ConnectionString, L"Provider");
    if (!provider.empty() && !SameText(provider, Provider))
        throw EDatabaseError(L"Provider cannot be found. It may not be properly installed: " + provider);
    const std::wstring file = ConnectionStringValue(ConnectionString, L"Data Source");
    if (file.empty()) throw EDatabaseError(L"The connection string names no data source");
    // A failed open throws from the SqliteDatabase constructor and leaves db_ empty.
    db_ = SqliteDatabase(file);
}

void TADOConnection::Close() {
    // Copy: closing a data set may detach it.
    const auto dataSets = dataSets_;
    for (auto* dataSet : dataSets) dataSet->Close();
    db_.Close();
}

void TADOConnection::AttachDataSet(TDataSet* dataSet) {
    // Duplicates are ignored, so each data set is closed once per Close.
    if (std::find(dataSets_.begin(), dataSets_.end(), dataSet) == dataSets_.end()) dataSets_.push_back(dataSet);
}

void TADOConnection::DetachDataSet(TDataSet* dataSet) {
    dataSets_.erase(std::remove(dataSets_.begin(), dataSets_.end(), dataSet), dataSets_.end());
}

} // namespace db
