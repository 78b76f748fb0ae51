#include "charlook/vcl/TDBGrid.h"

#include "charlook/db/EDatabaseError.h"
#include "charlook/db/TDataSet.h"
#include "charlook/db/TDataSource.h"

#include <algorithm>

namespace vcl {

namespace {

// Sets a flag for one scope; the grid's own selection changes must not be
// taken for the user's.
class FlagScope {
public:
    explicit FlagScope(bool& flag) noexcept : flag_(flag), old_(flag) { flag_ = true; }
    ~FlagScope() { flag_ = old_; }
    FlagScope(const FlagScope&) = delete;
    FlagScope& operator=(const FlagScope&) = delete;

private:
    bool& flag_;
    bool old_;
};

} // namespace

TDBGrid::TDBGrid(HWND parent, HFONT font, const Settings& settings) : defaultWidth_(settings.DefaultColumnWidth) {
    CreateHandle(WC_LISTVIEWW,
                 WS_CHILD | WS_VISIBLE | WS_TABSTOP | LVS_REPORT | LVS_OWNERDATA | LVS_SINGLESEL | LVS_SHOWSELALWAYS,
                 WS_EX_CLIENTEDGE, parent, settings.Bounds, L"", font);
    SendMessageW(Handle(), LVM_SETEXTENDEDLISTVIEWSTYLE, LVS_EX_FULLROWSELECT | LVS_EX_GRIDLINES,
                 LVS_EX_FULLROWSELECT | LVS_EX_GRIDLINES);
}

TDBGrid::~TDBGrid() {
    if (dataSource_) dataSource_->RemoveLink(this);
}

void TDBGrid::SetDataSource(db::TDataSource* source) {
    if (dataSource_) dataSource_->RemoveLink(this);
    dataSource_ = source;
    if (dataSource_) dataSource_->AddLink(this);
    ActiveChanged();
}

db::TDataSet* TDBGrid::ActiveDataSet() const {
    db::TDataSet* dataSet = dataSource_ ? dataSource_->DataSet() : nullptr;
    return dataSet && dataSet->Active() ? dataSet : nullptr;
}

void TDBGrid::SetColumnVisible(int index, bool visible) {
    columns_.at(static_cast<size_t>(index)).Visible = visible;
    RebuildListColumns();
}

void TDBGrid::SetColumnWidth(int index, int width) {
    columns_.at(static_cast<size_t>(index)).Width = width;
    RebuildListColumns();
}

db::TField TDBGrid::Fields(int index) const {
    db::TDataSet* dataSet = ActiveDataSet();
    if (!dataSet) throw db::EDatabaseError(L"Cannot perform this operation on a closed dataset");
    return dataSet->Fields(index);
}

void TDBGrid::ActiveChanged() {
    columns_.clear();
    db::TDataSet* dataSet = ActiveDataSet();
    if (dataSet) {
        for (int i = 0; i < dataSet->FieldCount(); ++i)
            columns_.push_back(TColumn{dataSet->FieldName(i), i, defaultWidth_, true});
    }
    RebuildListColumns();
    SendMessageW(Handle(), LVM_SETITEMCOUNT, dataSet ? dataSet->RecordCount() : 0, LVSICF_NOINVALIDATEALL);
    ShowCurrentRow();
    InvalidateRect(Handle(), nullptr, TRUE);
}

void TDBGrid::RecordChanged() { ShowCurrentRow(); }

void TDBGrid::RebuildListColumns() {
    while (SendMessageW(Handle(), LVM_DELETECOLUMN, 0, 0)) {
    }
    shown_.clear();
    for (int i = 0; i < ColumnCount(); ++i) {
        const TColumn& column = columns_[static_cast<size_t>(i)];
        if (!column.Visible) continue;
        std::wstring title = column.Title;
        LVCOLUMNW lvc{};
        lvc.mask = LVCF_TEXT | LVCF_WIDTH;
        lvc.cx = column.Width;
        lvc.pszText = title.data();
        SendMessageW(Handle(), LVM_INSERTCOLUMNW, shown_.size(), reinterpret_cast<LPARAM>(&lvc));
        shown_.push_back(i);
    }
    InvalidateRect(Handle(), nullptr, TRUE);
}

void TDBGrid::ShowCurrentRow() {
    FlagScope scope(syncing_);
    LVITEMW clear{};
    clear.stateMask = LVIS_SELECTED | LVIS_FOCUSED;
    SendMessageW(Handle(), LVM_SETITEMSTATE, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(&clear));
    db::TDataSet* dataSet = ActiveDataSet();
    if (!dataSet || dataSet->RecNo() == 0) return;
    const int row = dataSet->RecNo() - 1;
    LVITEMW select{};
    select.state = select.stateMask = LVIS_SELECTED | LVIS_FOCUSED;
    SendMessageW(Handle(), LVM_SETITEMSTATE, row, reinterpret_cast<LPARAM>(&select));
    SendMessageW(Handle(), LVM_ENSUREVISIBLE, row, FALSE);
}

bool TDBGrid::Notify(const NMHDR& header, LRESULT& result) {
    result = 0;
    switch (header.code) {
    case LVN_GETDISPINFOW:
        OnGetDispInfo(*reinterpret_cast<NMLVDISPINFOW*>(const_cast<NMHDR*>(&header)));
        return true;
    case NM_CLICK: OnClick(reinterpret_cast<const NMITEMACTIVATE&>(header)); return true;
    case LVN_ITEMCHANGED: OnItemChanged(reinterpret_cast<const NMLISTVIEW&>(header)); return true;
    default: return false;
    }
}

void TDBGrid::OnGetDispInfo(NMLVDISPINFOW& info) {
    if (!(info.item.mask & LVIF_TEXT) || !info.item.pszText || info.item.cchTextMax <= 0) return;
    info.item.pszText[0] = L'\0';
    db::TDataSet* dataSet = ActiveDataSet();
    const int sub = info.item.iSubItem;
    if (!dataSet || sub < 0 || sub >= static_cast<int>(shown_.size()) || info.item.iItem < 0 ||
        info.item.iItem >= dataSet->RecordCount())
        return;
    const auto& value = dataSet->ValueAt(info.item.iItem, columns_[static_cast<size_t>(shown_[sub])].FieldIndex);
    if (!value) return;
    const size_t n = std::min(value->size(), static_cast<size_t>(info.item.cchTextMax - 1));
    value->copy(info.item.pszText, n);
    info.item.pszText[n] = L'\0';
}

void TDBGrid::OnClick(const NMITEMACTIVATE& item) {
    db::TDataSet* dataSet = ActiveDataSet();
    if (!dataSet || item.iItem < 0 || item.iItem >= dataSet->RecordCount()) return;
    {
        FlagScope scope(syncing_);
        dataSet->SetRecNo(item.iItem + 1);
    }
    const int sub = std::clamp(item.iSubItem, 0, static_cast<int>(shown_.size()) - 1);
    if (OnCellClick && !shown_.empty()) OnCellClick(columns_[static_cast<size_t>(shown_[sub])]);
}

// The keyboard moves the list's focus: the data set's current row follows.
void TDBGrid::OnItemChanged(const NMLISTVIEW& item) {
    if (syncing_ || item.iItem < 0) return;
    if (!(item.uNewState & LVIS_FOCUSED) || (item.uOldState & LVIS_FOCUSED)) return;
    db::TDataSet* dataSet = ActiveDataSet();
    if (!dataSet || item.iItem >= dataSet->RecordCount()) return;
    FlagScope scope(syncing_);
    dataSet->SetRecNo(item.iItem + 1);
}

} // namespace vcl
