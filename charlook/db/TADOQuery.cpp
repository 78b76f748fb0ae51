/*
 * Runs the query's SQL on its connection and hands TDataSet the whole result. SetConnection and
 * the destructor keep the connection's list of data sets in step with connection_, closing the
 * query before it leaves a connection. InternalOpen binds each parameter the statement declares by
 * name from Parameters, then copies the column names and all rows.
 */
#include "charlook/db/TADOQuery.h"

#include "charlook/db/EDatabaseError.h"
#include "charlook/db/SqliteStatement.h"
#include "charlook/db/TADOConnection.h"

namespace db {

TADOQuery::~TADOQuery() {
    Close();
    if (connection_) connection_->DetachDataSet(this);
}

void TADOQuery::SetConnection(TADOConnection* connection) {
    Close();
    if (connection_) connection_->DetachDataSet(this);
    connection_ = connection;
    if (connection_) connection_->AttachDataSet(this);
}

TDataSet::Result TADOQuery::InternalOpen() {
    if (!connection_) throw EDatabaseError(L"Missing Connection or ConnectionString");
    connection_->Open();

    SqliteStatement statement(connection_->Database(), SQL.Text());
    // Every declared parameter needs a value; extra entries in Parameters are ignored.
    for (int i = 1; i <= statement.ParameterCount(); ++i) {
        const std::wstring name = statement.ParameterName(i);
        const auto value = Parameters.Value(name);
        if (!value) throw EDatabaseError(L"Parameter " + name + L" has no value");
        statement.BindText(i, *value);
    }

    Result result;
    const int columns = statement.ColumnCount();
    for (int c = 0; c < columns; ++c) result.fieldNames.push_back(statement.ColumnName(c));
    while (statement.Step()) {
        Row row;
        row.reserve(static_cast<size_t>(columns));
        for (int c = 0; c < columns; ++c) row.push_back(statement.Text(c));
        result.rows.push_back(std::move(row));
    }
    return result;
}

} // namespace db
