#pragma once
#include <windows.h>

#include <cstdint>

namespace winsvc {

class CTimer;

// The process-wide table of running timers: 100 slots, each holding a counted
// reference to a running CTimer, and one system callback that finds the timer
// whose windowless system timer fired. GUI thread only.
namespace MTimer {

inline constexpr int kSlotCount = 100;

// Starts T's system timer at T's interval and puts T into the first free slot.
// False (and T stopped) when the system gives no timer; raises 13651, with the
// new system timer destroyed again, when every slot is taken.
bool StartSystemTimer(CTimer& timer);

// Destroys T's system timer and empties its slot; false when T holds none.
bool StopSystemTimer(CTimer& timer) noexcept;

// The system's callback for every timer of the table.
void CALLBACK SystemTimerCallback(HWND hwnd, UINT uMsg, UINT_PTR idEvent, DWORD dwTime) noexcept;

// Highest slot position ever filled (1-based); it only grows.
std::int16_t HighWaterMark() noexcept;

// The 1-based slot holding the timer, 0 when it holds none.
int SlotOf(const CTimer& timer) noexcept;

// Where system timers come from. Replaceable so a refusal can be exercised.
struct SystemTimerApi {
    UINT_PTR (*create)(UINT elapseMs, TIMERPROC callback);
    void (*destroy)(UINT_PTR id);
};
SystemTimerApi SetSystemTimerApi(const SystemTimerApi& api) noexcept; // returns the previous one

} // namespace MTimer
} // namespace winsvc
