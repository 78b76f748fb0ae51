#pragma once
#include "wordlook/winsvc/ISubclass.h"

#include <windows.h>

#include <cstdint>

namespace winsvc {

// Service error codes; raised OR 0x80040000 (object-defined errors).
enum ServiceErrorCode : std::int32_t {
    ErrCantSubclass = 13081,
    ErrAlreadyHandled = 13082,
    ErrInvalidWindow = 13083,
    ErrExternalWindow = 13084,
    ErrTooManyTimers = 13651,
    ErrCantCreateTimer = 13652,
};

// Several receivers per message of a window, in registration order, with the
// window's own procedure before, after or instead of them. The registrations
// live in the window's property list, so one dispatcher serves every window.
namespace MSubclass {

// Start subclassing for a particular message.
void AttachMessage(ISubclass& receiver, HWND hwnd, UINT iMsg);

// Stop subclassing for a particular message.
void DetachMessage(ISubclass& receiver, HWND hwnd, UINT iMsg);

// The message currently being worked on. Only valid in the MsgResponse and
// WindowProc items of a receiver.
UINT CurrentMessage() noexcept;

// Calls the window procedure which was installed before the subclass, of the
// window whose message is being worked on (hwnd is not used to find it).
LRESULT CallOldWindowProc(HWND hwnd, UINT iMsg, WPARAM wParam, LPARAM lParam);

LRESULT CALLBACK SubclassWindowProc(HWND hwnd, UINT iMsg, WPARAM wParam, LPARAM lParam);

bool IsOwnProcessWindow(HWND hwnd) noexcept;

// Throws forms::NumberedError with the number code | 0x80040000, the source
// "<exe>.WindowProc" and the code's description. Shared with the timer service.
[[noreturn]] void RaiseServiceError(std::int32_t code);

} // namespace MSubclass
} // namespace winsvc
