/*
 * Starts a program in its own directory and owns its process handle, ending the process if it
 * still runs when the owner goes. CloseWindowAndWait posts WM_CLOSE, waits up to a bound and then
 * terminates, so afterwards the destructor finds the process ended and only closes the handle.
 * Helpers list the visible top-level windows of a process, every descendant of a window and a
 * window's class name.
 */
#include "ChildProcess.h"

namespace bench {

ChildProcess::ChildProcess(const std::wstring& path)
{
    // For a path such as C:\b\p.exe the directory is C:\b; a path with only a leading separator
    // gives an empty string, and the child then starts in this process's directory.
    const std::wstring directory = path.substr(0, path.find_last_of(L"\\/"));
    // The command line must be writable, since CreateProcessW may change it; the quotes keep a
    // path with spaces as one argument.
    std::wstring commandLine = L"\"" + path + L"\"";
    STARTUPINFOW si{sizeof si};
    PROCESS_INFORMATION pi{};
    if (!CreateProcessW(path.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr,
                        directory.empty() ? nullptr : directory.c_str(), &si, &pi))
        return;
    // Only the process handle is kept; on failure both members stay zero, so Started reports false
    // and the destructor does nothing.
    CloseHandle(pi.hThread);
    process_ = pi.hProcess;
    id_ = pi.dwProcessId;
}

ChildProcess::~ChildProcess()
{
    if (!process_)
        return;
    if (Running()) {
        TerminateProcess(process_, 1);
        WaitForSingleObject(process_, 5000);
    }
    CloseHandle(process_);
}

bool ChildProcess::Running() const noexcept
{
    return process_ && WaitForSingleObject(process_, 0) == WAIT_TIMEOUT;
}

void ChildProcess::CloseWindowAndWait(HWND window, DWORD boundMs)
{
    if (!process_)
        return;
    if (window)
        PostMessageW(window, WM_CLOSE, 0, 0);
    if (WaitForSingleObject(process_, boundMs) == WAIT_TIMEOUT) {
        TerminateProcess(process_, 1);
        WaitForSingleObject(process_, 5000);
    }
}

namespace {

struct WindowSearch {
    DWORD processId;
    std::vector<HWND> found;
};

BOOL CALLBACK CollectVisibleOfProcess(HWND hwnd, LPARAM lParam)
{
    auto& search = *reinterpret_cast<WindowSearch*>(lParam);
    DWORD owner = 0;
    GetWindowThreadProcessId(hwnd, &owner);
    if (owner == search.processId && IsWindowVisible(hwnd))
        search.found.push_back(hwnd);
    return TRUE;
}

BOOL CALLBACK CollectAll(HWND hwnd, LPARAM lParam)
{
    reinterpret_cast<std::vector<HWND>*>(lParam)->push_back(hwnd);
    return TRUE;
}

} // namespace

std::vector<HWND> VisibleWindowsOf(DWORD processId)
{
    WindowSearch search{processId, {}};
    EnumWindows(CollectVisibleOfProcess, reinterpret_cast<LPARAM>(&search));
    return search.found;
}

std::vector<HWND> DescendantsOf(HWND window)
{
    std::vector<HWND> all;
    EnumChildWindows(window, CollectAll, reinterpret_cast<LPARAM>(&all));
    return all;
}

std::wstring ClassOf(HWND window)
{
    wchar_t name[128] = {};
    GetClassNameW(window, name, 128);
    return name;
}

} // namespace bench
