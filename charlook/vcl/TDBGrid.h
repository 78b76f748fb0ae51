#pragma once
#include "charlook/db/TDataLink.h"
#include "charlook/db/TField.h"
#include "charlook/vcl/TWinControl.h"

#include <commctrl.h>

#include <vector>

namespace db {
class TDataSource;
class TDataSet;
} // namespace db

namespace vcl {

struct TColumn {
    std::wstring Title;
    int FieldIndex = 0;
    int Width = 64;
    bool Visible = true;
};

// A data grid over a virtual list view: the list asks for the texts it
// shows, so a result of thousands of rows costs nothing to display. Columns
// are made from the data set's fields whenever it opens; the selected row is
// the data set's current row, both ways.
class TDBGrid : public TWinControl, private db::TDataLink {
public:
    struct Settings {
        TBounds Bounds;
        int DefaultColumnWidth = 64;
    };

    TDBGrid(HWND parent, HFONT font, const Settings& settings);
    ~TDBGrid() override;

    db::TDataSource* DataSource() const noexcept { return dataSource_; }
    void SetDataSource(db::TDataSource* source);

    int ColumnCount() const noexcept { return static_cast<int>(columns_.size()); }
    const TColumn& Column(int index) const { return columns_.at(static_cast<size_t>(index)); }
    void SetColumnVisible(int index, bool visible);
    void SetColumnWidth(int index, int width);

    // Field of the current row by position in the data set's field order.
    db::TField Fields(int index) const;

    // Reports a click on a data cell after making its row current.
    std::function<void(const TColumn&)> OnCellClick;

    bool Notify(const NMHDR& header, LRESULT& result) override;

protected:
    void WndProc(TMessage& message) override;

private:
    void ActiveChanged() override;
    void RecordChanged() override;
    db::TDataSet* ActiveDataSet() const;
    void RebuildListColumns();
    void HoldRedraw();
    void ResumeRedraw();
    void ShowCurrentRow();
    void OnGetDispInfo(NMLVDISPINFOW& info);
    void OnClick(const NMITEMACTIVATE& item);
    void OnItemChanged(const NMLISTVIEW& item);

    db::TDataSource* dataSource_ = nullptr;
    int defaultWidth_;
    std::vector<TColumn> columns_;
    std::vector<int> shown_; // list view column -> grid column
    std::wstring cellText_;
    bool syncing_ = false;
    bool redrawHeld_ = false;
    int rowToShow_ = -1; // brought into view when repainting resumes
};

} // namespace vcl
