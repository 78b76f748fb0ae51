#pragma once
#include "charlook/db/TField.h"

#include <optional>
#include <string>
#include <vector>

namespace db {

class TDataSource;

// A result read whole into memory (a static cursor): the exact record count
// is known once it is open, and the current row can move freely.
class TDataSet {
public:
    using Value = std::optional<std::wstring>;
    using Row = std::vector<Value>;

    TDataSet() = default;
    virtual ~TDataSet();
    TDataSet(const TDataSet&) = delete;
    TDataSet& operator=(const TDataSet&) = delete;

    void Open();
    void Close();
    bool Active() const noexcept { return active_; }

    int RecordCount() const;
    // 1-based number of the current row; 0 when there is none.
    int RecNo() const;
    bool Eof() const;
    bool Bof() const;
    void First();
    void Last();
    void Next() { MoveBy(1); }
    void Prior() { MoveBy(-1); }
    // Moves the current row by distance rows, stopping at either end (which
    // then sets Eof or Bof); returns the rows actually moved.
    int MoveBy(int distance);
    void SetRecNo(int recNo);

    int FieldCount() const;
    const std::wstring& FieldName(int field) const;
    TField Fields(int field) const;
    const Value& CurrentValue(int field) const;
    // Any row's value, for controls that show many rows at once.
    const Value& ValueAt(int row, int field) const;

    void AttachSource(TDataSource* source);
    void DetachSource(TDataSource* source);

protected:
    struct Result {
        std::vector<std::wstring> fieldNames;
        std::vector<Row> rows;
    };
    // Runs the data set's command and reads its whole result.
    virtual Result InternalOpen() = 0;

private:
    void CheckActive() const;
    void NotifyActiveChanged();
    void NotifyRecordChanged();

    bool active_ = false;
    Result result_;
    int current_ = 0;
    bool eof_ = true;
    bool bof_ = true;
    std::vector<TDataSource*> sources_;
};

} // namespace db
