/*
 * Keeps the process-wide list of attached cNCCalcSize managers and the thread keyboard hook that
 * forwards Alt+key presses. RegisterManager installs the hook on the first call and
 * UnregisterManager removes it when the list empties. The hook procedure filters each keystroke
 * with IsAltKeyForModifier, then finds the first manager whose window is active and offers it the
 * key, swallowing the key on a nonzero answer.
 */
#include "wordlook/frame/ManagerRegistry.h"

#include "wordlook/frame/cNCCalcSize.h"
#include "wordlook/menubar/mDeclares.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace mDeclares {
namespace {

// Owner of a hook handle; unhooks when it lets go.
class UniqueHook {
public:
    UniqueHook() noexcept = default;
    UniqueHook(const UniqueHook&) = delete;
    UniqueHook& operator=(const UniqueHook&) = delete;
    ~UniqueHook() { reset(); }

    HHOOK get() const noexcept { return h_; }
    explicit operator bool() const noexcept { return h_ != nullptr; }
    void reset(HHOOK h = nullptr) noexcept
    {
        if (h_)
            UnhookWindowsHookEx(h_);
        h_ = h;
    }

private:
    HHOOK h_ = nullptr;
};

// Kept in registration order, and GetActiveManager takes the first active entry, so the earlier
// registration wins when two windows report active.
std::vector<frame::cNCCalcSize*> g_managers;
UniqueHook g_hook;

} // namespace

void RegisterManager(frame::cNCCalcSize& manager)
{
    // Thread hook: no module handle, this thread only.
    if (!g_hook)
        g_hook.reset(SetWindowsHookExW(WH_KEYBOARD, &FrameKeyboardProc, nullptr, GetCurrentThreadId()));
    // FindManager gives 0 only when the address is absent, so registering the same manager twice
    // adds nothing. The hook install above is retried on any call while no hook is held.
    if (FindManager(&manager) == 0)
        g_managers.push_back(&manager);
}

void UnregisterManager(frame::cNCCalcSize& manager) noexcept
{
    const auto found = std::find(g_managers.begin(), g_managers.end(), &manager);
    if (found != g_managers.end())
        g_managers.erase(found);
    // Once the list is empty, its storage is released and the hook goes with it.
    if (g_managers.empty()) {
        g_managers.shrink_to_fit();
        g_hook.reset();
    }
}

long FindManager(const frame::cNCCalcSize* address) noexcept
{
    for (std::size_t n = 0; n < g_managers.size(); ++n)
        if (g_managers[n] == address)
            return static_cast<long>(n + 1);
    return 0;
}

bool GetActiveManager(std::shared_ptr<frame::cNCCalcSize>& manager)
{
    for (frame::cNCCalcSize* address : g_managers) {
        if (!address)
            continue;
        auto candidate = ObjectFromPtr(address);
        if (candidate->WindowActive()) {
            manager = std::move(candidate);
            return true;
        }
    }
    return false;
}

long ManagerCount() noexcept
{
    return static_cast<long>(g_managers.size());
}

HHOOK FrameHook() noexcept
{
    return g_hook.get();
}

bool IsAltKeyForModifier(int code, WPARAM vKey, LPARAM flags, bool hookInstalled, bool controlDown) noexcept
{
    const auto bits = static_cast<DWORD>(flags);
    // Bit 29 of the keystroke flags is the context code, set while Alt is held. Bit 31 is the
    // transition state, set when the key is being released.
    const bool altDown = (bits & (1u << 29)) != 0;
    const bool goingUp = (bits & (1u << 31)) != 0;
    const bool functionKey = vKey >= VK_F1 && vKey <= VK_F12;
    return code == HC_ACTION && hookInstalled && altDown && vKey > 0 && vKey != VK_MENU && !goingUp &&
           !controlDown && !functionKey && vKey != VK_ESCAPE && vKey != VK_DELETE;
}

LRESULT CALLBACK FrameKeyboardProc(int code, WPARAM wParam, LPARAM lParam)
{
    try {
        if (IsAltKeyForModifier(code, wParam, lParam, static_cast<bool>(g_hook), GetAsyncKeyState(VK_CONTROL) != 0)) {
            std::shared_ptr<frame::cNCCalcSize> manager;
            // Returning 1 from a keyboard hook discards the keystroke, so the window never
            // receives it.
            if (GetActiveManager(manager) && manager->ForwardAltKey(static_cast<long>(wParam)) != 0)
                return 1;
        }
    } catch (...) {
        // A failing modifier must not take the hook chain down; the key goes on.
        OutputDebugStringW(L"FrameKeyboardProc: the Alt+key handler failed\n");
    }
    // Every other keystroke, including one whose handler threw, continues down the hook chain.
    return CallNextHookEx(g_hook.get(), code, wParam, lParam);
}

} // namespace mDeclares
