/*
 * Forwards every subclassing call unchanged to MSubclass, so registrations, errors and the
 * current-message state are the ones that namespace keeps.
 */
#include "wordlook/winsvc/GSubclass.h"

#include "wordlook/winsvc/MSubclass.h"

namespace winsvc {

void GSubclass::AttachMessage(ISubclass& receiver, HWND hwnd, UINT iMsg)
{
    MSubclass::AttachMessage(receiver, hwnd, iMsg);
}

void GSubclass::DetachMessage(ISubclass& receiver, HWND hwnd, UINT iMsg)
{
    MSubclass::DetachMessage(receiver, hwnd, iMsg);
}

UINT GSubclass::CurrentMessage() noexcept
{
    return MSubclass::CurrentMessage();
}

// The procedure called comes from the dispatch in progress, not from hwnd.
LRESULT GSubclass::CallOldWindowProc(HWND hwnd, UINT iMsg, WPARAM wParam, LPARAM lParam)
{
    return MSubclass::CallOldWindowProc(hwnd, iMsg, wParam, lParam);
}

} // namespace winsvc
