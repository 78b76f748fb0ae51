#pragma once
#include "charlook/vcl/Exception.h"

namespace db {

// Raised by the data-access layer: connection, statement and cursor errors.
class EDatabaseError : public vcl::Exception {
public:
    using vcl::Exception::Exception;
};

} // namespace db
