#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace feed {

// One announcement: what LabInfo shows and what a click opens.
struct AdEntry {
    std::wstring text;
    std::wstring link;
    bool operator==(const AdEntry&) const = default;
};

// AdList: entries 1..N of the page, or the fallback entry alone.
using AdTable = std::vector<AdEntry>;

// UTF-8 bytes to UTF-16; invalid sequences become U+FFFD; empty on failure.
std::wstring Utf8ToText(std::string_view bytes);

// Builds the table from the page text; any parse failure gives {fallback}.
AdTable ParseAds(std::wstring_view pageText, const AdEntry& fallback);

// One GET of the page (user agent "Quillmark", direct, no cache write), then
// ParseAds. Never throws, never reports: no page gives {fallback}.
AdTable FetchAds(const std::wstring& pageAddress, const AdEntry& fallback);

} // namespace feed
