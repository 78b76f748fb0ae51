/*
 * Pumps the thread's messages: DoEvents drains the queue without waiting, while RunMessageLoop
 * blocks in GetMessage until the last form goes or WM_QUIT arrives.
 */
#include "MessageLoop.h"

#include "Form.h"

#include <windows.h>

namespace forms {

void DoEvents()
{
    MSG msg;
    while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
        if (msg.message == WM_QUIT) {
            // Reposting keeps the quit for the outer loop, so DoEvents never swallows it.
            PostQuitMessage(static_cast<int>(msg.wParam));
            return;
        }
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
    }
}

int RunMessageLoop()
{
    MSG msg{};
    while (Form::LiveForms() > 0) {
        const BOOL got = GetMessageW(&msg, nullptr, 0, 0);
        if (got == 0)
            return static_cast<int>(msg.wParam);
        if (got < 0)
            return 1;
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
    }
    // The last form has gone: a normal end, whatever message closed it.
    return 0;
}

} // namespace forms
