/*
 * Keeps one watcher registered in a file-level pointer and polls from a 15 ms thread timer. Each
 * tick enumerates this thread's windows, notes every visible dialog-class window it has not seen
 * yet, and posts IDOK to it. The answered_ set keeps a box that is still closing from being noted
 * twice.
 */
#include "MessageBoxWatcher.h"

namespace charlooktest {

namespace {
MessageBoxWatcher* active = nullptr;
}

MessageBoxWatcher::MessageBoxWatcher() {
    active = this;
    // With a null window this is a thread timer, so Tick runs from any message loop on this
    // thread, including a box's modal loop.
    timer_ = SetTimer(nullptr, 0, 15, &MessageBoxWatcher::Tick);
}

MessageBoxWatcher::~MessageBoxWatcher() {
    KillTimer(nullptr, timer_);
    active = nullptr;
}

std::vector<std::wstring> MessageBoxWatcher::Texts() const {
    std::vector<std::wstring> texts;
    for (const auto& box : boxes_) texts.push_back(box.Text);
    return texts;
}

void CALLBACK MessageBoxWatcher::Tick(HWND, UINT, UINT_PTR, DWORD) {
    if (active) EnumThreadWindows(GetCurrentThreadId(), &MessageBoxWatcher::Answer, reinterpret_cast<LPARAM>(active));
}

BOOL CALLBACK MessageBoxWatcher::Answer(HWND wnd, LPARAM self) {
    auto* watcher = reinterpret_cast<MessageBoxWatcher*>(self);
    wchar_t cls[32] = {};
    GetClassNameW(wnd, cls, 32);
    // #32770 is the system dialog class that message boxes use.
    if (std::wstring(cls) != L"#32770" || !IsWindowVisible(wnd) || watcher->answered_.count(wnd)) return TRUE;
    wchar_t title[256] = {};
    wchar_t text[1024] = {};
    GetWindowTextW(wnd, title, 256);
    GetDlgItemTextW(wnd, 0xFFFF, text, 1024); // the box's message text
    watcher->boxes_.push_back({title, text});
    watcher->answered_.insert(wnd);
    PostMessageW(wnd, WM_COMMAND, IDOK, 0);
    return TRUE;
}

} // namespace charlooktest
