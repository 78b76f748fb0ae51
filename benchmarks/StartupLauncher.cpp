// Starts the programs as a user would (CreateProcess under the same Wine
// server), times them to ready against a minimal window program started the
// same way, and reads charlook's private bytes after a search.
//   bench_launcher <minimal.exe> { wordlook|charlook <label> <program.exe> }...
#include "ChildProcess.h"
#include "Report.h"
#include "Stopwatch.h"

#include <windows.h>
#include <commctrl.h>
#include <psapi.h>
#include <shellapi.h>

#include <optional>
#include <string>
#include <vector>

namespace {

// Rounds of each program that run before timing and are not counted.
constexpr int kWarmUps = 2;
constexpr int kRuns = 15;
// A start that has not reached ready within 30 seconds counts as failed. kCloseBoundMs is how long
// a closed program may take to exit before it is terminated.
constexpr double kReadyBoundMs = 30000;
constexpr DWORD kCloseBoundMs = 10000;
// The bound on each cross-process message. A window that does not answer within it counts as not
// answering, and the launcher does not hang.
constexpr UINT kAskBoundMs = 5000;
constexpr double kMegabyte = 1024.0 * 1024.0;
constexpr wchar_t kSearchCaption[] = L"\u641C\u7D22"; // charlook's search button

enum class Kind { Minimal, Wordlook, Charlook };

// One program from the command line; its kind selects the ready test in ReadyWindow.
struct Program {
    Kind kind;
    std::wstring label;
    std::wstring path;
};

// A question to another process's window; nullopt when it does not answer.
std::optional<LRESULT> Ask(HWND window, UINT msg, WPARAM wParam = 0, LPARAM lParam = 0)
{
    // A zero return, from a timeout or a failure, becomes nullopt; SMTO_BLOCK keeps this thread
    // from handling other messages while it waits.
    DWORD_PTR result = 0;
    if (!SendMessageTimeoutW(window, msg, wParam, lParam, SMTO_BLOCK, kAskBoundMs, &result))
        return std::nullopt;
    return static_cast<LRESULT>(result);
}

HWND FindDescendant(HWND window, const wchar_t* className, bool (*accept)(HWND))
{
    // Descendants are checked in EnumChildWindows order. The first one whose class matches
    // case-insensitively and that the test accepts is returned.
    for (HWND child : bench::DescendantsOf(window)) {
        if (lstrcmpiW(bench::ClassOf(child).c_str(), className) == 0 && accept(child))
            return child;
    }
    return nullptr;
}

bool IsFilledResultBox(HWND edit)
{
    // Only a multi-line edit counts as the result box, and other edits are skipped before any
    // message is sent to them.
    if (!(GetWindowLongW(edit, GWL_STYLE) & ES_MULTILINE))
        return false;
    const auto length = Ask(edit, WM_GETTEXTLENGTH);
    return length && *length > 0;
}

bool IsFilledGrid(HWND list)
{
    // A grid that does not answer counts as empty, as does one with 0 items.
    const auto items = Ask(list, LVM_GETITEMCOUNT);
    return items && *items > 0;
}

bool IsSearchBox(HWND edit)
{
    const LONG style = GetWindowLongW(edit, GWL_STYLE);
    // The search box is a visible edit that is neither multi-line nor read-only, which sets it
    // apart from the result box.
    return IsWindowVisible(edit) && !(style & (ES_MULTILINE | ES_READONLY));
}

bool IsSearchButton(HWND button)
{
    wchar_t text[32] = {};
    GetWindowTextW(button, text, 32);
    // The comparison with the caption is exact and case-sensitive. Text longer than 31 characters
    // is cut off and never matches.
    return lstrcmpW(text, kSearchCaption) == 0;
}

// Ready: the program's main window is visible in its final start-up state.
//   minimal:  its window is visible;
//   wordlook: the main window is the only visible window (the splash is
//             gone) and its result box holds the first search's text;
//   charlook: the window is visible and its grid lists the headwords.
HWND ReadyWindow(Kind kind, DWORD processId)
{
    // Each poll enumerates the top-level windows afresh, so a window that appears or goes between
    // polls is seen at the next one.
    const std::vector<HWND> windows = bench::VisibleWindowsOf(processId);
    switch (kind) {
    case Kind::Minimal:
        return windows.empty() ? nullptr : windows.front();
    case Kind::Wordlook:
        // More than one visible window means the splash is still up; none means the main window is
        // not shown yet.
        if (windows.size() != 1)
            return nullptr;
        return FindDescendant(windows.front(), WC_EDITW, IsFilledResultBox) ? windows.front() : nullptr;
    case Kind::Charlook:
        // Any visible window of the process may hold the grid; the first one whose list view has
        // at least one item is returned.
        for (HWND w : windows) {
            if (FindDescendant(w, WC_LISTVIEWW, IsFilledGrid))
                return w;
        }
        return nullptr;
    }
    return nullptr;
}

// Milliseconds from CreateProcess to ready; nullopt when it never got there.
std::optional<double> StartUntilReady(const Program& program, std::optional<bench::ChildProcess>& child,
                                      HWND& window)
{
    // The clock starts before CreateProcess, so process creation is part of every program's time
    // alike.
    const double start = bench::NowMs();
    // child is emplaced even when the start fails, so callers can dereference it afterwards; its
    // destructor ends a process still running.
    child.emplace(program.path);
    if (!child->Started())
        return std::nullopt;
    for (;;) {
        window = ReadyWindow(program.kind, child->Id());
        const double now = bench::NowMs();
        if (window)
            return now - start;
        // Polling stops early if the process exits before ready. Otherwise it gives up after
        // kReadyBoundMs, and the nullopt lets the caller report it.
        if (!child->Running() || now - start > kReadyBoundMs)
            return std::nullopt;
        // The resolution of the measured time is that of these polls plus Sleep's own granularity.
        Sleep(1);
    }
}

std::optional<double> TimeStart(const Program& program)
{
    std::optional<bench::ChildProcess> child;
    HWND window = nullptr;
    const std::optional<double> ms = StartUntilReady(program, child, window);
    // window is null when ready was not reached; then nothing is posted, and the process is waited
    // out up to the bound and terminated. A failed start returns at once.
    child->CloseWindowAndWait(window, kCloseBoundMs);
    return ms;
}

void BenchStartUp(const Program& minimal, const Program& program)
{
    for (int i = 0; i < kWarmUps; ++i) {
        TimeStart(minimal);
        TimeStart(program);
    }
    std::vector<double> p;
    std::vector<double> f;
    for (int i = 0; i < kRuns; ++i) {
        // Odd rounds start the minimal program first, so drift between the two starts falls on
        // both. For i = 1, a is the minimal time and b is the program's.
        const bool floorFirst = i % 2;
        const std::optional<double> a = TimeStart(floorFirst ? minimal : program);
        const std::optional<double> b = TimeStart(floorFirst ? program : minimal);
        // One failed start of either program abandons the whole comparison, and no partial row is
        // written.
        if (!a || !b) {
            bench::Note(L"start-up of " + program.label + L" did not reach ready");
            return;
        }
        p.push_back(floorFirst ? *b : *a);
        f.push_back(floorFirst ? *a : *b);
    }
    // Both figures are the best run of their list; 1.5 is the target ratio written to the report.
    bench::TimeRow(L"start-up to ready, " + program.label, L"minimal window program, same launch",
                   bench::Best(p), bench::Best(f), 1.5);
}

std::optional<PROCESS_MEMORY_COUNTERS_EX> MemoryOf(HANDLE process)
{
    PROCESS_MEMORY_COUNTERS_EX counters{};
    counters.cb = sizeof counters;
    // The EX structure goes in through the base pointer with its own size in cb, so PrivateUsage
    // is filled too.
    if (!GetProcessMemoryInfo(process, reinterpret_cast<PROCESS_MEMORY_COUNTERS*>(&counters), sizeof counters))
        return std::nullopt;
    return counters;
}

// Private bytes: PrivateUsage, or the pagefile commit where the platform
// leaves PrivateUsage at 0 (Wine does); on Windows the two are the same.
double PrivateMegabytes(const PROCESS_MEMORY_COUNTERS_EX& m)
{
    // For example, PrivateUsage 0 and PagefileUsage 20,971,520 bytes give 20.0 MB.
    return static_cast<double>(m.PrivateUsage ? m.PrivateUsage : m.PagefileUsage) / kMegabyte;
}

std::wstring Megabytes(SIZE_T bytes)
{
    wchar_t text[32];
    swprintf(text, 32, L"%.1f MB", static_cast<double>(bytes) / kMegabyte);
    return text;
}

std::wstring Describe(const PROCESS_MEMORY_COUNTERS_EX& m)
{
    return L"private " + Megabytes(m.PrivateUsage) + L", pagefile " + Megabytes(m.PagefileUsage) +
           L", working set " + Megabytes(m.WorkingSetSize) + L", peak working set " +
           Megabytes(m.PeakWorkingSetSize);
}

// Private bytes of the ready minimal program: what any window program costs here.
std::optional<PROCESS_MEMORY_COUNTERS_EX> MinimalMemory(const Program& minimal)
{
    std::optional<bench::ChildProcess> child;
    HWND window = nullptr;
    // The ready window is kept so the program can be closed after the memory is read at ready.
    if (!StartUntilReady(minimal, child, window))
        return std::nullopt;
    const auto m = MemoryOf(child->Process());
    child->CloseWindowAndWait(window, kCloseBoundMs);
    return m;
}

void BenchCharlookMemory(const Program& program, const PROCESS_MEMORY_COUNTERS_EX& reference)
{
    std::optional<bench::ChildProcess> child;
    HWND window = nullptr;
    if (!StartUntilReady(program, child, window)) {
        bench::Note(program.label + L" did not reach ready");
        return;
    }
    const auto atStart = MemoryOf(child->Process());
    // The controls are looked up under the ready window. Its grid already holds items, since that
    // is charlook's ready test.
    HWND box = FindDescendant(window, WC_EDITW, IsSearchBox);
    HWND button = FindDescendant(window, WC_BUTTONW, IsSearchButton);
    HWND grid = FindDescendant(window, WC_LISTVIEWW, IsFilledGrid);
    if (!box || !button || !grid) {
        bench::Note(program.label + L": search box, button or grid not found");
        child->CloseWindowAndWait(window, kCloseBoundMs);
        return;
    }
    // The system carries WM_SETTEXT's string across processes, so the literal reaches the other
    // program's edit.
    Ask(box, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(L"br"));
    // Sent, so the search has run when it returns.
    Ask(button, BM_CLICK);
    // A grid that does not answer is reported as 0 rows.
    const LRESULT rows = Ask(grid, LVM_GETITEMCOUNT).value_or(0);
    const auto afterSearch = MemoryOf(child->Process());
    // The program is closed before the readings are checked, so a failed reading still leaves no
    // process behind.
    child->CloseWindowAndWait(window, kCloseBoundMs);
    if (!atStart || !afterSearch) {
        bench::Note(L"GetProcessMemoryInfo failed for " + program.label);
        return;
    }
    // Compares private bytes after the search with the minimal program's at ready, against a limit
    // of 30 MB.
    bench::MemoryRow(L"memory of " + program.label + L" after \u201Cbr\u201D (" + std::to_wstring(rows) + L" rows listed)",
                     L"minimal window program", PrivateMegabytes(*afterSearch), PrivateMegabytes(reference), 30);
    bench::Note(program.label + L" at ready: " + Describe(*atStart));
    bench::Note(program.label + L" after \u201Cbr\u201D: " + Describe(*afterSearch));
}

// What one request to the window server costs here, for reading the figures:
// a window property is kept by the server, so each read is a round trip.
double ServerRoundTripMicroseconds()
{
    // HWND_MESSAGE makes it a message-only window. It is never shown and is not enumerated among
    // top-level windows, so it cannot disturb the ready tests.
    HWND probe = CreateWindowExW(0, L"STATIC", L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, nullptr, nullptr);
    if (!probe)
        return 0;
    SetPropW(probe, L"BenchProbe", probe);
    std::vector<double> samples;
    // Takes the best of 200 reads in microseconds; 0 comes back when the probe window cannot be
    // made.
    for (int i = 0; i < 200; ++i) {
        const double start = bench::NowMs();
        GetPropW(probe, L"BenchProbe");
        samples.push_back((bench::NowMs() - start) * 1000.0);
    }
    RemovePropW(probe, L"BenchProbe");
    DestroyWindow(probe);
    return bench::Best(samples);
}

std::optional<Kind> KindOf(const std::wstring& word)
{
    if (word == L"wordlook")
        return Kind::Wordlook;
    if (word == L"charlook")
        return Kind::Charlook;
    return std::nullopt;
}

} // namespace

int main()
{
    int argc = 0;
    LPWSTR* argv = CommandLineToArgvW(GetCommandLineW(), &argc);
    // After the minimal program's path the arguments come in threes. For argc 5 (name, minimal,
    // kind, label, path), (5 - 2) % 3 is 0 and one program is read.
    if (!argv || argc < 2 || (argc - 2) % 3 != 0) {
        bench::Note(L"usage: bench_launcher <minimal.exe> { wordlook|charlook <label> <program.exe> }...");
        return 2;
    }
    const Program minimal{Kind::Minimal, L"minimal window program", argv[1]};
    std::vector<Program> programs;
    for (int i = 2; i + 2 < argc; i += 3) {
        const std::optional<Kind> kind = KindOf(argv[i]);
        if (!kind) {
            bench::Note(std::wstring(L"unknown program kind: ") + argv[i]);
            return 2;
        }
        programs.push_back({*kind, argv[i + 1], argv[i + 2]});
    }
    // Each Program holds wstring copies of its arguments, so the array can be freed here.
    LocalFree(argv);

    wchar_t roundTrip[160];
    swprintf(roundTrip, 160, L"one round trip to the window server (a window property read) takes %.1f \u00B5s here",
             ServerRoundTripMicroseconds());
    bench::Note(roundTrip);
    bench::Note(L"start-up is timed from CreateProcess to ready: the main window visible in its start state "
                L"(wordlook: the splash gone and the result box holding the first search; charlook: the grid "
                L"listing the headwords; the minimal program: its window shown)");

    // All start-up timings run before any memory reading.
    for (const Program& program : programs)
        BenchStartUp(minimal, program);

    // The minimal program is measured once and is the reference for every charlook entry; wordlook
    // entries get no memory row.
    const auto reference = MinimalMemory(minimal);
    if (!reference) {
        bench::Note(L"the minimal window program did not reach ready");
        return 1;
    }
    bench::Note(L"minimal window program at ready: " + Describe(*reference));
    for (const Program& program : programs) {
        if (program.kind == Kind::Charlook)
            BenchCharlookMemory(program, *reference);
    }
    return 0;
}
