#pragma once
#include "wordlook/winsvc/ISubclass.h"

#include <windows.h>

namespace winsvc {

// The subclassing operations as members callable without an object. Holds no
// state; errors reach the caller unchanged.
class GSubclass {
public:
    GSubclass() = delete;

    static void AttachMessage(ISubclass& receiver, HWND hwnd, UINT iMsg);
    static void DetachMessage(ISubclass& receiver, HWND hwnd, UINT iMsg);
    static UINT CurrentMessage() noexcept;
    static LRESULT CallOldWindowProc(HWND hwnd, UINT iMsg, WPARAM wParam, LPARAM lParam);
};

} // namespace winsvc
