#include "charlook/db/TDataSet.h"
#include "charlook/db/TDataSource.h"
#include "charlook/vcl/TDBGrid.h"
#include "charlook/vcl/TForm.h"

#include "MessagePump.h"

#include <gtest/gtest.h>

#include <commctrl.h>

#include <string>

namespace {

// Rows made in memory: field 0 the row number, field 1 a wide text.
class MemoryDataSet : public db::TDataSet {
public:
    explicit MemoryDataSet(int rows) : rows_(rows) {}

protected:
    Result InternalOpen() override {
        Result result;
        result.fieldNames = {L"n", L"text"};
        for (int i = 0; i < rows_; ++i) result.rows.push_back({std::to_wstring(i), L"MMMMMMMMMMMM"});
        return result;
    }

private:
    int rows_;
};

vcl::TForm::Settings GridFormSettings() {
    vcl::TForm::Settings s;
    s.ClassName = L"TDBGridTestForm";
    s.ClientWidth = 320;
    s.ClientHeight = 240;
    s.FontName = L"Tahoma";
    return s;
}

int TopIndex(HWND list) { return static_cast<int>(SendMessageW(list, LVM_GETTOPINDEX, 0, 0)); }
int Selected(HWND list) {
    return static_cast<int>(SendMessageW(list, LVM_GETNEXTITEM, static_cast<WPARAM>(-1), LVNI_SELECTED));
}

// Pixels of the window's screen image in r that are not the list's background.
int InkIn(HWND list, RECT r) {
    HDC dc = GetDC(list);
    const COLORREF background = static_cast<COLORREF>(SendMessageW(list, LVM_GETBKCOLOR, 0, 0));
    int ink = 0;
    for (int y = r.top; y < r.bottom; ++y)
        for (int x = r.left; x < r.right; ++x) ink += GetPixel(dc, x, y) != background;
    ReleaseDC(list, dc);
    return ink;
}

// A large result changes the list's columns and rows many times in a row;
// what the list shows must not depend on how those changes are batched.
TEST(TDBGrid, ALargeResultIsListedAtItsTopAndPaintedOnceTheLoopTurns) {
    vcl::TForm form(GridFormSettings());
    form.Show();
    vcl::TDBGrid grid(form.Handle(), form.Font(), {{0, 0, 320, 240}});
    MemoryDataSet data(5000);
    db::TDataSource source;
    source.SetDataSet(&data);
    grid.SetDataSource(&source);
    HWND list = grid.Handle();

    data.Open();
    grid.SetColumnVisible(0, false);
    grid.SetColumnWidth(1, 200);
    // Known at once, before any message is handled.
    EXPECT_EQ(SendMessageW(list, LVM_GETITEMCOUNT, 0, 0), 5000);
    EXPECT_EQ(SendMessageW(list, LVM_GETCOLUMNWIDTH, 0, 0), 200);
    EXPECT_EQ(Selected(list), 0);

    data.SetRecNo(4500);
    testsupport::PumpPending();
    EXPECT_GT(TopIndex(list), 4000);

    // A new result starts at its first row, scrolled back to the top.
    data.Close();
    data.Open();
    testsupport::PumpPending();
    EXPECT_EQ(TopIndex(list), 0);
    EXPECT_EQ(Selected(list), 0);

    // Row 1's text is on the screen.
    UpdateWindow(list);
    RECT label{LVIR_LABEL};
    ASSERT_TRUE(SendMessageW(list, LVM_GETITEMRECT, 1, reinterpret_cast<LPARAM>(&label)));
    InflateRect(&label, -2, -2);
    EXPECT_GT(InkIn(list, label), 0);

    grid.SetDataSource(nullptr);
}

} // namespace
