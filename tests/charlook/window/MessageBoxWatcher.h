#pragma once
#include <windows.h>

#include <set>
#include <string>
#include <vector>

namespace charlooktest {

// Answers every message box that this thread shows while the watcher lives,
// after noting its caption and text. A thread timer does it from inside the
// box's own modal loop, so the handler under test simply returns.
class MessageBoxWatcher {
public:
    struct Box {
        std::wstring Title;
        std::wstring Text;
    };

    MessageBoxWatcher();
    ~MessageBoxWatcher();
    MessageBoxWatcher(const MessageBoxWatcher&) = delete;
    MessageBoxWatcher& operator=(const MessageBoxWatcher&) = delete;

    const std::vector<Box>& Boxes() const noexcept { return boxes_; }
    std::vector<std::wstring> Texts() const;
    void Clear() { boxes_.clear(); }

private:
    static void CALLBACK Tick(HWND, UINT, UINT_PTR, DWORD);
    static BOOL CALLBACK Answer(HWND wnd, LPARAM self);

    UINT_PTR timer_ = 0;
    std::vector<Box> boxes_;
    std::set<HWND> answered_;
};

} // namespace charlooktest
