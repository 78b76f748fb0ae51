#pragma once

namespace db {

// What a data-aware control hears from its data source.
class TDataLink {
public:
    // The data set opened or closed: fields and rows are new.
    virtual void ActiveChanged() = 0;
    // The current row moved.
    virtual void RecordChanged() = 0;

protected:
    ~TDataLink() = default;
};

} // namespace db
