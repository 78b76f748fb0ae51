#pragma once
#include "wordlook/winsvc/MTimer.h"

#include <windows.h>

#include <any>
#include <cstdint>
#include <functional>
#include <memory>

namespace winsvc {

// A timer of an object's own, backed by a windowless system timer while it
// runs. The timer table holds a reference to a running timer, so stop it
// (Interval 0) before letting go of it.
class CTimer : public std::enable_shared_from_this<CTimer> {
public:
    static std::shared_ptr<CTimer> Create();
    ~CTimer();
    CTimer(const CTimer&) = delete;
    CTimer& operator=(const CTimer&) = delete;

    // Gets/sets a piece of additional data to store with the timer (a value or
    // an object reference alike); the service never reads it.
    const std::any& Item() const noexcept { return item_; }
    void Item(std::any value) { item_ = std::move(value); }

    // Gets/sets the interval at which the timer fires, in milliseconds. Set to
    // zero (or below) to stop the timer; the same value again keeps its phase.
    std::int32_t Interval() const noexcept { return interval_; }
    void Interval(std::int32_t iIntervalA);

    // Raises ThatTime now. The object lives until the handler returns, even if
    // the handler stops the timer and its owner lets go of it.
    void PulseTimer();

    // The backing system timer's identifier, 0 before the first start.
    UINT_PTR SystemTimerId() const noexcept { return systemTimerId_; }

    // Raised when the timer fires.
    std::function<void()> ThatTime;

private:
    CTimer() = default;

    friend bool MTimer::StartSystemTimer(CTimer&);
    friend bool MTimer::StopSystemTimer(CTimer&) noexcept;
    friend void CALLBACK MTimer::SystemTimerCallback(HWND, UINT, UINT_PTR, DWORD) noexcept;

    std::any item_;
    std::int32_t interval_ = 0;
    UINT_PTR systemTimerId_ = 0;
};

} // namespace winsvc
