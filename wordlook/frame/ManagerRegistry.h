#pragma once
#include <windows.h>

#include <memory>

namespace frame {
class cNCCalcSize;
}

// The process-wide list of attached frame managers and the thread keyboard
// hook that offers Alt+key presses to the active one. GUI thread only. The
// list holds plain addresses: a manager unregisters itself before it dies.
// The hook exists exactly while the list is not empty.
namespace mDeclares {

// Adds the manager once (installing the hook with the first one).
void RegisterManager(frame::cNCCalcSize& manager);

// Takes the manager out (removing the hook with the last one).
void UnregisterManager(frame::cNCCalcSize& manager) noexcept;

// 1-based position of the address in the list, 0 when absent.
long FindManager(const frame::cNCCalcSize* address) noexcept;

// The first registered manager whose window is active.
bool GetActiveManager(std::shared_ptr<frame::cNCCalcSize>& manager);

// Number of registered managers and the hook's handle (0 when none).
long ManagerCount() noexcept;
HHOOK FrameHook() noexcept;

// Whether a keystroke seen by the hook is an Alt+key for the modifier: Alt
// down, a real key going down, no Ctrl, and none of F1-F12, Esc or Del, which
// stay the system's.
bool IsAltKeyForModifier(int code, WPARAM vKey, LPARAM flags, bool hookInstalled, bool controlDown) noexcept;

LRESULT CALLBACK FrameKeyboardProc(int code, WPARAM wParam, LPARAM lParam);

} // namespace mDeclares
