/*
 * Tests how the word list reads its file into lines, and how the text codec converts between GBK
 * bytes and wide strings. LoadBytes writes raw bytes into a file in a fresh temporary directory,
 * loads it with LoadLines and returns the lines, so each case states the exact bytes and the lines
 * expected. The error tests check that a missing path or a directory raises a NumberedError
 * instead of loading.
 */
#include "wordlook/forms/FileSystem.h"
#include "wordlook/forms/NumberedError.h"
#include "wordlook/forms/TextCodec.h"
#include "wordlook/lookup/cWordList.h"

#include "TempDir.h"

#include <gtest/gtest.h>
#include <windows.h>

using lookup::cWordList;
using testsupport::TempDir;

namespace {

// The directory and the list live only for this call; the lines come back as a vector.
std::vector<std::wstring> LoadBytes(std::string_view bytes)
{
    TempDir dir;
    const std::wstring path = dir.File(L"wordlook.db");
    testsupport::WriteFileBytes(path, bytes);
    cWordList list;
    list.LoadLines(path);
    return list.Lines();
}

struct SplitCase {
    const char* name;
    std::string bytes;
    std::vector<std::wstring> lines;
};

} // namespace

TEST(LineLoading, FollowsTheLineInputRules)
{
    const std::string an = "\xb0\xb2"; // 安 in GBK
    // Only CR ends a line, alone or before LF. An LF not after a CR stays in the text, a final
    // line end adds no empty line, and text after a NUL is dropped up to the line end. The NUL
    // case is built with length 7 so both NULs survive.
    const SplitCase cases[] = {
        {"CR LF", "a\r\nb", {L"a", L"b"}},
        {"lone CR", "a\rb", {L"a", L"b"}},
        {"lone LF is text", "a\nb\r\nc", {L"a\nb", L"c"}},
        {"CR CR LF gives an empty line", "a\r\r\nb", {L"a", L"", L"b"}},
        {"final line end adds nothing", "a\r\n", {L"a"}},
        {"only a line end", "\r\n", {L""}},
        {"empty file", "", {}},
        {"NUL cuts the line", std::string("a\0b\r\nc\0", 7), {L"a", L"c"}},
        {"LF before CR LF stays", "a\n\r\nb", {L"a\n", L"b"}},
        {"GBK decoded", an + "-" + an + "\r\n", {L"安-安"}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(LoadBytes(c.bytes), c.lines) << c.name;
}

TEST(LineLoading, ReloadEmptiesTheListFirst)
{
    TempDir dir;
    const std::wstring path = dir.File(L"wordlook.db");
    testsupport::WriteFileBytes(path, "a\r\nb");
    cWordList list;
    list.LoadLines(path);
    testsupport::WriteFileBytes(path, "c");
    // The second load replaces the first result rather than appending to it.
    list.LoadLines(path);
    EXPECT_EQ(list.Lines(), std::vector<std::wstring>{L"c"});
}

TEST(LineLoading, BadBytesNeverStopTheLoad)
{
    // Not GBK at all, a lead byte without its trail byte, and a trail byte alone.
    const std::vector<std::wstring> lines = LoadBytes("\xff\xfe\x80\r\n\xb0\r\n\xb2-x");
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[2].back(), L'x');
}

TEST(LineLoading, MissingFileRaisesANumberedError)
{
    TempDir dir;
    cWordList list;
    try {
        list.LoadLines(dir.File(L"nothing.db"));
        FAIL() << "no error";
    } catch (const forms::NumberedError& e) {
        EXPECT_EQ(e.Number(), 53);
        EXPECT_FALSE(e.Description().empty());
    }
}

TEST(LineLoading, ADirectoryRaisesANumberedError)
{
    TempDir dir;
    const std::wstring sub = dir.File(L"wordlook.db");
    ASSERT_TRUE(CreateDirectoryW(sub.c_str(), nullptr));
    cWordList list;
    // An existing path that is a directory fails with the same exception type as a missing file.
    EXPECT_THROW(list.LoadLines(sub), forms::NumberedError);
}

TEST(TextCodec, UsesGbkWhateverTheAnsiCodePage)
{
    // Fixed byte strings are checked in both directions, and they pass whatever the process's ANSI
    // code page is.
    EXPECT_EQ(forms::FromGbk("\xd6\xae\xd5\xdf"), L"之者");
    EXPECT_EQ(forms::ToGbk(L"“乎”"), "\xa1\xb0\xba\xf5\xa1\xb1");
}
