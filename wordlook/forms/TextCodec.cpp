#include "TextCodec.h"

#include <windows.h>

#include <limits>

namespace forms {

namespace {
// The conversion calls take int lengths; nothing this program reads comes
// near the bound, and longer input is refused rather than cut mid-character.
constexpr size_t kMaxPiece = static_cast<size_t>(std::numeric_limits<int>::max() / 4);
}

std::wstring Decode(unsigned codePage, std::string_view bytes)
{
    std::wstring out;
    if (bytes.empty() || bytes.size() > kMaxPiece)
        return out;
    const int n = MultiByteToWideChar(codePage, 0, bytes.data(), static_cast<int>(bytes.size()), nullptr, 0);
    if (n <= 0)
        return out;
    out.resize(static_cast<size_t>(n));
    MultiByteToWideChar(codePage, 0, bytes.data(), static_cast<int>(bytes.size()), out.data(), n);
    return out;
}

std::string Encode(unsigned codePage, std::wstring_view text)
{
    std::string out;
    if (text.empty() || text.size() > kMaxPiece)
        return out;
    const int n = WideCharToMultiByte(codePage, 0, text.data(), static_cast<int>(text.size()), nullptr, 0, nullptr, nullptr);
    if (n <= 0)
        return out;
    out.resize(static_cast<size_t>(n));
    WideCharToMultiByte(codePage, 0, text.data(), static_cast<int>(text.size()), out.data(), n, nullptr, nullptr);
    return out;
}

} // namespace forms
