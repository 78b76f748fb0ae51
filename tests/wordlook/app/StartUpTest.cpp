/*
 * Runs the whole start sequence through modAd::Start, with the feed supplied as a callback. The
 * first test looks at the splash from inside the callback, then checks the main window and the
 * module's announcement globals once Start returns. The second test fetches from an unreachable
 * address and expects the default announcement.
 */
#include "wordlook/app/modAd.h"
#include "wordlook/Strings.h"
#include "wordlook/feed/AdSettings.h"
#include "wordlook/forms/MsgBox.h"
#include "wordlook/forms/Twips.h"

#include <gtest/gtest.h>

namespace {

using namespace app;

HWND FindSplash()
{
    // The splash is found by window class and caption, so this returns null once the splash is
    // destroyed.
    return FindWindowW(L"WordlookForm", strings::kSplashCaption);
}

// What the splash looked like while the feed ran.
struct SplashSeen {
    bool visible = false;
    RECT client{};
    COLORREF background = CLR_INVALID;
    std::wstring label;
};

TEST(StartUp, SplashWhileTheFeedRunsThenTheMainWindowAlone)
{
    forms::ScopedMsgBoxHandler noBoxes([](const forms::MsgBoxRequest&) { FAIL() << "no message box at start"; });
    SplashSeen seen;
    const feed::AdEntry pageEntry{L"页面公告", L"https://example.com/page"};
    // The callback runs while the splash is up, so its state is captured here rather than after
    // Start returns.
    auto window = modAd::Start([&](const feed::AdEntry& fallback) {
        EXPECT_EQ(fallback.text, feed::DefaultAdText());
        EXPECT_EQ(fallback.link, feed::DefaultAdLink());
        HWND splash = FindSplash();
        seen.visible = splash && IsWindowVisible(splash);
        if (splash) {
            GetClientRect(splash, &seen.client);
            HDC dc = GetDC(splash);
            // Reads a pixel near the corner through a client DC; white shows the splash was
            // painted before the callback ran.
            seen.background = GetPixel(dc, 2, 2);
            ReleaseDC(splash, dc);
            wchar_t text[256]{};
            // The label text is read from the splash's first child window.
            GetWindowTextW(GetWindow(splash, GW_CHILD), text, 256);
            seen.label = text;
        }
        return feed::AdTable{pageEntry};
    });

    EXPECT_TRUE(seen.visible);
    const forms::Dpi dpi = forms::ScreenDpi();
    // The splash client is 5820 x 1470 twips, which at 96 DPI is 388 x 98 pixels.
    EXPECT_EQ(seen.client.right, forms::TwipsToPixels(5820, dpi.x));
    EXPECT_EQ(seen.client.bottom, forms::TwipsToPixels(1470, dpi.y));
    EXPECT_EQ(seen.background, RGB(255, 255, 255)) << "painted once before the feed";
    EXPECT_EQ(seen.label, strings::kSplashText);

    ASSERT_TRUE(window);
    EXPECT_TRUE(IsWindowVisible(window->Form().Hwnd()));
    EXPECT_EQ(FindSplash(), nullptr) << "the splash is gone once the main window shows";
    EXPECT_EQ(modAd::DefaultAdText, feed::DefaultAdText());
    EXPECT_EQ(modAd::DefaultAdLink, feed::DefaultAdLink());
    EXPECT_EQ(modAd::AdList, feed::AdTable{pageEntry});
    EXPECT_EQ(window->LabInfo.Caption(), feed::DefaultAdText()) << "the default shows until the first tick";
    // The first tick replaces the default with the only entry the callback returned.
    window->Timer1_Timer();
    EXPECT_EQ(window->LabInfo.Caption(), pageEntry.text);
}

TEST(StartUp, WithoutANetworkTheDefaultAnnouncementShows)
{
    // A closed port on this machine: the page cannot be had.
    auto window = modAd::Start(
        [](const feed::AdEntry& fallback) { return feed::FetchAds(L"http://127.0.0.1:9/ads.html", fallback); });
    ASSERT_TRUE(window);
    EXPECT_TRUE(IsWindowVisible(window->Form().Hwnd()));
    EXPECT_EQ(FindSplash(), nullptr);
    EXPECT_EQ(window->LabInfo.Caption(), feed::DefaultAdText());
    EXPECT_EQ(window->LabInfo.Tag(), feed::DefaultAdLink());
    ASSERT_EQ(modAd::AdList.size(), 1u);
    EXPECT_EQ(modAd::AdList[0].text, feed::DefaultAdText());
}

} // namespace
