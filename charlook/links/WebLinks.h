#pragma once
#include <windows.h>

#include <string>
#include <string_view>

namespace links {

// The fixed part of each address, up to and including the product tag.
std::wstring SupportRootAddress();
std::wstring LookupRootAddress();
std::wstring OnlineEditionAddress();
std::wstring JokesRootAddress();
std::wstring NavigationRootAddress();

// Percent-encodes text for a query value: UTF-8, every byte but the
// unreserved characters (letters, digits, "-", ".", "_", "~") as %XX.
std::wstring EncodeQueryValue(std::wstring_view text);

// The fixed address followed directly by the encoded version text.
std::wstring LinkAddress(const std::wstring& fixedAddress, std::wstring_view version);

// Builds the address and hands it to the shell.
void OpenLink(HWND owner, const std::wstring& fixedAddress, std::wstring_view version);

} // namespace links
