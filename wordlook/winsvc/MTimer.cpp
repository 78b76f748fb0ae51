/*
 * Keeps running CTimer objects in a 100-slot table built on first use, each found again by its
 * windowless system timer id. StartSystemTimer asks the replaceable g_api for a timer and parks a
 * counted reference in the first free slot; SystemTimerCallback matches the fired id and pulses
 * that timer; StopSystemTimer destroys the system timer and empties the slot.
 */
#include "wordlook/winsvc/MTimer.h"

#include "wordlook/forms/Application.h"
#include "wordlook/winsvc/CTimer.h"
#include "wordlook/winsvc/MSubclass.h"

#include <array>
#include <memory>
#include <string>

namespace winsvc::MTimer {
namespace {

UINT_PTR CreateSystemTimer(UINT elapseMs, TIMERPROC callback)
{
    return SetTimer(nullptr, 0, elapseMs, callback);
}

void DestroySystemTimer(UINT_PTR id)
{
    KillTimer(nullptr, id);
}

// Defaults to SetTimer and KillTimer; SetSystemTimerApi swaps both pointers together.
SystemTimerApi g_api{&CreateSystemTimer, &DestroySystemTimer};

struct TimerTable {
    std::array<std::shared_ptr<CTimer>, kSlotCount> slots; // position N is slots[N - 1]
    // Stop, the callback and SlotOf scan only positions up to here; stopping never lowers it, only
    // the destructor resets it to 0.
    std::int16_t highWater = 0;

    ~TimerTable()
    {
        // At process exit: the timers' own termination looks the table up
        // again, so it must find it empty before any of them dies.
        std::array<std::shared_ptr<CTimer>, kSlotCount> leaving;
        for (int i = 0; i < kSlotCount; ++i) {
            if (slots[i])
                g_api.destroy(slots[i]->SystemTimerId());
            leaving[i] = std::move(slots[i]);
        }
        highWater = 0;
    }
};

TimerTable& Table() noexcept
{
    static TimerTable table;
    return table;
}

void ReportTickFailure() noexcept
{
    try {
        const std::wstring text = forms::ExeName() + L".WindowProc: a timer event failed\n";
        OutputDebugStringW(text.c_str());
    } catch (...) {
        OutputDebugStringW(L"WindowProc: a timer event failed\n");
    }
}

} // namespace

bool StartSystemTimer(CTimer& timer)
{
    timer.systemTimerId_ = g_api.create(static_cast<UINT>(timer.interval_), &SystemTimerCallback);
    // A zero id is the refusal case: the timer gets interval 0 and no slot.
    if (timer.systemTimerId_ == 0) {
        timer.Interval(0);
        return false;
    }

    TimerTable& table = Table();
    for (int position = 1; position <= kSlotCount; ++position) {
        std::shared_ptr<CTimer>& slot = table.slots[position - 1];
        if (!slot) {
            // The counted reference keeps a running timer alive even with no other owner.
            slot = timer.shared_from_this();
            // For example, filling position 3 with highWater 2 raises it to 3; refilling position
            // 1 leaves it at 3.
            if (position > table.highWater)
                table.highWater = static_cast<std::int16_t>(position);
            return true;
        }
    }
    // Nothing would ever tick for it: give the system timer back before saying so.
    g_api.destroy(timer.systemTimerId_);
    timer.systemTimerId_ = 0;
    MSubclass::RaiseServiceError(ErrTooManyTimers);
}

bool StopSystemTimer(CTimer& timer) noexcept
{
    TimerTable& table = Table();
    for (int position = 1; position <= table.highWater; ++position) {
        std::shared_ptr<CTimer>& slot = table.slots[position - 1];
        if (slot.get() == &timer) {
            g_api.destroy(timer.systemTimerId_);
            // Released when this returns, after the slot is already empty.
            const std::shared_ptr<CTimer> released = std::move(slot);
            return true;
        }
    }
    return false;
}

void CALLBACK SystemTimerCallback(HWND, UINT, UINT_PTR idEvent, DWORD) noexcept
{
    try {
        TimerTable& table = Table();
        for (int position = 1; position <= table.highWater; ++position) {
            const std::shared_ptr<CTimer>& slot = table.slots[position - 1];
            if (slot && slot->systemTimerId_ == idEvent) {
                // Copied so the timer survives PulseTimer even if that stops it and empties the
                // slot.
                const std::shared_ptr<CTimer> timer = slot;
                timer->PulseTimer();
                return;
            }
        }
    } catch (...) {
        // Failures only reach the debugger; no exception leaves the system callback.
        ReportTickFailure();
    }
}

std::int16_t HighWaterMark() noexcept
{
    return Table().highWater;
}

int SlotOf(const CTimer& timer) noexcept
{
    const TimerTable& table = Table();
    for (int position = 1; position <= table.highWater; ++position)
        if (table.slots[position - 1].get() == &timer)
            return position;
    return 0;
}

SystemTimerApi SetSystemTimerApi(const SystemTimerApi& api) noexcept
{
    const SystemTimerApi previous = g_api;
    g_api = api;
    return previous;
}

} // namespace winsvc::MTimer
