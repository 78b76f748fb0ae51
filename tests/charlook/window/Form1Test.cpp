/*
 * Drives the main form with the messages its controls would receive and checks what it shows: the
 * grid, the explanation pane, the status bar, message boxes, the clipboard and the unpacked
 * database file. Helpers send a list-view NM_CLICK to the grid's parent, send a WM_MOUSEWHEEL to
 * the grid, or fill the search box and press the search button. Each test calls CreateForm itself,
 * so a test can prepare the folder first, as the stale-file and failed-start tests do. The last
 * test uses real pointer input through SendInput.
 */
#include "FormFixture.h"

#include "charlook/window/Explanation.h"

#include "MessagePump.h"
#include "TempDir.h"

#include <commctrl.h>

namespace charlooktest {
namespace {

// Header text of the one column the grid shows.
const std::wstring kTitleColumn = L"标题";
// Pane text for the first row: the title in quotes, then the explanation with each <br> turned
// into CRLF.
const std::wstring kMark1 = L"\"甲\"的解释:\r\njiǎ\r\n①<名>天干的第一位。\r\n②<名>铠甲。《楚辞•国殇》：“操吴戈兮被犀～。”";

// A click on a grid row as the list view reports it to its parent.
void ClickGridRow(TForm1& form, int row) {
    NMITEMACTIVATE click{};
    click.hdr.hwndFrom = form.DBGrid1.Handle();
    click.hdr.idFrom = 0;
    click.hdr.code = NM_CLICK;
    click.iItem = row;
    click.iSubItem = 0;
    // Sent to the grid's parent window, where a list view's WM_NOTIFY arrives.
    SendMessageW(GetParent(form.DBGrid1.Handle()), WM_NOTIFY, 0, reinterpret_cast<LPARAM>(&click));
}

void Wheel(TForm1& form, short distance) {
    // The distance goes in the high word of wParam; the low word, the key state, is 0.
    SendMessageW(form.DBGrid1.Handle(), WM_MOUSEWHEEL, MAKEWPARAM(0, static_cast<WORD>(distance)), 0);
}

void Search(TForm1& form, const std::wstring& keyword) {
    form.searchkeyword.SetText(keyword);
    SendMessageW(form.Button_Search.Handle(), BM_CLICK, 0, 0);
}

class Form1Test : public FormTest {
protected:
    void ExpectOneTitleColumn() {
        HWND grid = form->DBGrid1.Handle();
        // Only the title column is listed, 300 pixels wide.
        ASSERT_EQ(ListColumnCount(grid), 1);
        EXPECT_EQ(SendMessageW(grid, LVM_GETCOLUMNWIDTH, 0, 0), 300);
        wchar_t title[32] = {};
        LVCOLUMNW column{};
        column.mask = LVCF_TEXT;
        column.pszText = title;
        column.cchTextMax = 32;
        SendMessageW(grid, LVM_GETCOLUMNW, 0, reinterpret_cast<LPARAM>(&column));
        EXPECT_EQ(title, kTitleColumn);
    }
};

TEST_F(Form1Test, CreationReplacesAStaleFileListsTheTitlesAndCountsThem) {
    // A file left by an earlier run must be replaced with the resource's bytes.
    testsupport::WriteFileBytes(UnpackedPath(), "left behind by a killed run");
    CreateForm();

    EXPECT_TRUE(boxes.Boxes().empty());
    EXPECT_EQ(form->Caption(), L"Charlook工具 1.0.20100813");
    EXPECT_EQ(testsupport::ReadFileBytes(UnpackedPath()), ResourceBytes());
    // Part 0 of the status bar shows the count of all rows.
    EXPECT_EQ(StatusText(form->StatusBar1.Handle(), 0), L"共7条信息");
    // After start the form lists the column selection, not Select *.
    EXPECT_EQ(form->ADOQuery1.SQL.Text(), L"Select 编号,标题,内容 from data\r\n");
    ExpectOneTitleColumn();
    HWND grid = form->DBGrid1.Handle();
    ASSERT_EQ(ListItemCount(grid), 7);
    EXPECT_EQ(ListItemText(grid, 0), L"甲");
    EXPECT_EQ(ListItemText(grid, 6), L"己");
    EXPECT_EQ(SelectedListItem(grid), 0);
    EXPECT_EQ(form->Memo_Info.Text(), L"");
    EXPECT_EQ(form->searchkeyword.Text(), L"请输入搜索关键词");
    EXPECT_EQ(form->PageControl1.ActivePageIndex(), 0);
    EXPECT_TRUE(form->TabSheet1.Visible());
    EXPECT_FALSE(form->TabSheet2.Visible());
}

TEST_F(Form1Test, ControlsSitWhereTheLayoutPutsThem) {
    CreateForm();
    RECT client{};
    GetClientRect(form->Handle(), &client);
    EXPECT_EQ(client.right, 543);
    EXPECT_EQ(client.bottom, 572);

    const struct {
        const vcl::TWinControl* control;
        vcl::TBounds bounds;
    } cases[] = {
        {&form->Image1, {0, 0, 543, 130}},
        {&form->PageControl1, {0, 130, 543, 383}},
        {&form->searchkeyword, {8, 19, 273, 21}},
        {&form->Button_Search, {292, 16, 75, 25}},
        {&form->Button_Refresh, {372, 16, 75, 25}},
        {&form->Button_Copy, {452, 16, 75, 25}},
        {&form->DBGrid1, {7, 48, 520, 193}},
        {&form->Memo_Info, {7, 248, 519, 102}},
        {&form->Edit_SoftVer, {106, 76, 121, 21}},
        {&form->Button_Web, {272, 518, 75, 25}},
        {&form->Button_Updata, {368, 518, 75, 25}},
        {&form->Button_Close, {464, 518, 75, 25}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "control " << (&c - cases));
        const vcl::TBounds b = c.control->Bounds();
        EXPECT_EQ(b.Left, c.bounds.Left);
        EXPECT_EQ(b.Top, c.bounds.Top);
        EXPECT_EQ(b.Width, c.bounds.Width);
        EXPECT_EQ(b.Height, c.bounds.Height);
    }
    const vcl::TBounds label8 = form->Label8.Bounds();
    EXPECT_EQ(label8.Left, 8);
    EXPECT_EQ(label8.Top, 525);
    const vcl::TBounds status = form->StatusBar1.Bounds();
    EXPECT_EQ(status.Left, 0);
    EXPECT_EQ(status.Top, 549);
    EXPECT_EQ(status.Width, 543);
    EXPECT_EQ(status.Height, 23);
}

TEST_F(Form1Test, TabMovesThroughTheFirstPageInItsOrder) {
    CreateForm();
    HWND groupBox = form->GroupBox1.Handle();
    // Tab order inside GroupBox1 starting from the grid: the buttons run right to left, then the
    // search box, then the pane.
    const HWND expected[] = {form->DBGrid1.Handle(), form->Button_Copy.Handle(), form->Button_Refresh.Handle(),
                             form->Button_Search.Handle(), form->searchkeyword.Handle(), form->Memo_Info.Handle()};
    HWND at = expected[0];
    for (size_t i = 1; i < std::size(expected); ++i) {
        // FALSE asks for the next control rather than the previous one.
        at = GetNextDlgTabItem(groupBox, at, FALSE);
        EXPECT_EQ(at, expected[i]) << "step " << i;
    }
}

TEST_F(Form1Test, SearchListsTheMatchesAndTellsTheirCount) {
    CreateForm();
    Search(*form, L"乙");
    EXPECT_TRUE(boxes.Boxes().empty());
    // The status names the keyword and the number of hits.
    EXPECT_EQ(StatusText(form->StatusBar1.Handle(), 0), L"关于乙的信息,共搜索到2条");
    HWND grid = form->DBGrid1.Handle();
    ASSERT_EQ(ListItemCount(grid), 2);
    EXPECT_EQ(ListItemText(grid, 1), L"乙");
    ExpectOneTitleColumn();
}

TEST_F(Form1Test, SearchWithoutHitsSaysSoAndFallsBackToTheFullListKeepingItsStatus) {
    CreateForm();
    const struct {
        std::wstring keyword;
        std::wstring status;
    } cases[] = {
        {L"没有", L"关于没有的信息,共搜索到0条"},
        {L"' or ''='", L"关于' or ''='的信息,共搜索到0条"},
    };
    for (const auto& c : cases) {
        boxes.Clear();
        Search(*form, c.keyword);
        ASSERT_EQ(boxes.Boxes().size(), 1u);
        EXPECT_EQ(boxes.Boxes()[0].Title, L"Charlook");
        EXPECT_EQ(boxes.Boxes()[0].Text, L"对不起没有找到相关信息！请重新输入关键词");
        EXPECT_EQ(StatusText(form->StatusBar1.Handle(), 0), c.status);
        // With no hits the form runs the full selection but keeps the zero-hit status.
        EXPECT_EQ(form->ADOQuery1.SQL.Text(), L"Select * from data\r\n");
        EXPECT_EQ(ListItemCount(form->DBGrid1.Handle()), 7);
        ExpectOneTitleColumn();
    }
}

TEST_F(Form1Test, SearchingTheUntouchedPromptFindsNothing) {
    CreateForm();
    // The box still holds its prompt, and that text is searched as a keyword.
    SendMessageW(form->Button_Search.Handle(), BM_CLICK, 0, 0);
    EXPECT_EQ(boxes.Texts(), std::vector<std::wstring>{L"对不起没有找到相关信息！请重新输入关键词"});
    EXPECT_EQ(StatusText(form->StatusBar1.Handle(), 0), L"关于请输入搜索关键词的信息,共搜索到0条");
}

TEST_F(Form1Test, AnEmptySearchBoxAsksForAKeywordAndChangesNothing) {
    CreateForm();
    Search(*form, L"");
    EXPECT_EQ(boxes.Texts(), std::vector<std::wstring>{L"请输入搜索关键词！"});
    EXPECT_EQ(boxes.Boxes()[0].Title, L"Charlook");
    EXPECT_EQ(StatusText(form->StatusBar1.Handle(), 0), L"共7条信息");
    // No search runs: the column selection from start stays in place.
    EXPECT_EQ(form->ADOQuery1.SQL.Text(), L"Select 编号,标题,内容 from data\r\n");
}

TEST_F(Form1Test, RefreshRunsTheColumnSelectionAgain) {
    CreateForm();
    Search(*form, L"乙");
    SendMessageW(form->Button_Refresh.Handle(), BM_CLICK, 0, 0);
    EXPECT_EQ(StatusText(form->StatusBar1.Handle(), 0), L"共7条信息");
    EXPECT_EQ(ListItemCount(form->DBGrid1.Handle()), 7);
    ExpectOneTitleColumn();
}

TEST_F(Form1Test, ACellClickShowsTheExplanationWithLineBreaksAndWithoutHashes) {
    CreateForm();
    ClickGridRow(*form, 0);
    EXPECT_EQ(form->Memo_Info.Text(), kMark1);

    // Index 6 is the seventh record, whose explanation is null, so only the heading is shown.
    ClickGridRow(*form, 6); // no explanation at all
    EXPECT_EQ(form->ADOQuery1.RecNo(), 7);
    EXPECT_EQ(SelectedListItem(form->DBGrid1.Handle()), 6);
    EXPECT_EQ(form->Memo_Info.Text(), L"\"己\"的解释:\r\n");
}

TEST(ComposeExplanation, QuotesTheTitleBreaksLinesThenDropsHashes) {
    // Only lowercase <br> becomes a line break, and the '#' signs are removed after that, from the
    // title as well.
    EXPECT_EQ(window::ComposeExplanation(L"之", L"zhī<br>①<动>往。<BR>x#<br>#"),
              L"\"之\"的解释:\r\nzhī\r\n①<动>往。<BR>x\r\n");
    // Tags made of "<b" and "r>" across a removed "#" are not line breaks.
    EXPECT_EQ(window::ComposeExplanation(L"#", L"<b#r>"), L"\"\"的解释:\r\n<br>");
}

TEST_F(Form1Test, CopyPutsThePaneOnTheClipboardOrAsksForAnEntryFirst) {
    CreateForm();
    SendMessageW(form->Button_Copy.Handle(), BM_CLICK, 0, 0);
    // With no entry chosen yet, copy only shows a prompt.
    EXPECT_EQ(boxes.Texts(), std::vector<std::wstring>{L"请选择一条信息再复制！"});

    boxes.Clear();
    ClickGridRow(*form, 0);
    SendMessageW(form->Button_Copy.Handle(), BM_CLICK, 0, 0);
    EXPECT_EQ(boxes.Texts(), std::vector<std::wstring>{L"该信息已经拷贝到剪切板."});
    EXPECT_EQ(ClipboardText(), kMark1);

    // The pane is editable: what is copied is what it holds.
    form->Memo_Info.SetText(L"自己的笔记");
    SendMessageW(form->Button_Copy.Handle(), BM_CLICK, 0, 0);
    EXPECT_EQ(ClipboardText(), L"自己的笔记");
}

TEST_F(Form1Test, EachWheelMessageMovesOneRowWhateverItsDistance) {
    CreateForm();
    ClickGridRow(*form, 0);
    const std::wstring pane = form->Memo_Info.Text();
    const struct {
        short distance;
        int recNo;
    } steps[] = {
        {-120, 2}, {-120, 3}, {120, 2}, {0, 1}, // zero counts as turned away
        {-30, 2},  {-30, 3},  {-30, 4},         // a fine wheel: one row per message
        {-480, 5}, {-120, 6}, {-120, 7}, {-120, 7}, {240, 6},
    };
    // Each message moves one row whatever its size: negative distances forward, positive and zero
    // back, and at row 7 a forward move stays put.
    for (const auto& step : steps) {
        Wheel(*form, step.distance);
        EXPECT_EQ(form->ADOQuery1.RecNo(), step.recNo) << "distance " << step.distance;
        EXPECT_EQ(SelectedListItem(form->DBGrid1.Handle()), step.recNo - 1);
    }
    // Wheel moves change the record and the selection but do not rewrite the pane.
    EXPECT_EQ(form->Memo_Info.Text(), pane);
    // Everything else still reaches the list itself.
    EXPECT_EQ(ListItemCount(form->DBGrid1.Handle()), 7);
}

TEST_F(Form1Test, EveryClickIntoTheSearchBoxEmptiesIt) {
    CreateForm();
    HWND box = form->searchkeyword.Handle();
    // A single press and a double click each empty the box.
    const UINT presses[][2] = {{WM_LBUTTONDOWN, WM_LBUTTONUP}, {WM_LBUTTONDBLCLK, WM_LBUTTONUP}};
    for (const auto& press : presses) {
        form->searchkeyword.SetText(L"而");
        SendMessageW(box, press[0], MK_LBUTTON, MAKELPARAM(5, 5));
        SendMessageW(box, press[1], 0, MAKELPARAM(5, 5));
        EXPECT_EQ(form->searchkeyword.Text(), L"");
    }
    // A blank keyword is not empty: it is searched as typed.
    form->searchkeyword.SetText(L" ");
    SendMessageW(form->Button_Search.Handle(), BM_CLICK, 0, 0);
    // Three rows match a single space.
    EXPECT_EQ(StatusText(form->StatusBar1.Handle(), 0), L"关于 的信息,共搜索到3条");
}

TEST_F(Form1Test, ClosingClosesTheStoreAndDeletesTheFile) {
    CreateForm();
    ASSERT_TRUE(testsupport::Exists(UnpackedPath()));
    HWND wnd = form->Handle();
    SendMessageW(form->Button_Close.Handle(), BM_CLICK, 0, 0);
    EXPECT_FALSE(testsupport::Exists(UnpackedPath()));
    EXPECT_FALSE(form->ADOConnection1.Connected());
    // The window goes away through the message loop, so messages are pumped until the handle is no
    // longer valid.
    EXPECT_TRUE(testsupport::PumpUntil([&] { return !IsWindow(wnd); }));
}

TEST_F(Form1Test, AFailedStartShowsTheOneMessageAndLeavesAnEmptyUsableWindow) {
    // A folder where the file should go: it can be neither deleted nor written.
    ASSERT_TRUE(CreateDirectoryW(UnpackedPath().c_str(), nullptr));
    CreateForm();
    RemoveDirectoryW(UnpackedPath().c_str());

    EXPECT_EQ(boxes.Texts(), std::vector<std::wstring>{L"程序发生未知错误,请联系客服！"});
    EXPECT_EQ(form->Caption(), L"Charlook工具 1.0.20100813");
    // No count is written after the failed start.
    EXPECT_EQ(StatusText(form->StatusBar1.Handle(), 0), L"");
    EXPECT_EQ(ListItemCount(form->DBGrid1.Handle()), 0);
    EXPECT_FALSE(form->ADOQuery1.Active());

    boxes.Clear();
    Wheel(*form, -120); // no wheel handling was installed: the list's own runs
    EXPECT_TRUE(boxes.Boxes().empty());
    form->PageControl1.SetActivePageIndex(1);
    // The second page can still be shown.
    EXPECT_TRUE(form->TabSheet2.Visible());
}

TEST_F(Form1Test, AStatementFailingAfterStartIsReportedWithItsText) {
    CreateForm();
    // The file goes away under the open connection's feet: closing it and
    // deleting the file makes the next statement fail to connect.
    form->ADOConnection1.Close();
    DeleteFileW(UnpackedPath().c_str());
    SendMessageW(form->Button_Refresh.Handle(), BM_CLICK, 0, 0);
    ASSERT_EQ(boxes.Boxes().size(), 1u);
    // The message holds the error text, which names the missing file.
    EXPECT_NE(boxes.Boxes()[0].Text.find(L"_.dll"), std::wstring::npos);
    EXPECT_FALSE(form->ADOQuery1.Active());
    // The error is reported without closing the form.
    EXPECT_TRUE(IsWindow(form->Handle()));
}

} // namespace
} // namespace charlooktest

namespace charlooktest {
namespace {

// Queues one mouse event without a move flag, so it happens wherever the cursor already is.
void SendMouse(DWORD flags, DWORD data = 0) {
    INPUT input{};
    input.type = INPUT_MOUSE;
    input.mi.dwFlags = flags;
    input.mi.mouseData = data;
    SendInput(1, &input, sizeof(input));
}

// The real list view, real pointer and wheel: its own notifications drive
// the handlers.
TEST_F(Form1Test, ARealClickOnARowAndARealWheelNotch) {
    CreateForm();
    form->Show();
    // The form is shown and brought to the front so the real pointer and wheel input reach it.
    SetForegroundWindow(form->Handle());
    HWND grid = form->DBGrid1.Handle();
    RECT item{LVIR_BOUNDS};
    ASSERT_TRUE(SendMessageW(grid, LVM_GETITEMRECT, 1, reinterpret_cast<LPARAM>(&item)));
    // 20 pixels in from the left edge of row index 1, halfway down the row.
    POINT p{item.left + 20, (item.top + item.bottom) / 2};
    ClientToScreen(grid, &p);
    SetCursorPos(p.x, p.y);
    SendMouse(MOUSEEVENTF_LEFTDOWN);
    SendMouse(MOUSEEVENTF_LEFTUP);
    // The click arrives through the message loop, so messages are pumped until the pane fills.
    ASSERT_TRUE(testsupport::PumpUntil([&] { return !form->Memo_Info.Text().empty(); }));
    EXPECT_EQ(form->ADOQuery1.RecNo(), 2);
    EXPECT_EQ(form->Memo_Info.Text().substr(0, 3), L"\"乙\"");

    // One notch toward the user, -WHEEL_DELTA, moves to the next record.
    SendMouse(MOUSEEVENTF_WHEEL, static_cast<DWORD>(-WHEEL_DELTA));
    EXPECT_TRUE(testsupport::PumpUntil([&] { return form->ADOQuery1.RecNo() == 3; }));
    EXPECT_EQ(SelectedListItem(grid), 2);
}

} // namespace
} // namespace charlooktest
