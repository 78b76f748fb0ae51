/*
 * Table-driven tests for ParseAds, which turns page text into an ad table or, on any failure, a
 * one-entry table holding the fallback. Each ParseCase pairs a page with its expected table, where
 * std::nullopt stands for the fallback table, and one parameterised test compares them. The cases
 * fix the marker grammar: a {sum} count, numbered {Ntext}/{Nurl} pairs, plain spaces removed, only
 * first occurrences used, strict count syntax, and an upper bound on marker positions.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "wordlook/feed/AdFeed.h"

namespace {

using feed::AdEntry;
using feed::AdTable;
using feed::ParseAds;

const AdEntry kFallback{L"默认公告", L"http://fallback.example/"};

// Holds two entries but no count, so each case adds the {sum} it wants to test.
const std::wstring kTwoEntries = L"{1text}甲{/1text}{1url}L1{/1url}{2text}乙{/2text}{2url}L2{/2url}";

std::wstring PageWithCount(std::wstring_view count)
{
    // Has one entry, so only the counts 0 and 1 can succeed; these cases test the count syntax
    // alone.
    return L"<p>{sum}" + std::wstring(count) + L"{/sum}</p>{1text}甲{/1text}{1url}L1{/1url}";
}

// head + filler + tail, the filler sized so that `marker` (inside tail)
// starts at the 1-based `position` of the whole text.
std::wstring WithMarkerAt(std::wstring_view head, std::wstring_view tail, std::wstring_view marker, size_t position)
{
    // Example: head "", tail "{sum}0{/sum}", marker "{/sum}" at index 6 of the tail, position
    // 32767 gives 32767 - 1 - 0 - 6 = 32760 x's, so the marker starts at 0-based index 32766.
    // `position` must be past head.size() + tail.find(marker), or the subtraction wraps.
    const size_t filler = position - 1 - head.size() - tail.find(marker);
    return std::wstring(head) + std::wstring(filler, L'x') + std::wstring(tail);
}

struct ParseCase {
    const char* name;
    std::wstring page;
    std::optional<AdTable> expected;  // nothing: the fallback table
};

// gtest prints the parameter with this, so failures show the case name rather than raw bytes.
void PrintTo(const ParseCase& c, std::ostream* os) { *os << c.name; }

class ParseAdsCases : public testing::TestWithParam<ParseCase> {};

TEST_P(ParseAdsCases, BuildsTheTableOrFallsBack)
{
    const ParseCase& c = GetParam();
    const AdTable table = ParseAds(c.page, kFallback);
    // An empty optional expects a table holding the fallback entry alone.
    EXPECT_EQ(table, c.expected.value_or(AdTable{kFallback}));
}

// The result for a count of 1 on a page that has at least one entry: only the first entry is
// taken.
const AdTable kOneEntry{{L"甲", L"L1"}};

// Results are all or nothing: a count above the entries present, a missing, reversed or stray
// marker, or any one failing entry gives the fallback, even after earlier entries succeeded.
// Markers match case and exact numbers ({01text} is not entry 1). A count accepts a leading sign
// or zeros (+1, 001, -0) but nothing else, and values that would wrap 16 or 32 bits are rejected
// rather than wrapped. A closing marker may start at position 32767 but not 32768, counted after
// spaces are removed, as the 40000-space case shows. Tabs, line breaks, U+3000 and U+00A0 are
// kept. The last argument names each test after its case.
INSTANTIATE_TEST_SUITE_P(
    Pages, ParseAdsCases,
    testing::Values(
        ParseCase{"TwoEntriesInOrder", L"<html>{sum}2{/sum}<br>" + kTwoEntries + L"</html>",
                  AdTable{{L"甲", L"L1"}, {L"乙", L"L2"}}},
        ParseCase{"CountAboveEntriesGivesFallback", L"{sum}3{/sum}" + kTwoEntries, std::nullopt},
        ParseCase{"CountBelowEntriesTakesOnlyThose", L"{sum}1{/sum}" + kTwoEntries, kOneEntry},
        ParseCase{"CountZeroGivesEmptyTable", L"{sum}0{/sum}" + kTwoEntries, AdTable{}},
        ParseCase{"MarkersInAnyOrder",
                  L"{2url}L2{/2url}{2text}乙{/2text}{1url}L1{/1url}{1text}甲{/1text}{sum}2{/sum}",
                  AdTable{{L"甲", L"L1"}, {L"乙", L"L2"}}},
        ParseCase{"SpacesVanishEverywhere",
                  L"{ sum } 1 {/sum}{1 text}甲 乙 丙 丁{/1text }{1url} http://a.example/ x {/1url}",
                  AdTable{{L"甲乙丙丁", L"http://a.example/x"}}},
        ParseCase{"OnlyPlainSpacesVanish", L"{sum}1{/sum}{1text}甲\t乙\r\n丙\u3000丁\u00A0戊{/1text}{1url}L{/1url}",
                  AdTable{{L"甲\t乙\r\n丙\u3000丁\u00A0戊", L"L"}}},
        ParseCase{"StartFollowedByEndGivesEmpty", L"{sum}1{/sum}{1text}{/1text}{1url}{/1url}", AdTable{{L"", L""}}},
        ParseCase{"OnlyFirstOccurrencesCount",
                  L"{sum}1{/sum}{sum}2{/sum}{1text}甲{/1text}{1text}乙{/1text}{1url}L1{/1url}{1url}L2{/1url}",
                  kOneEntry},
        ParseCase{"EmptyTextGivesFallback", L"", std::nullopt},
        ParseCase{"OnlySpacesGiveFallback", L"     ", std::nullopt},
        ParseCase{"NoMarkersGiveFallback", L"<html><body>nothing here</body></html>", std::nullopt},
        ParseCase{"MissingCountEndGivesFallback", L"{sum}1" + kTwoEntries, std::nullopt},
        ParseCase{"ReversedCountMarkersGiveFallback", L"{/sum}1{sum}" + kTwoEntries, std::nullopt},
        ParseCase{"MissingLinkGivesFallback", L"{sum}1{/sum}{1text}甲{/1text}", std::nullopt},
        ParseCase{"ReversedTextMarkersGiveFallback", L"{sum}1{/sum}{/1text}甲{1text}{1url}L1{/1url}",
                  std::nullopt},
        ParseCase{"StrayEndBeforeFirstStartGivesFallback",
                  L"{sum}1{/sum}{/1url}{1text}甲{/1text}{1url}L1{/1url}", std::nullopt},
        ParseCase{"LaterEntryFailingDiscardsEarlierOnes",
                  L"{sum}2{/sum}{1text}甲{/1text}{1url}L1{/1url}{2text}乙{/2text}{/2url}L2{2url}", std::nullopt},
        ParseCase{"CountMarkerCaseMatters", L"{SUM}2{/SUM}" + kTwoEntries, std::nullopt},
        ParseCase{"EntryMarkerCaseMatters", L"{sum}1{/sum}{1Text}甲{/1Text}{1url}L1{/1url}", std::nullopt},
        ParseCase{"EntryNumberWithoutLeadingZeros", L"{sum}1{/sum}{01text}甲{/01text}{01url}L1{/01url}",
                  std::nullopt},
        ParseCase{"CountWithPlusSign", PageWithCount(L"+1"), kOneEntry},
        ParseCase{"CountWithLeadingZeros", PageWithCount(L"001"), kOneEntry},
        ParseCase{"CountMinusZeroIsZero", PageWithCount(L"-0"), AdTable{}},
        ParseCase{"NegativeCount", PageWithCount(L"-1"), std::nullopt},
        ParseCase{"EmptyCount", PageWithCount(L""), std::nullopt},
        ParseCase{"SignAlone", PageWithCount(L"+"), std::nullopt},
        ParseCase{"LettersForCount", PageWithCount(L"one"), std::nullopt},
        ParseCase{"DecimalFractionCount", PageWithCount(L"1.0"), std::nullopt},
        ParseCase{"ExponentCount", PageWithCount(L"1e0"), std::nullopt},
        ParseCase{"HexCount", PageWithCount(L"&H1"), std::nullopt},
        ParseCase{"FullWidthDigitCount", PageWithCount(L"\uFF11"), std::nullopt},
        ParseCase{"LineBreakAroundCount", PageWithCount(L"\n1\n"), std::nullopt},
        ParseCase{"CountAboveLimit", PageWithCount(L"32768"), std::nullopt},
        ParseCase{"CountWrappingSixteenBits", PageWithCount(L"65537"), std::nullopt},
        ParseCase{"CountWrappingThirtyTwoBits", PageWithCount(L"4294967297"), std::nullopt},
        ParseCase{"CountEndAtLastPosition", WithMarkerAt(L"", L"{sum}0{/sum}", L"{/sum}", 32767), AdTable{}},
        ParseCase{"CountEndBeyondLastPosition", WithMarkerAt(L"", L"{sum}0{/sum}", L"{/sum}", 32768),
                  std::nullopt},
        ParseCase{"LinkEndAtLastPosition",
                  WithMarkerAt(L"{sum}1{/sum}{1text}甲{/1text}", L"{1url}L1{/1url}", L"{/1url}", 32767), kOneEntry},
        ParseCase{"LinkEndBeyondLastPosition",
                  WithMarkerAt(L"{sum}1{/sum}{1text}甲{/1text}", L"{1url}L1{/1url}", L"{/1url}", 32768),
                  std::nullopt},
        ParseCase{"PositionsCountedAfterSpacesGo", std::wstring(40000, L' ') + L"{sum}1{/sum}{1text}甲{/1text}{1url}L1{/1url}",
                  kOneEntry}),
    [](const testing::TestParamInfo<ParseCase>& info) { return std::string(info.param.name); });

} // namespace
