#include "wordlook/menubar/mDeclares.h"

#include "wordlook/menubar/cToolbarMenu.h"

namespace mDeclares {

namespace {

// One menu loop at a time per process, on the GUI thread.
HHOOK g_menuHook = nullptr;
menubar::cToolbarMenu* g_menuHookTarget = nullptr;

} // namespace

void InstallMenuHook(menubar::cToolbarMenu& tracker)
{
    RemoveMenuHook();
    g_menuHookTarget = &tracker;
    // Stored unchecked: without the hook the drop-downs still work, only the
    // switching between them is lost.
    g_menuHook = SetWindowsHookExW(WH_MSGFILTER, MenuFilterProc, nullptr, GetCurrentThreadId());
}

void RemoveMenuHook() noexcept
{
    if (g_menuHook) {
        UnhookWindowsHookEx(g_menuHook);
        g_menuHook = nullptr;
    }
}

void ForgetMenuHookTarget(const menubar::cToolbarMenu& tracker) noexcept
{
    if (g_menuHookTarget == &tracker) {
        RemoveMenuHook();
        g_menuHookTarget = nullptr;
    }
}

LRESULT CALLBACK MenuFilterProc(int code, WPARAM wParam, LPARAM lParam)
{
    if (code == MSGF_MENU && g_menuHookTarget && lParam) {
        try {
            const MSG copy = *reinterpret_cast<const MSG*>(lParam);
            if (const auto target = ObjectFromPtr(g_menuHookTarget); target && target->FilterMessage(copy))
                return 1;
        } catch (...) {
            OutputDebugStringW(L"MenuFilterProc: the menu tracker failed\n");
        }
    }
    return CallNextHookEx(g_menuHook, code, wParam, lParam);
}

HHOOK MenuHookHandle() noexcept
{
    return g_menuHook;
}

menubar::cToolbarMenu* MenuHookTarget() noexcept
{
    return g_menuHookTarget;
}

} // namespace mDeclares
