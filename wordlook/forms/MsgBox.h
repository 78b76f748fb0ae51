#pragma once
#include <windows.h>

#include <functional>
#include <string>

namespace forms {

enum class MsgBoxIcon { None, Stop, Exclamation, Information };

// What a message box shows: the prompt, the caption (the application title)
// and the style flags (MB_OK plus the icon).
struct MsgBoxRequest {
    HWND owner = nullptr;
    std::wstring prompt;
    std::wstring title;
    UINT style = MB_OK;
};
using MsgBoxHandler = std::function<void(const MsgBoxRequest&)>;

// A modal box with one OK button, captioned with the application title, owned
// by the active window.
void MsgBox(const std::wstring& prompt, MsgBoxIcon icon);

// Puts another handler in place of the real box for the scope, so tests never
// block on a modal loop.
class ScopedMsgBoxHandler {
public:
    explicit ScopedMsgBoxHandler(MsgBoxHandler handler);
    ~ScopedMsgBoxHandler();
    ScopedMsgBoxHandler(const ScopedMsgBoxHandler&) = delete;
    ScopedMsgBoxHandler& operator=(const ScopedMsgBoxHandler&) = delete;

private:
    MsgBoxHandler previous_;
};

} // namespace forms
