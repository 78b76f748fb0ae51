#include "charlook/links/ShellOpen.h"

#include <shellapi.h>

namespace links {

namespace {

void ShellExecuteOpen(HWND owner, const std::wstring& address) {
    // No verb: the default action for the address, normally the browser.
    // The outcome is ignored; a link that cannot open stays quiet.
    ShellExecuteW(owner, nullptr, address.c_str(), nullptr, nullptr, SW_SHOWNORMAL);
}

ShellOpenFunction current = &ShellExecuteOpen;

} // namespace

void ShellOpen(HWND owner, const std::wstring& address) { current(owner, address); }

ShellOpenFunction SetShellOpen(ShellOpenFunction function) noexcept {
    const ShellOpenFunction old = current;
    current = function ? function : &ShellExecuteOpen;
    return old;
}

} // namespace links
