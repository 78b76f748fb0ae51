#include <gtest/gtest.h>

#include "wordlook/feed/AdSettings.h"

namespace {

// The settings reach the code intact from the build, whatever their values.
TEST(AdSettings, DefaultsAreWebAddressesAndAText)
{
    EXPECT_EQ(feed::AdPageAddress().rfind(L"http", 0), 0u);
    EXPECT_EQ(feed::DefaultAdLink().rfind(L"http", 0), 0u);
    EXPECT_FALSE(feed::DefaultAdText().empty());
    EXPECT_EQ(feed::DefaultAdText().find(L'\n'), std::wstring::npos);
    EXPECT_EQ(feed::DefaultAd(), (feed::AdEntry{feed::DefaultAdText(), feed::DefaultAdLink()}));
}

} // namespace
