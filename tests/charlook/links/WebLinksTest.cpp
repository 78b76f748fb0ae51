#include "charlook/links/LinkSettings.h"
#include "charlook/links/WebLinks.h"

#include <gtest/gtest.h>

namespace {

namespace settings = links::settings;

std::wstring Root(const wchar_t* host) { return std::wstring(L"http://") + host + L"/?qq=Sibtag"; }

TEST(WebLinks, AddressesEndInTheTagAndUseTheConfiguredHosts) {
    EXPECT_EQ(links::SupportRootAddress(), Root(settings::kSupportHost));
    EXPECT_EQ(links::LookupRootAddress(), Root(settings::kLookupHost));
    EXPECT_EQ(links::OnlineEditionAddress(),
              std::wstring(L"http://") + settings::kLookupHost + L"/Data/" + settings::kOnlinePage + L"?qq=Sibtag");
    EXPECT_EQ(links::JokesRootAddress(), Root(settings::kJokesHost));
    EXPECT_EQ(links::NavigationRootAddress(), Root(settings::kNavigationHost));
}

TEST(WebLinks, TheVersionTextIsEncodedAsAQueryValue) {
    const struct {
        std::wstring version;
        std::wstring encoded;
    } cases[] = {
        {L"1.0.20100813", L"1.0.20100813"}, // the shipped text is unchanged
        {L"", L""},
        {L"a-b_c~d", L"a-b_c~d"},
        {L"1.0&x=1#top", L"1.0%26x%3D1%23top"},
        {L"v 2/3?", L"v%202%2F3%3F"},
        {L"版本", L"%E7%89%88%E6%9C%AC"},
        {L"100%", L"100%25"},
    };
    // Letters, digits and - . _ ~ pass through; any other character is sent as its UTF-8 bytes in
    // %XX form, so the two characters of "版本" become six escapes.
    for (const auto& c : cases) EXPECT_EQ(links::EncodeQueryValue(c.version), c.encoded);
    // Root and version are joined directly, with no separator between them.
    EXPECT_EQ(links::LinkAddress(L"http://h/?qq=Sibtag", L"1.0.20100813"), L"http://h/?qq=Sibtag1.0.20100813");
}

} // namespace
