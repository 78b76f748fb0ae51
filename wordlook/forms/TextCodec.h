#pragma once
#include <string>
#include <string_view>

namespace forms {

// GBK is named explicitly at every file and resource boundary: the system's
// ANSI code page may be anything.
inline constexpr unsigned kGbkCodePage = 936;

// Invalid sequences become the code page's default character; never fails.
std::wstring Decode(unsigned codePage, std::string_view bytes);
std::string Encode(unsigned codePage, std::wstring_view text);

inline std::wstring FromGbk(std::string_view bytes) { return Decode(kGbkCodePage, bytes); }
inline std::string ToGbk(std::wstring_view text) { return Encode(kGbkCodePage, text); }

} // namespace forms
