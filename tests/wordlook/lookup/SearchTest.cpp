/*
 * Tests the lookup path from a key to result text. CheckSearchKey refuses a key before any file
 * work is done. BuildResultText formats the matches, or a not-found sentence when there are none.
 * RunSearch ties the two together using the data file in a given directory. As these tests show,
 * RunSearch writes the embedded list to DataFilePath when no file is there and reads an existing
 * file as it is. It matches the key as a substring and removes the file afterwards, ignoring a
 * delete that fails. A failure carries a number and a description.
 */
#include "wordlook/lookup/Search.h"
#include "wordlook/lookup/WordListFile.h"
#include "wordlook/lookup/cWordList.h"

#include "TempDir.h"

#include <gtest/gtest.h>
#include <windows.h>

using namespace lookup;
using testsupport::Exists;
using testsupport::TempDir;
using Kind = SearchOutcome::Kind;

TEST(CheckSearchKey, RefusesEmptyThenAsciiQuotesOnly)
{
    // An empty key is reported before any quote check. Only the ASCII apostrophe and double quote
    // are refused, so the curly quotes U+2018, U+2019, U+201C and U+201D, a key of spaces and a
    // CJK character all pass.
    const struct { std::wstring key; KeyCheck expected; } cases[] = {
        {L"", KeyCheck::EmptyKey},
        {L"a'b", KeyCheck::QuoteInKey},
        {L"\"", KeyCheck::QuoteInKey},
        {L"'", KeyCheck::QuoteInKey},
        {L"\u201C", KeyCheck::Accepted},
        {L"\u2018\u2019\u201D", KeyCheck::Accepted},
        {L"  ", KeyCheck::Accepted},
        {L"者", KeyCheck::Accepted},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CheckSearchKey(c.key), c.expected) << testing::PrintToString(c.key);
}

TEST(BuildResultText, ListsMatchesOrSaysNotFound)
{
    // The result opens with CR LF. Each match follows in list order as two spaces, the entry and
    // two CR LF pairs. With no match, the key is wrapped in U+201C and U+201D and keeps its
    // leading space.
    EXPECT_EQ(BuildResultText(L"乎", {L"乎-呢", L"亦易乎-也容易了"}),
              L"\r\n  乎-呢\r\n\r\n  亦易乎-也容易了\r\n\r\n");
    EXPECT_EQ(BuildResultText(L" x", {}), L"\r\n  未找到 \u201C x\u201D 的古文汉字解释。");
}

TEST(RunSearch, RefusalsTouchNoFile)
{
    // A refused key returns before the data file is written, so the directory stays empty.
    TempDir dir;
    EXPECT_EQ(RunSearch(dir.Path(), L"").kind, Kind::EmptyKey);
    EXPECT_EQ(RunSearch(dir.Path(), L"a'b").kind, Kind::QuoteInKey);
    EXPECT_EQ(RunSearch(dir.Path(), L"\"").kind, Kind::QuoteInKey);
    EXPECT_FALSE(Exists(DataFilePath(dir.Path())));
}

TEST(RunSearch, ExtractsLoadsMatchesAndDeletes)
{
    TempDir dir;
    cWordList list;
    const SearchOutcome o = RunSearch(dir.Path(), L"乎", list);
    ASSERT_EQ(o.kind, Kind::Result);
    EXPECT_EQ(o.text, L"\r\n  乎-呢\r\n\r\n  亦易乎-也容易了\r\n\r\n");
    // The list sees 863 lines, one more than the 862 entries, because the embedded data carries
    // one empty line.
    EXPECT_EQ(list.Lines().size(), 863u);
    EXPECT_FALSE(Exists(DataFilePath(dir.Path())));
}

TEST(RunSearch, MatchIsExactCodeUnitByCodeUnit)
{
    TempDir dir;
    const std::wstring notFound = L"\r\n  未找到 \u201C";
    // Case is not folded, and the full-width hyphen U+FF0D does not stand for the ASCII hyphen, so
    // each of these finds nothing. rfind at position 0 checks that the text starts with the
    // not-found prefix.
    for (const wchar_t* key : {L"an", L"AN", L"\uFF0D", L" "})
        EXPECT_EQ(RunSearch(dir.Path(), key).text.rfind(notFound, 0), 0u) << testing::PrintToString(std::wstring(key));
    // A three-character word matches its own entry and nothing else.
    EXPECT_EQ(RunSearch(dir.Path(), L"子云亭").text, L"\r\n  子云亭-扬子云的亭子\r\n\r\n");
}

TEST(RunSearch, UsesAFileThatIsAlreadyThereAndDeletesIt)
{
    // A read-only file is read like any other, but the platform will not
    // delete it; that failure is ignored and the outcome stands.
    const struct { const char* name; DWORD attributes; bool deleted; } cases[] = {
        {"plain", FILE_ATTRIBUTE_NORMAL, true},
        {"read-only", FILE_ATTRIBUTE_READONLY, false},
        {"archived", FILE_ATTRIBUTE_ARCHIVE, true},
    };
    for (const auto& c : cases) {
        TempDir dir;
        const std::wstring path = DataFilePath(dir.Path());
        testsupport::WriteFileBytes(path, "\xb0\xb2-\xd4\xf5\xc3\xb4"); // 安-怎么
        SetFileAttributesW(path.c_str(), c.attributes);
        const SearchOutcome o = RunSearch(dir.Path(), L"安");
        EXPECT_EQ(o.text, L"\r\n  安-怎么\r\n\r\n") << c.name;
        EXPECT_EQ(Exists(path), !c.deleted) << c.name;
    }
}

TEST(RunSearch, AnEmptyDataFileFindsNothing)
{
    TempDir dir;
    // A zero-byte file is read as it is rather than replaced by the embedded list, which does hold
    // this key.
    testsupport::WriteFileBytes(DataFilePath(dir.Path()), "");
    EXPECT_EQ(RunSearch(dir.Path(), L"安").text, L"\r\n  未找到 \u201C安\u201D 的古文汉字解释。");
}

TEST(RunSearch, ADirectoryInPlaceOfTheFileIsAReportedFailure)
{
    TempDir dir;
    // A directory at the data file's path cannot be read as the list, so the outcome is a Failure
    // whose message begins with its number in brackets.
    ASSERT_TRUE(CreateDirectoryW(DataFilePath(dir.Path()).c_str(), nullptr));
    const SearchOutcome o = RunSearch(dir.Path(), L"安");
    ASSERT_EQ(o.kind, Kind::Failure);
    EXPECT_NE(o.number, 0);
    EXPECT_EQ(o.FailureMessage().rfind(L"[" + std::to_wstring(o.number) + L"] ", 0), 0u);
}

TEST(RunSearch, AnUnwritableDirectoryIsAClearFailure)
{
    TempDir dir;
    // The directory given does not exist, so the data file cannot be written there; the
    // description names the file.
    const SearchOutcome o = RunSearch(dir.File(L"missing"), L"安");
    ASSERT_EQ(o.kind, Kind::Failure);
    EXPECT_NE(o.description.find(L"wordlook.db"), std::wstring::npos);
}

TEST(RunSearch, GarbageAndHugeFilesGiveAnOutcome)
{
    TempDir dir;
    const std::wstring path = DataFilePath(dir.Path());

    // 7919 is odd, so i * 7919 modulo 256 runs through all 256 byte values in each block of 256.
    // The 4096 bytes therefore hold each value, NUL included, 16 times.
    std::string garbage(4096, '\0');
    for (size_t i = 0; i < garbage.size(); ++i)
        garbage[i] = static_cast<char>((i * 7919u) & 0xff);
    testsupport::WriteFileBytes(path, garbage);
    EXPECT_EQ(RunSearch(dir.Path(), L"安").kind, Kind::Result);
    EXPECT_FALSE(Exists(path));

    // 50 MB of one repeated entry, no line end at all in its second half.
    std::string huge;
    huge.reserve(50u << 20);
    // Each entry with its CR LF is 8 bytes, and 25 MiB is 26214400 bytes, so the loop writes
    // exactly 3276800 entries before the padding.
    while (huge.size() < (25u << 20))
        huge += "\xb0\xb2-\xd4\xf5\xc3\xb4\r\n";
    huge.append((50u << 20) - huge.size(), '\xb0');
    testsupport::WriteFileBytes(path, huge);
    const SearchOutcome o = RunSearch(dir.Path(), L"不在其中");
    EXPECT_EQ(o.kind, Kind::Result);
    EXPECT_FALSE(Exists(path));
}
