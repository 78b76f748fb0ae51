#pragma once
#include <string>

namespace db {

class TDataSet;

// One field of a data set's current row, addressed by position.
class TField {
public:
    TField(const TDataSet& dataSet, int index) noexcept : dataSet_(&dataSet), index_(index) {}

    int Index() const noexcept { return index_; }
    const std::wstring& FieldName() const;
    bool IsNull() const;
    // The value as text; a null reads as empty text.
    std::wstring AsString() const;

private:
    const TDataSet* dataSet_;
    int index_;
};

} // namespace db
