/*
 * Drives a timer control from the owner window's WM_TIMER. Each change to the interval or enabled
 * state goes through Apply, which starts or stops the system timer and records in running_ whether
 * it now runs.
 */
#include "Timer.h"

#include "Events.h"

namespace forms {

Timer::Timer(HWND owner, UINT_PTR id, const TimerSettings& settings)
    : owner_(owner), id_(id), name_(settings.name), interval_(settings.interval), enabled_(settings.enabled)
{
    Apply();
}

Timer::~Timer()
{
    if (running_ && IsWindow(owner_))
        KillTimer(owner_, id_);
}

void Timer::SetInterval(unsigned ms)
{
    interval_ = ms;
    Apply();
}

void Timer::SetEnabled(bool enabled)
{
    enabled_ = enabled;
    Apply();
}

void Timer::Fire() noexcept
{
    // A WM_TIMER already queued when the timer was stopped is dropped here, because running_ is
    // false by then.
    if (running_)
        Raise(onTimer);
}

// Setting the timer again restarts its count, as changing the interval should.
void Timer::Apply()
{
    if (enabled_ && interval_ > 0)
        running_ = SetTimer(owner_, id_, interval_, nullptr) != 0;
    else {
        if (running_)
            KillTimer(owner_, id_);
        running_ = false;
    }
}

} // namespace forms
