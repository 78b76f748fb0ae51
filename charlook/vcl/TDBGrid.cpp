#include "charlook/vcl/TDBGrid.h"

#include "charlook/db/EDatabaseError.h"
#include "charlook/db/TDataSet.h"
#include "charlook/db/TDataSource.h"

#include <algorithm>
#include <utility>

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

// Posted to the grid to let the list repaint again.
UINT ResumeRedrawMessage() {
    static const UINT message = RegisterWindowMessageW(L"CharlookGridResumeRedraw");
    return message;
}

void SetMarks(HWND list, int item, UINT state, UINT mask) {
    LVITEMW marks{};
    marks.state = state;
    marks.stateMask = mask;
    SendMessageW(list, LVM_SETITEMSTATE, static_cast<WPARAM>(item), reinterpret_cast<LPARAM>(&marks));
}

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
    HoldRedraw();
    columns_.clear();
    db::TDataSet* dataSet = ActiveDataSet();
    if (dataSet) {
        for (int i = 0; i < dataSet->FieldCount(); ++i)
            columns_.push_back(TColumn{dataSet->FieldName(i), i, defaultWidth_, true});
    }
    RebuildListColumns();
    SendMessageW(Handle(), LVM_SETITEMCOUNT, dataSet ? dataSet->RecordCount() : 0, LVSICF_NOINVALIDATEALL);
    ShowCurrentRow();
}

void TDBGrid::RecordChanged() { ShowCurrentRow(); }

// With repainting on, the list view invalidates row by row on every change of
// its columns or row count, so each such change costs in proportion to the
// rows. A statement and the window's column settings make several changes in
// a row; they are made with repainting held back, and the list repaints once,
// when the message loop next turns or a paint comes first.
void TDBGrid::HoldRedraw() {
    if (redrawHeld_) return;
    redrawHeld_ = true;
    SendMessageW(Handle(), WM_SETREDRAW, FALSE, 0);
    PostMessageW(Handle(), ResumeRedrawMessage(), 0, 0);
}

void TDBGrid::ResumeRedraw() {
    if (!redrawHeld_) return;
    redrawHeld_ = false;
    SendMessageW(Handle(), WM_SETREDRAW, TRUE, 0);
    const int row = std::exchange(rowToShow_, -1);
    if (row >= 0 && row < SendMessageW(Handle(), LVM_GETITEMCOUNT, 0, 0))
        SendMessageW(Handle(), LVM_ENSUREVISIBLE, row, FALSE);
    RedrawWindow(Handle(), nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
}

// A paint asked for at once (UpdateWindow) may come before the posted
// message: repainting resumes then, so the list never paints held back.
void TDBGrid::WndProc(TMessage& message) {
    if (message.Msg == ResumeRedrawMessage()) {
        ResumeRedraw();
        message.Result = 0;
        return;
    }
    if (message.Msg == WM_PAINT) ResumeRedraw();
    TWinControl::WndProc(message);
}

void TDBGrid::RebuildListColumns() {
    HoldRedraw();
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
}

// Only the marked rows are cleared: clearing "every row" walks the whole
// list. One row at most is selected (single selection) and one focused.
void TDBGrid::ShowCurrentRow() {
    FlagScope scope(syncing_);
    for (const UINT mark : {LVIS_SELECTED, LVIS_FOCUSED}) {
        const LPARAM which = mark == LVIS_SELECTED ? LVNI_SELECTED : LVNI_FOCUSED;
        const auto item = static_cast<int>(SendMessageW(Handle(), LVM_GETNEXTITEM, static_cast<WPARAM>(-1), which));
        if (item != -1) SetMarks(Handle(), item, 0, mark);
    }
    rowToShow_ = -1;
    db::TDataSet* dataSet = ActiveDataSet();
    if (!dataSet || dataSet->RecNo() == 0) return;
    const int row = dataSet->RecNo() - 1;
    SetMarks(Handle(), row, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
    // A list that does not repaint does not scroll either: the row comes
    // into view when repainting resumes.
    if (redrawHeld_)
        rowToShow_ = row;
    else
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
