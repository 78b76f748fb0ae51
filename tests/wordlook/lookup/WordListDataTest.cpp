// The embedded word list, as the built program carries it.
#include "wordlook/forms/FileSystem.h"
#include "wordlook/forms/TextCodec.h"
#include "wordlook/lookup/Search.h"
#include "wordlook/lookup/WordListFile.h"
#include "wordlook/lookup/cWordList.h"

#include "TempDir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

using namespace lookup;

namespace {

// Decodes each raw line of the embedded list and drops empty ones, so the one empty line between
// the two sections is not counted as an entry.
std::vector<std::wstring> Entries()
{
    std::vector<std::wstring> lines;
    for (std::string_view raw : forms::SplitLines(EmbeddedWordList()))
        if (std::wstring line = DecodeLine(raw); !line.empty())
            lines.push_back(line);
    return lines;
}

// The word is the text before the first hyphen. With no hyphen, find gives npos and the whole
// entry is returned.
std::wstring WordOf(const std::wstring& entry) { return entry.substr(0, entry.find(L'-')); }

// Counts the entries that hold the key anywhere, in the word or in the meaning, just as a
// substring search would.
size_t CountMatches(const std::vector<std::wstring>& entries, const std::wstring& key)
{
    size_t n = 0;
    for (const auto& e : entries)
        n += e.find(key) != std::wstring::npos;
    return n;
}

} // namespace

TEST(WordListData, BytesAreExact)
{
    const std::string_view bytes = EmbeddedWordList();
    // The 11348 bytes include one NUL, and it is the last byte.
    ASSERT_EQ(bytes.size(), 11348u);
    EXPECT_EQ(bytes.back(), '\0');
    EXPECT_EQ(bytes.find('\0'), bytes.size() - 1);
    const std::string last = forms::ToGbk(L"子云亭-扬子云的亭子");
    // The last entry sits right before the NUL, with no line end after it.
    EXPECT_EQ(bytes.substr(bytes.size() - 1 - last.size(), last.size()), last);
    EXPECT_NE(bytes.find(forms::ToGbk(L"坐-坐下来") + "\r\r\n" + forms::ToGbk(L"案牍-官府的公文")), std::string_view::npos);

    // Only hyphens, line ends and the final NUL are ASCII; every line end is CR LF
    // but the one extra CR.
    size_t crs = 0, lfs = 0;
    for (size_t i = 0; i < bytes.size(); ++i) {
        const unsigned char b = static_cast<unsigned char>(bytes[i]);
        if (b >= 0x80) {
            ++i; // GBK lead byte: its trail may look like ASCII
            continue;
        }
        // A NUL is allowed only as the final byte.
        ASSERT_TRUE(b == '-' || b == '\r' || b == '\n' || (b == 0 && i + 1 == bytes.size())) << "byte " << i;
        crs += b == '\r';
        lfs += b == '\n';
    }
    // 862 entries need 861 line ends, since the last entry has none. The stray CR between the two
    // sections brings the CR count to 862.
    EXPECT_EQ(lfs, 861u);
    EXPECT_EQ(crs, 862u);
    // It round-trips through code page 936 unchanged.
    EXPECT_EQ(forms::ToGbk(forms::FromGbk(bytes)), std::string(bytes));
}

TEST(WordListData, EntriesMeetTheirStatedShape)
{
    const std::vector<std::wstring> entries = Entries();
    ASSERT_EQ(entries.size(), 862u);
    EXPECT_EQ(entries[0], L"安-怎么");
    EXPECT_EQ(entries[1], L"案-桌子");
    EXPECT_EQ(entries[2], L"暴-突然");
    EXPECT_EQ(entries[481], L"坐-坐下来");
    EXPECT_EQ(entries[482], L"案牍-官府的公文");
    EXPECT_EQ(entries[861], L"子云亭-扬子云的亭子");

    std::map<size_t, size_t> byLength;
    std::map<std::wstring, size_t> words;
    size_t shortest = 99, longest = 0;
    for (size_t i = 0; i < entries.size(); ++i) {
        const std::wstring& e = entries[i];
        ASSERT_EQ(std::count(e.begin(), e.end(), L'-'), 1) << i;
        const size_t len = WordOf(e).size();
        // The first 482 entries have one-character words and every later entry a longer word, so
        // index 482 starts the second section.
        EXPECT_EQ(len == 1, i < 482) << i;
        ++byLength[len];
        ++words[WordOf(e)];
        shortest = std::min(shortest, e.size());
        longest = std::max(longest, e.size());
    }
    EXPECT_EQ(byLength, (std::map<size_t, size_t>{{1, 482}, {2, 274}, {3, 105}, {4, 1}}));
    // The shortest entry is one character, the hyphen and one more character.
    EXPECT_EQ(shortest, 3u);
    EXPECT_EQ(longest, 37u);
    // 862 entries less the 14 words listed below, each seen twice, leaves 848 distinct words.
    EXPECT_EQ(words.size(), 848u);

    std::set<std::wstring> twice;
    for (const auto& [word, n] : words) {
        EXPECT_LE(n, 2u) << testing::PrintToString(word);
        if (n == 2)
            twice.insert(word);
    }
    EXPECT_EQ(twice, (std::set<std::wstring>{L"而", L"伐", L"孚", L"盖", L"故", L"加", L"绝",
                                             L"啮", L"窍", L"生", L"时", L"食", L"也", L"致"}));
}

TEST(WordListData, SearchesGiveTheStatedMatches)
{
    testsupport::TempDir dir;
    cWordList list;
    ASSERT_EQ(RunSearch(dir.Path(), L"-", list).kind, SearchOutcome::Kind::Result);
    ASSERT_EQ(list.Lines().size(), 863u);
    EXPECT_EQ(list.Lines()[482], L"");

    const std::vector<std::wstring> entries = Entries();
    EXPECT_EQ(RunSearch(dir.Path(), L"-").text.size(), 10417u);
    EXPECT_EQ(RunSearch(dir.Path(), L"乎").text, L"\r\n  乎-呢\r\n\r\n  亦易乎-也容易了\r\n\r\n");
    EXPECT_EQ(CountMatches(entries, L"者"), 12u);
    EXPECT_EQ(CountMatches(entries, L"而"), 13u);
    EXPECT_EQ(CountMatches(entries, L"之"), 31u);
    EXPECT_GE(CountMatches(entries, L"\u201C"), 1u);

    const std::wstring er = RunSearch(dir.Path(), L"而").text;
    EXPECT_NE(er.find(L"  而-并且\r\n"), std::wstring::npos);
    EXPECT_NE(er.find(L"  而-然后\r\n"), std::wstring::npos);
    EXPECT_FALSE(testsupport::Exists(DataFilePath(dir.Path())));
}
