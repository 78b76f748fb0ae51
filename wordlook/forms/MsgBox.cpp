/*
 * Routes every MsgBox through one replaceable handler that defaults to a real MessageBoxW.
 * ScopedMsgBoxHandler swaps a handler in and restores the one it displaced, so nested scopes
 * unwind in reverse order.
 */
#include "MsgBox.h"

#include "Application.h"

#include <utility>

namespace forms {

namespace {

void ShowRealBox(const MsgBoxRequest& r)
{
    MessageBoxW(r.owner, r.prompt.c_str(), r.title.c_str(), r.style);
}

MsgBoxHandler& Handler()
{
    // As a function-local static, the default is built on first use, independent of static
    // initialisation order.
    static MsgBoxHandler handler = ShowRealBox;
    return handler;
}

UINT IconStyle(MsgBoxIcon icon)
{
    switch (icon) {
    case MsgBoxIcon::Stop:
        return MB_ICONHAND;
    case MsgBoxIcon::Exclamation:
        return MB_ICONEXCLAMATION;
    case MsgBoxIcon::Information:
        return MB_ICONASTERISK;
    case MsgBoxIcon::None:
        break;
    }
    return 0;
}

} // namespace

void MsgBox(const std::wstring& prompt, MsgBoxIcon icon)
{
    Handler()(MsgBoxRequest{GetActiveWindow(), prompt, AppTitle(), MB_OK | IconStyle(icon)});
}

ScopedMsgBoxHandler::ScopedMsgBoxHandler(MsgBoxHandler handler) : previous_(std::exchange(Handler(), std::move(handler))) {}

ScopedMsgBoxHandler::~ScopedMsgBoxHandler()
{
    Handler() = std::move(previous_);
}

} // namespace forms
