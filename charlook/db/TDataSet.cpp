/*
 * Keeps an opened result in memory with a cursor over it and Eof and Bof flags, and tells attached
 * data sources when the result or the current row changes. Open takes the rows from the subclass's
 * InternalOpen. The movement methods clamp the cursor to the rows and notify only when it actually
 * moved. Accessors that need an open set throw EDatabaseError while it is closed.
 */
#include "charlook/db/TDataSet.h"

#include "charlook/db/EDatabaseError.h"
#include "charlook/db/TDataSource.h"

#include <algorithm>

namespace db {

TDataSet::~TDataSet() {
    // Sources are told first so they drop their pointer to this data set.
    for (auto* source : sources_) source->DataSetGone();
}

void TDataSet::Open() {
    if (active_) return;
    // If InternalOpen throws, the set stays closed and its previous state is untouched.
    result_ = InternalOpen();
    active_ = true;
    current_ = 0;
    bof_ = true;
    eof_ = result_.rows.empty();
    NotifyActiveChanged();
}

void TDataSet::Close() {
    if (!active_) return;
    active_ = false;
    result_ = Result{};
    current_ = 0;
    eof_ = bof_ = true;
    NotifyActiveChanged();
}

void TDataSet::CheckActive() const {
    if (!active_) throw EDatabaseError(L"Cannot perform this operation on a closed dataset");
}

int TDataSet::RecordCount() const {
    CheckActive();
    return static_cast<int>(result_.rows.size());
}

int TDataSet::RecNo() const {
    CheckActive();
    return result_.rows.empty() ? 0 : current_ + 1;
}

// A closed set reports both ends, so a while (!Eof()) loop ends at once.
bool TDataSet::Eof() const { return !active_ || eof_; }
bool TDataSet::Bof() const { return !active_ || bof_; }

void TDataSet::First() {
    CheckActive();
    const int old = current_;
    current_ = 0;
    bof_ = true;
    eof_ = result_.rows.empty();
    if (old != current_) NotifyRecordChanged();
}

void TDataSet::Last() {
    CheckActive();
    const int old = current_;
    // max keeps current_ at 0 for an empty result, where count - 1 would be -1.
    current_ = std::max(0, RecordCount() - 1);
    eof_ = true;
    bof_ = result_.rows.empty();
    if (old != current_) NotifyRecordChanged();
}

int TDataSet::MoveBy(int distance) {
    CheckActive();
    const int count = RecordCount();
    if (count == 0) {
        eof_ = bof_ = true;
        return 0;
    }
    // The sum is taken as long long so that current_ plus a distance near INT_MAX cannot overflow.
    // With 5 rows at index 3, MoveBy(4) wants 7, clamps to 4, returns 1 and sets Eof; MoveBy(-1)
    // from index 0 returns 0 and sets Bof.
    const long long wanted = static_cast<long long>(current_) + distance;
    const int target = static_cast<int>(std::clamp<long long>(wanted, 0, count - 1));
    const int moved = target - current_;
    eof_ = distance > 0 && wanted > count - 1;
    bof_ = distance < 0 && wanted < 0;
    current_ = target;
    if (moved != 0) NotifyRecordChanged();
    return moved;
}

void TDataSet::SetRecNo(int recNo) {
    CheckActive();
    // Out-of-range numbers leave the position and the flags unchanged.
    if (recNo < 1 || recNo > RecordCount()) return;
    eof_ = bof_ = false;
    if (recNo - 1 == current_) return;
    current_ = recNo - 1;
    NotifyRecordChanged();
}

int TDataSet::FieldCount() const { return static_cast<int>(result_.fieldNames.size()); }

const std::wstring& TDataSet::FieldName(int field) const {
    if (field < 0 || field >= FieldCount())
        throw EDatabaseError(L"Field index out of range");
    return result_.fieldNames[static_cast<size_t>(field)];
}

TField TDataSet::Fields(int field) const {
    // Called only to check the index, which throws when it is out of range.
    FieldName(field);
    return TField(*this, field);
}

const TDataSet::Value& TDataSet::CurrentValue(int field) const {
    CheckActive();
    if (result_.rows.empty()) throw EDatabaseError(L"Either BOF or EOF is True, or the current record has been deleted");
    return ValueAt(current_, field);
}

const TDataSet::Value& TDataSet::ValueAt(int row, int field) const {
    FieldName(field);
    if (row < 0 || row >= static_cast<int>(result_.rows.size()))
        throw EDatabaseError(L"Record index out of range");
    return result_.rows[static_cast<size_t>(row)][static_cast<size_t>(field)];
}

void TDataSet::AttachSource(TDataSource* source) {
    if (std::find(sources_.begin(), sources_.end(), source) == sources_.end()) sources_.push_back(source);
}

void TDataSet::DetachSource(TDataSource* source) {
    sources_.erase(std::remove(sources_.begin(), sources_.end(), source), sources_.end());
}

void TDataSet::NotifyActiveChanged() {
    for (auto* source : sources_) source->ActiveChanged();
}

void TDataSet::NotifyRecordChanged() {
    for (auto* source : sources_) source->RecordChanged();
}

} // namespace db
