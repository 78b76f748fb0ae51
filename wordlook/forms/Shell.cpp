/*
 * Sends ShellOpen through a replaceable handler that defaults to ShellExecuteW with the open verb;
 * the scoped handler swaps one in and restores the previous one on exit.
 */
#include "Shell.h"

#include <windows.h>
#include <shellapi.h>

#include <utility>

namespace forms {

namespace {

bool ShellExecuteOpen(const std::wstring& target)
{
    // The result is an integer code in HINSTANCE form, so it is read as INT_PTR.
    const auto result = reinterpret_cast<INT_PTR>(
        ShellExecuteW(nullptr, L"open", target.c_str(), nullptr, nullptr, SW_SHOWNORMAL));
    return result > 32; // values up to 32 are errors
}

ShellHandler& Handler()
{
    static ShellHandler handler = ShellExecuteOpen;
    return handler;
}

} // namespace

bool ShellOpen(const std::wstring& target)
{
    return Handler()(target);
}

ScopedShellHandler::ScopedShellHandler(ShellHandler handler) : previous_(std::exchange(Handler(), std::move(handler))) {}

ScopedShellHandler::~ScopedShellHandler()
{
    Handler() = std::move(previous_);
}

} // namespace forms
