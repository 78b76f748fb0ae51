#pragma once
#include <cstddef>
#include <string_view>

namespace app {

// Entry floor(r * count) for 0 <= r < 1, kept inside the table even if
// rounding reaches count. count must be at least 1.
std::size_t PickAd(double r, std::size_t count) noexcept;

// Only http and https addresses with a host go to the browser: an
// announcement link comes from a web page and must not start local programs.
bool IsWebAddress(std::wstring_view link) noexcept;

} // namespace app
