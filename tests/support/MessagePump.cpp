/*
 * Drains this thread's message queue, and between drains polls a condition until it holds or a
 * time bound passes.
 */
#include "MessagePump.h"

#include <windows.h>

namespace testsupport {

void PumpPending()
{
    MSG msg;
    while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
    }
}

bool PumpUntil(const std::function<bool()>& condition, unsigned boundMs)
{
    const ULONGLONG deadline = GetTickCount64() + boundMs;
    while (!condition()) {
        const ULONGLONG now = GetTickCount64();
        if (now >= deadline)
            return false;
        // Each wait lasts at most 20 ms, so the condition is rechecked even when no message
        // arrives; the last wait is cut to the time left.
        MsgWaitForMultipleObjects(0, nullptr, FALSE, static_cast<DWORD>(deadline - now > 20 ? 20 : deadline - now), QS_ALLINPUT);
        PumpPending();
    }
    return true;
}

} // namespace testsupport
