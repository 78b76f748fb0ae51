#include "wordlook/feed/AdFeed.h"

#include <windows.h>
#include <wininet.h>

#include <optional>
#include <string>
#include <utility>

#include "wordlook/feed/InternetHandle.h"
#include "wordlook/forms/TextCodec.h"

namespace feed {

namespace {

constexpr wchar_t kUserAgent[] = L"Quillmark";
constexpr DWORD kReadPiece = 1024;
// A body this short is no page (an empty reply, a stub, a bare error).
constexpr size_t kNoPageMaxBytes = 100;
// The page format was made for 16-bit positions and counts: whatever lies
// beyond them does not count.
constexpr size_t kMaxPosition = 32767;
constexpr int kMaxCount = 32767;

std::wstring WithoutSpaces(std::wstring_view text)
{
    std::wstring out;
    out.reserve(text.size());
    for (wchar_t c : text)
        if (c != L' ')
            out.push_back(c);
    return out;
}

// The characters between the first `open` and the first `close`, both
// searched from the start. Nothing when a marker is missing, the close
// marker stands before the end of the open one, or either lies past the
// position limit (1-based).
std::optional<std::wstring_view> Between(std::wstring_view text, std::wstring_view open, std::wstring_view close)
{
    const size_t openAt = text.find(open);
    const size_t closeAt = text.find(close);
    if (openAt == std::wstring_view::npos || closeAt == std::wstring_view::npos)
        return std::nullopt;
    const size_t contentAt = openAt + open.size();
    if (contentAt + 1 > kMaxPosition || closeAt + 1 > kMaxPosition)
        return std::nullopt;
    if (closeAt < contentAt)
        return std::nullopt;
    return text.substr(contentAt, closeAt - contentAt);
}

// A decimal integer in 0..kMaxCount: an optional sign and ASCII digits,
// nothing else around them. "-0" is zero.
std::optional<int> ReadCount(std::wstring_view digits)
{
    bool negative = false;
    if (!digits.empty() && (digits.front() == L'+' || digits.front() == L'-')) {
        negative = digits.front() == L'-';
        digits.remove_prefix(1);
    }
    if (digits.empty())
        return std::nullopt;
    int value = 0;
    for (wchar_t c : digits) {
        if (c < L'0' || c > L'9')
            return std::nullopt;
        value = value * 10 + (c - L'0');
        if (value > kMaxCount)
            return std::nullopt;
    }
    if (negative && value != 0)
        return std::nullopt;
    return value;
}

std::optional<AdTable> ParseEntries(std::wstring_view text)
{
    const auto countText = Between(text, L"{sum}", L"{/sum}");
    if (!countText)
        return std::nullopt;
    const auto count = ReadCount(*countText);
    if (!count)
        return std::nullopt;

    AdTable table;
    table.reserve(static_cast<size_t>(*count));
    for (int i = 1; i <= *count; ++i) {
        const std::wstring n = std::to_wstring(i);
        const auto entryText = Between(text, L"{" + n + L"text}", L"{/" + n + L"text}");
        if (!entryText)
            return std::nullopt;
        const auto entryLink = Between(text, L"{" + n + L"url}", L"{/" + n + L"url}");
        if (!entryLink)
            return std::nullopt;
        table.push_back(AdEntry{std::wstring(*entryText), std::wstring(*entryLink)});
    }
    return table;
}

// Reads until a read gives nothing; a failed read ends the body like the
// end of the stream does.
std::string ReadBody(HINTERNET page)
{
    std::string body;
    char piece[kReadPiece];
    for (;;) {
        DWORD got = 0;
        if (!InternetReadFile(page, piece, kReadPiece, &got) || got == 0)
            break;
        body.append(piece, got);
    }
    return body;
}

// One GET straight to the host, bypassing any proxy and the shared web
// cache. The status is not looked at: an error page is a page too.
std::string DownloadPage(const std::wstring& address)
{
    const InternetHandle client(InternetOpenW(kUserAgent, INTERNET_OPEN_TYPE_DIRECT, nullptr, nullptr, 0));
    if (!client)
        return {};
    const InternetHandle page(
        InternetOpenUrlW(client.get(), address.c_str(), nullptr, 0, INTERNET_FLAG_NO_CACHE_WRITE, 0));
    if (!page)
        return {};
    return ReadBody(page.get());
}

} // namespace

std::wstring Utf8ToText(std::string_view bytes)
{
    return forms::Decode(CP_UTF8, bytes);
}

AdTable ParseAds(std::wstring_view pageText, const AdEntry& fallback)
{
    const std::wstring text = WithoutSpaces(pageText);
    if (text.empty())
        return AdTable{fallback};
    if (auto table = ParseEntries(text))
        return std::move(*table);
    return AdTable{fallback};
}

AdTable FetchAds(const std::wstring& pageAddress, const AdEntry& fallback)
{
    // Start-up must go on whatever happens here; a failure only means the
    // default announcement stands alone.
    try {
        const std::string body = DownloadPage(pageAddress);
        const std::wstring text = body.size() > kNoPageMaxBytes ? Utf8ToText(body) : std::wstring();
        return ParseAds(text, fallback);
    } catch (...) {
        return AdTable{fallback};
    }
}

} // namespace feed
