#pragma once
#include <vector>

namespace db {

class TDataSet;
class TDataLink;

// Connects one data set to the controls that show it.
class TDataSource {
public:
    TDataSource() = default;
    ~TDataSource();
    TDataSource(const TDataSource&) = delete;
    TDataSource& operator=(const TDataSource&) = delete;

    TDataSet* DataSet() const noexcept { return dataSet_; }
    void SetDataSet(TDataSet* dataSet);

    void AddLink(TDataLink* link);
    void RemoveLink(TDataLink* link);

    // From the data set.
    void ActiveChanged();
    void RecordChanged();
    void DataSetGone() noexcept;

private:
    TDataSet* dataSet_ = nullptr;
    std::vector<TDataLink*> links_;
};

} // namespace db
