#pragma once
#include <windows.h>

#include <functional>
#include <string>

namespace forms {

struct TimerSettings {
    std::wstring name;
    unsigned interval = 0; // ms; 0 stops the timer
    bool enabled = true;
};

// The timer control: ticks through the owner form's WM_TIMER while it is
// enabled and its interval is above 0.
class Timer {
public:
    Timer(HWND owner, UINT_PTR id, const TimerSettings& settings);
    ~Timer();
    Timer(const Timer&) = delete;
    Timer& operator=(const Timer&) = delete;

    const std::wstring& Name() const noexcept { return name_; }
    UINT_PTR Id() const noexcept { return id_; }
    unsigned Interval() const noexcept { return interval_; }
    void SetInterval(unsigned ms);
    bool Enabled() const noexcept { return enabled_; }
    void SetEnabled(bool enabled);
    // Whether the system timer is running now.
    bool Running() const noexcept { return running_; }

    std::function<void()> onTimer;

    // The form calls this on WM_TIMER.
    void Fire() noexcept;

private:
    void Apply();

    HWND owner_;
    UINT_PTR id_;
    std::wstring name_;
    unsigned interval_;
    bool enabled_;
    bool running_ = false;
};

} // namespace forms
