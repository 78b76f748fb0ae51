/*
 * Relays notifications from one data set to the registered data links, and keeps its registration
 * with that data set in step with dataSet_.
 */
#include "charlook/db/TDataSource.h"

#include "charlook/db/TDataLink.h"
#include "charlook/db/TDataSet.h"

#include <algorithm>

namespace db {

TDataSource::~TDataSource() {
    if (dataSet_) dataSet_->DetachSource(this);
}

void TDataSource::SetDataSet(TDataSet* dataSet) {
    if (dataSet_ == dataSet) return;
    if (dataSet_) dataSet_->DetachSource(this);
    dataSet_ = dataSet;
    if (dataSet_) dataSet_->AttachSource(this);
    // Links hear ActiveChanged on every real switch, including a switch to null, since the fields
    // they show change.
    ActiveChanged();
}

void TDataSource::AddLink(TDataLink* link) {
    if (std::find(links_.begin(), links_.end(), link) == links_.end()) links_.push_back(link);
}

void TDataSource::RemoveLink(TDataLink* link) {
    links_.erase(std::remove(links_.begin(), links_.end(), link), links_.end());
}

void TDataSource::ActiveChanged() {
    for (auto* link : links_) link->ActiveChanged();
}

void TDataSource::RecordChanged() {
    for (auto* link : links_) link->RecordChanged();
}

// Called from the data set's destructor; clearing the pointer stops this source's destructor from
// detaching from a destroyed set.
void TDataSource::DataSetGone() noexcept { dataSet_ = nullptr; }

} // namespace db
