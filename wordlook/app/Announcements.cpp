/*
 * PickAd turns a random fraction into a table index, and IsWebAddress passes only http or https
 * links with a host and no blank or control character.
 */
#include "Announcements.h"

#include <cwctype>

namespace app {

namespace {

bool StartsWithNoCase(std::wstring_view text, std::wstring_view prefix) noexcept
{
    if (text.size() < prefix.size())
        return false;
    for (size_t i = 0; i < prefix.size(); ++i) {
        // Only the text is lowered, so the prefix must already be lowercase.
        if (std::towlower(text[i]) != prefix[i])
            return false;
    }
    return true;
}

} // namespace

std::size_t PickAd(double r, std::size_t count) noexcept
{
    // r = 0.5 and count = 4 give 2; if r * count rounds up to 4, the index becomes 3.
    const auto i = static_cast<std::size_t>(r * static_cast<double>(count));
    return i < count ? i : count - 1;
}

bool IsWebAddress(std::wstring_view link) noexcept
{
    std::wstring_view rest;
    if (StartsWithNoCase(link, L"http://"))
        rest = link.substr(7);
    else if (StartsWithNoCase(link, L"https://"))
        rest = link.substr(8);
    else
        return false;
    // A blank or control character could carry a second argument to the shell.
    for (wchar_t c : link) {
        if (c <= L' ' || c == 0x7F)
            return false;
    }
    const size_t hostEnd = rest.find_first_of(L"/?#");
    return hostEnd != 0 && !rest.empty();
}

} // namespace app
