#pragma once
#include <windows.h>

#include <string>
#include <vector>

namespace bench {

// A program started by this one: owns its process handle and makes sure it
// is gone when the owner goes.
class ChildProcess {
public:
    // Starts path in its own directory, as a double click would.
    explicit ChildProcess(const std::wstring& path);
    ~ChildProcess();
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    bool Started() const noexcept { return process_ != nullptr; }
    HANDLE Process() const noexcept { return process_; }
    DWORD Id() const noexcept { return id_; }
    bool Running() const noexcept;

    // Asks the window to close and waits for the program to end; ends it
    // outright when it does not within the bound.
    void CloseWindowAndWait(HWND window, DWORD boundMs);

private:
    HANDLE process_ = nullptr;
    DWORD id_ = 0;
};

// Visible top-level windows of the process.
std::vector<HWND> VisibleWindowsOf(DWORD processId);

// Every descendant of the window.
std::vector<HWND> DescendantsOf(HWND window);

std::wstring ClassOf(HWND window);

} // namespace bench
