// Times charlook's keyword search, grid refresh included, against the same
// SQLite statement run bare, in this process, on the display.
#include "Report.h"
#include "Stopwatch.h"

#include "charlook/Strings.h"
#include "charlook/vcl/TApplication.h"
#include "charlook/window/Unit1.h"

#include <sqlite3.h>

#include <windows.h>
#include <commctrl.h>
#include <ole2.h>

#include <algorithm>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace {

constexpr int kWarmUps = 5;
constexpr int kRuns = 40;
constexpr int kRareSample = 64;

// Owner of one prepared statement.
class Statement {
public:
    Statement(sqlite3* db, const wchar_t* sql) { sqlite3_prepare16_v2(db, sql, -1, &stmt_, nullptr); }
    ~Statement() { sqlite3_finalize(stmt_); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;
    sqlite3_stmt* get() const noexcept { return stmt_; }

private:
    sqlite3_stmt* stmt_ = nullptr;
};

std::wstring Pattern(const std::wstring& keyword)
{
    return L"%" + keyword + L"%";
}

// The search statement alone: prepared, bound, every row stepped through and
// its three texts fetched, as any reader of the result must.
int QueryAlone(sqlite3* db, const std::wstring& keyword)
{
    const std::wstring pattern = Pattern(keyword);
    Statement s(db, strings::kKeywordSearch);
    const int bytes = static_cast<int>(pattern.size() * sizeof(wchar_t));
    sqlite3_bind_text16(s.get(), 1, pattern.c_str(), bytes, SQLITE_STATIC);
    sqlite3_bind_text16(s.get(), 2, pattern.c_str(), bytes, SQLITE_STATIC);
    int rows = 0;
    while (sqlite3_step(s.get()) == SQLITE_ROW) {
        for (int c = 0; c < 3; ++c) {
            sqlite3_column_text16(s.get(), c);
            sqlite3_column_bytes16(s.get(), c);
        }
        ++rows;
    }
    return rows;
}

int CountRows(sqlite3* db)
{
    Statement s(db, L"select count(*) from data");
    return sqlite3_step(s.get()) == SQLITE_ROW ? sqlite3_column_int(s.get(), 0) : 0;
}

// A headword that few entries mention: the fewest hits among a sample of
// headwords spread over the table.
std::wstring RareKeyword(sqlite3* db)
{
    std::vector<std::wstring> titles;
    {
        Statement s(db, L"select \"\u6807\u9898\" from data");
        while (sqlite3_step(s.get()) == SQLITE_ROW) {
            if (const auto* t = static_cast<const wchar_t*>(sqlite3_column_text16(s.get(), 0)))
                titles.emplace_back(t);
        }
    }
    std::wstring best;
    int bestCount = 0;
    const size_t step = std::max<size_t>(1, titles.size() / kRareSample);
    for (size_t i = 0; i < titles.size(); i += step) {
        if (titles[i].empty())
            continue;
        const int n = QueryAlone(db, titles[i]);
        if (n > 0 && (best.empty() || n < bestCount)) {
            best = titles[i];
            bestCount = n;
        }
    }
    return best;
}

// Answers the window's message boxes, so that a failure shows up in the
// report instead of a benchmark that never ends; keeps their texts.
class MessageBoxAnswerer {
public:
    MessageBoxAnswerer()
        : owner_(GetCurrentThreadId()), watcher_([this](std::stop_token stop) {
              while (!stop.stop_requested()) {
                  EnumThreadWindows(owner_, &MessageBoxAnswerer::Answer, reinterpret_cast<LPARAM>(this));
                  Sleep(50);
              }
          })
    {
    }

    // The texts of the boxes answered since the last call.
    std::vector<std::wstring> Take()
    {
        const std::lock_guard hold(lock_);
        return std::exchange(texts_, {});
    }

private:
    static BOOL CALLBACK Answer(HWND hwnd, LPARAM self)
    {
        wchar_t cls[16] = {};
        GetClassNameW(hwnd, cls, 16);
        if (lstrcmpW(cls, L"#32770") != 0 || !IsWindowVisible(hwnd))
            return TRUE;
        wchar_t text[512] = {};
        GetDlgItemTextW(hwnd, 0xFFFF, text, 512);
        auto& me = *reinterpret_cast<MessageBoxAnswerer*>(self);
        {
            const std::lock_guard hold(me.lock_);
            me.texts_.emplace_back(text);
        }
        PostMessageW(hwnd, WM_COMMAND, IDOK, 0);
        return TRUE;
    }

    DWORD owner_;
    std::mutex lock_;
    std::vector<std::wstring> texts_;
    std::jthread watcher_; // last: stopped and joined first
};

void ReportMessageBoxes(MessageBoxAnswerer& boxes, const std::wstring& during)
{
    for (const std::wstring& text : boxes.Take())
        bench::Note(L"message box during " + during + L": " + text);
}

void PumpPending()
{
    MSG msg;
    while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
    }
}

void BenchSearch(TForm1& form, MessageBoxAnswerer& boxes, sqlite3* db, const std::wstring& keyword, int tableRows)
{
    const auto program = [&] {
        form.searchkeyword.SetText(keyword);
        form.Button_SearchClick();
        // What the message loop runs next: posted work, then the repaints of
        // the grid and the status bar.
        PumpPending();
        RedrawWindow(form.Handle(), nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
        GdiFlush();
    };
    program();
    PumpPending();
    if (!boxes.Take().empty()) {
        bench::Note(L"the search for \u201C" + keyword + L"\u201D showed a message box; not timed");
        return;
    }
    const int hits = form.ADOQuery1.RecordCount();
    const bench::PairedTimes t = bench::TimeSideBySide(program, [&] { QueryAlone(db, keyword); }, kWarmUps, kRuns);
    const std::wstring action = L"character search \u201C" + keyword + L"\u201D (" + std::to_wstring(hits) +
                                L" of " + std::to_wstring(tableRows) + L" rows), grid refreshed";
    bench::TimeRow(action, L"the SQLite query alone", t.program, t.floor, 1.5);

    // What the screen costs whatever the program does: one repaint of the
    // grid as it stands, with the query beside it for scale.
    HWND grid = form.DBGrid1.Handle();
    const bench::PairedTimes paint = bench::TimeSideBySide(
        [&] {
            InvalidateRect(grid, nullptr, TRUE);
            UpdateWindow(grid);
            GdiFlush();
        },
        [&] { QueryAlone(db, keyword); }, kWarmUps, kRuns);
    bench::Note(action + L": one repaint of the grid as it stands takes " + bench::Milliseconds(paint.program) +
                L" (the query alone " + bench::Milliseconds(paint.floor) + L")");
}

} // namespace

int main()
{
    OleInitialize(nullptr);
    INITCOMMONCONTROLSEX icc{sizeof(icc), ICC_LISTVIEW_CLASSES | ICC_TAB_CLASSES | ICC_BAR_CLASSES};
    InitCommonControlsEx(&icc);
    vcl::Application().Title = L"Charlook";
    MessageBoxAnswerer boxes;
    {
        TForm1 form;
        form.Show();
        PumpPending();
        ReportMessageBoxes(boxes, L"start-up");
        if (!form.ADOQuery1.Active()) {
            bench::Note(L"charlook's window did not open its table");
            return 1;
        }
        // The window's own connection: same file, same page cache.
        sqlite3* db = form.ADOConnection1.Database().Get();
        const int rows = CountRows(db);
        BenchSearch(form, boxes, db, L"br", rows);
        const std::wstring rare = RareKeyword(db);
        if (!rare.empty())
            BenchSearch(form, boxes, db, rare, rows);
        form.Close();
        PumpPending();
    }
    return 0;
}
