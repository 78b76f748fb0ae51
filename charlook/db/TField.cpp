/*
 * Reads the data set's current row on each call, so a TField follows the cursor, and IsNull and
 * AsString throw when the set is closed or empty.
 */
#include "charlook/db/TField.h"

#include "charlook/db/TDataSet.h"

namespace db {

const std::wstring& TField::FieldName() const { return dataSet_->FieldName(index_); }

bool TField::IsNull() const { return !dataSet_->CurrentValue(index_).has_value(); }

std::wstring TField::AsString() const { return dataSet_->CurrentValue(index_).value_or(std::wstring()); }

} // namespace db
