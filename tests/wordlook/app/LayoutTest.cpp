/*
 * Unit tests for the pure helpers behind the main window. They cover the twip layout for a given
 * client size, the choice of an announcement index from a fraction, and the check that decides
 * which links count as web addresses.
 */
#include "wordlook/app/Announcements.h"
#include "wordlook/app/MainLayout.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using app::IsWebAddress;
using app::LayoutMain;
using app::MainLayout;
using forms::TwipRect;

TEST(LayoutMain, DesignedClientSize)
{
    const MainLayout l = LayoutMain(6420, 4575);
    // The expected rects keep fixed offsets from the client size. The frame is 100 narrower and
    // 770 shorter (6420 − 100 = 6320, 4575 − 770 = 3805). The text box is 120 narrower and 200
    // shorter than the frame. The search box is 2840 narrower than the client, and the button sits
    // 1180 from its right edge.
    EXPECT_EQ(l.fraRight, (TwipRect{50, 720, 6320, 3805}));
    EXPECT_EQ(l.txtDemo, (TwipRect{60, 150, 6200, 3605}));
    EXPECT_EQ(l.txtFind, (TwipRect{1560, 120, 3580, 270}));
    EXPECT_EQ(l.cmdFind, (TwipRect{5240, 90, 1080, 315}));
}

TEST(LayoutMain, LargerClientArea)
{
    const MainLayout l = LayoutMain(8000, 6000);
    EXPECT_EQ(l.fraRight, (TwipRect{50, 720, 7900, 5230}));
    EXPECT_EQ(l.txtDemo, (TwipRect{60, 150, 7780, 5030}));
    EXPECT_EQ(l.txtFind.width, 5160);
    EXPECT_EQ(l.cmdFind.left, 6820);
}

TEST(LayoutMain, BelowTheSmallestSensibleSizeNothingTurnsNegative)
{
    // 2,840 x 970 is where the rules reach zero.
    const MainLayout edge = LayoutMain(2840, 970);
    // At 2840 x 970, the search box width 2840 − 2840 and the text height 200 − 200 both reach 0.
    EXPECT_EQ(edge.txtFind.width, 0);
    EXPECT_EQ(edge.txtDemo.height, 0);
    EXPECT_EQ(edge.fraRight.height, 200);

    // Sizes below that edge, zero included, must clamp widths and heights at zero, while the fixed
    // positions and the button width stay put.
    for (const auto& [w, h] : {std::pair{2000L, 500L}, std::pair{0L, 0L}, std::pair{100L, 5000L}}) {
        const MainLayout l = LayoutMain(w, h);
        EXPECT_GE(l.fraRight.width, 0) << w << "x" << h;
        EXPECT_GE(l.fraRight.height, 0) << w << "x" << h;
        EXPECT_GE(l.txtDemo.width, 0) << w << "x" << h;
        EXPECT_GE(l.txtDemo.height, 0) << w << "x" << h;
        EXPECT_GE(l.txtFind.width, 0) << w << "x" << h;
        EXPECT_EQ(l.fraRight.top, 720);
        EXPECT_EQ(l.txtFind.left, 1560);
        EXPECT_EQ(l.cmdFind.width, 1080);
    }
}

TEST(PickAd, EveryEntryReachableAndNeverPastTheEnd)
{
    EXPECT_EQ(app::PickAd(0.0, 1), 0u);
    EXPECT_EQ(app::PickAd(0.999999, 1), 0u);
    EXPECT_EQ(app::PickAd(0.0, 3), 0u);
    // The expected index is the fraction times the count, rounded down: 0.34 × 3 = 1.02 gives 1,
    // and 0.67 × 3 = 2.01 gives 2.
    EXPECT_EQ(app::PickAd(0.34, 3), 1u);
    EXPECT_EQ(app::PickAd(0.67, 3), 2u);
    EXPECT_EQ(app::PickAd(0.9999999999999999, 3), 2u);
    EXPECT_EQ(app::PickAd(1.0, 3), 2u) << "rounding up to 1 stays inside";
}

TEST(IsWebAddress, OnlyHttpAndHttpsWithAHost)
{
    const struct {
        const wchar_t* link;
        bool web;
    } cases[] = {
        {L"http://blog.example.com/", true},
        {L"https://example.com/a?b=c#d", true},
        {L"HTTP://EXAMPLE.COM", true},
        {L"http://example.com", true},
        {L"", false},
        {L"http://", false},
        {L"https:///path", false},
        {L"C:\\Windows\\System32\\calc.exe", false},
        {L"file:///C:/Windows/notepad.exe", false},
        {L"javascript:alert(1)", false},
        {L"mailto:someone@example.com", false},
        {L"ftp://example.com/", false},
        {L"www.example.com", false},
        {L" http://example.com", false},
        {L"http://example.com/a b", false},
        {L"http://example.com/\r\nx", false},
        {L"\\\\server\\share\\run.exe", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(IsWebAddress(c.link), c.web) << std::wstring(c.link).c_str();
}

} // namespace
