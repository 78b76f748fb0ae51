#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace lookup {

class cWordList;

enum class KeyCheck { Accepted, EmptyKey, QuoteInKey };

// What a search reports to the window.
struct SearchOutcome {
    enum class Kind { EmptyKey, QuoteInKey, Result, Failure };

    Kind kind = Kind::Result;
    std::wstring text;        // Result: the text for txtDemo
    std::int32_t number = 0;  // Failure
    std::wstring description; // Failure

    static SearchOutcome Refused(KeyCheck check);
    static SearchOutcome Found(std::wstring text);
    static SearchOutcome Failed(std::int32_t number, std::wstring description);

    // Failure: "[", number, "] ", description.
    std::wstring FailureMessage() const;
};

// The empty test comes before the quote test; only ' and " are refused.
KeyCheck CheckSearchKey(const std::wstring& key);

std::wstring BuildResultText(const std::wstring& key, const std::vector<std::wstring>& matches);

// The whole cycle: check, extract, load into `list`, match, build, delete.
SearchOutcome RunSearch(const std::wstring& programDirectory, const std::wstring& key, cWordList& list);
SearchOutcome RunSearch(const std::wstring& programDirectory, const std::wstring& key);

} // namespace lookup
