#pragma once
#include "charlook/db/TDataSet.h"
#include "charlook/db/TParameters.h"
#include "charlook/vcl/TStrings.h"

namespace db {

class TADOConnection;

enum class TCursorType { ctStatic };

// A query on a connection. Opening runs SQL with Parameters bound by name
// and reads the whole result; opening connects the connection if needed.
class TADOQuery : public TDataSet {
public:
    TADOQuery() = default;
    ~TADOQuery() override;

    TADOConnection* Connection() const noexcept { return connection_; }
    void SetConnection(TADOConnection* connection);

    vcl::TStrings SQL;
    TParameters Parameters;
    TCursorType CursorType = TCursorType::ctStatic;

protected:
    Result InternalOpen() override;

private:
    TADOConnection* connection_ = nullptr;
};

} // namespace db
