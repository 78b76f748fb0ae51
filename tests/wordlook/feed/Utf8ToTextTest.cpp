/*
 * Checks how Utf8ToText turns UTF-8 bytes into wide text: empty input, Chinese, a four-byte
 * character that becomes a surrogate pair, invalid or cut-off bytes that become U+FFFD, and NUL
 * bytes inside the view.
 */
#include <gtest/gtest.h>

#include "wordlook/feed/AdFeed.h"

namespace {

using feed::Utf8ToText;

TEST(Utf8ToText, EmptyBytesGiveEmptyText)
{
    EXPECT_EQ(Utf8ToText({}), L"");
}

TEST(Utf8ToText, DecodesChineseAndCharactersBeyondTheBasicPlane)
{
    EXPECT_EQ(Utf8ToText("{1text}\xE7\x94\xB2\xE4\xB9\x99{/1text}"), L"{1text}甲乙{/1text}");
    // One four-byte sequence gives two wchar_t units.
    EXPECT_EQ(Utf8ToText("\xF0\x9F\x98\x80"), L"\xD83D\xDE00");
}

TEST(Utf8ToText, InvalidBytesBecomeReplacementCharacters)
{
    EXPECT_EQ(Utf8ToText("a\xFF" "b"), L"a\uFFFDb");
    EXPECT_EQ(Utf8ToText("a\x80" "b"), L"a\uFFFDb");
    // A cut-off sequence at the end must not swallow the text before it.
    const std::wstring cut = Utf8ToText("\xE7\x94\xB2\xE7\x94");
    ASSERT_FALSE(cut.empty());
    EXPECT_EQ(cut.front(), L'甲');
    EXPECT_NE(cut.find(L'\uFFFD'), std::wstring::npos);
}

TEST(Utf8ToText, NulBytesAreKept)
{
    EXPECT_EQ(Utf8ToText(std::string_view("a\0b", 3)), std::wstring(L"a\0b", 3));
}

} // namespace
