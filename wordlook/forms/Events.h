#pragma once
#include <functional>
#include <utility>

namespace forms {

// Shown when an event handler lets an error escape: "[number] description"
// with the stop icon. Never throws.
void ReportUnhandledError() noexcept;

// Runs an event callback, if one is set, so that nothing it throws crosses a
// window procedure.
template <class... Params, class... Args>
void Raise(const std::function<void(Params...)>& handler, Args&&... args) noexcept
{
    if (!handler)
        return;
    try {
        handler(std::forward<Args>(args)...);
    } catch (...) {
        ReportUnhandledError();
    }
}

} // namespace forms
