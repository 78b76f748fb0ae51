/*
 * Builds the program's web addresses from host and page settings, each ending in a fixed tag
 * query, and appends a percent-encoded version text before handing the result to the shell.
 * EncodeQueryValue converts to UTF-8 first, so every byte of a non-ASCII character is escaped.
 */
#include "charlook/links/WebLinks.h"

#include "charlook/links/LinkSettings.h"
#include "charlook/links/ShellOpen.h"

namespace links {

namespace {

constexpr const wchar_t* kTagQuery = L"?qq=Sibtag";

std::wstring Address(const wchar_t* host, const std::wstring& path) {
    return std::wstring(L"http://") + host + path + kTagQuery;
}

bool Unreserved(unsigned char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '.' ||
           c == '_' || c == '~';
}

} // namespace

std::wstring SupportRootAddress() { return Address(settings::kSupportHost, L"/"); }
std::wstring LookupRootAddress() { return Address(settings::kLookupHost, L"/"); }
std::wstring OnlineEditionAddress() {
    return Address(settings::kLookupHost, std::wstring(L"/Data/") + settings::kOnlinePage);
}
std::wstring JokesRootAddress() { return Address(settings::kJokesHost, L"/"); }
std::wstring NavigationRootAddress() { return Address(settings::kNavigationHost, L"/"); }

std::wstring EncodeQueryValue(std::wstring_view text) {
    std::string utf8;
    if (!text.empty()) {
        // The first call measures the bytes needed and the second writes them.
        const int n = WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), nullptr, 0,
                                          nullptr, nullptr);
        utf8.resize(static_cast<size_t>(n));
        WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), utf8.data(), n, nullptr,
                            nullptr);
    }
    static constexpr wchar_t kHex[] = L"0123456789ABCDEF";
    std::wstring out;
    for (const char ch : utf8) {
        const auto c = static_cast<unsigned char>(ch);
        if (Unreserved(c)) {
            out += static_cast<wchar_t>(c);
        } else {
            out += L'%';
            // High nibble first, then low: byte 0xE4 becomes %E4, and a space (0x20) becomes %20.
            out += kHex[c >> 4];
            out += kHex[c & 0xF];
        }
    }
    return out;
}

std::wstring LinkAddress(const std::wstring& fixedAddress, std::wstring_view version) {
    return fixedAddress + EncodeQueryValue(version);
}

void OpenLink(HWND owner, const std::wstring& fixedAddress, std::wstring_view version) {
    ShellOpen(owner, LinkAddress(fixedAddress, version));
}

} // namespace links
