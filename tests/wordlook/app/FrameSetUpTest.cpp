/*
 * Checks the main window's skinned frame once it is shown: the painter's colours and fonts, its
 * attachment as a window property, the client margins the frame leaves, and the pixels drawn for
 * the active and inactive title. Each test builds the window through LoadAndShow, which waits
 * until something holds the focus before it reads the window handle.
 */
#include "wordlook/app/frmMain.h"
#include "wordlook/app/resource.h"
#include "wordlook/Strings.h"
#include "wordlook/forms/MsgBox.h"
#include "wordlook/frame/cNCCalcSize.h"
#include "wordlook/menubar/GdiObjects.h"
#include "wordlook/menubar/cMenuBar.h"

#include "tests/support/MessagePump.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using app::frmMain;

const feed::AdEntry kAd{L"默认公告", L"http://blog.example.com/"};

class FrameSetUpTest : public testing::Test {
protected:
    void LoadAndShow()
    {
        window = std::make_unique<frmMain>(feed::AdTable{kAd}, kAd, dir.Path());
        window->Show();
        ASSERT_TRUE(testsupport::PumpUntil([&] { return GetFocus() != nullptr; }));
        hwnd = window->Form().Hwnd();
    }

    // Counts pixels of one colour in the title strip, in window coordinates of the DC passed in:
    // rows 11 to 28, and x from 92 up to 96 pixels short of the window's right edge.
    int CountInTitle(HDC dc, COLORREF colour) const
    {
        RECT w{};
        GetWindowRect(hwnd, &w);
        int n = 0;
        for (int y = 11; y < 29; ++y)
            for (int x = 92; x < w.right - w.left - 96; ++x)
                n += GetPixel(dc, x, y) == colour;
        return n;
    }

    testsupport::TempDir dir;
    // Any message box raised while the window loads or paints fails the test.
    forms::ScopedMsgBoxHandler noBoxes{[](const forms::MsgBoxRequest&) { ADD_FAILURE() << "no message box"; }};
    std::unique_ptr<frmMain> window;
    HWND hwnd = nullptr;
};

TEST_F(FrameSetUpTest, PainterConfiguredAndAttachedWithTheSkinMargins)
{
    LoadAndShow();
    const auto& painter = window->NeoCaption();
    ASSERT_TRUE(painter);
    EXPECT_EQ(painter->ActiveCaptionColor(), 0xFFFFFFu);
    EXPECT_EQ(painter->InActiveCaptionColor(), 0xC0C0C0u);
    EXPECT_EQ(painter->ActiveMenuColor(), 0u);
    EXPECT_EQ(painter->ActiveMenuColorOver(), 0u);
    EXPECT_EQ(painter->InActiveMenuColor(), 0u);
    EXPECT_EQ(painter->MenuBackgroundColor(), 0xCFCBCFu);
    EXPECT_EQ(painter->CaptionFont()->Name(), strings::kFontSongTi);
    EXPECT_EQ(painter->CaptionFont()->Size(), 15);
    EXPECT_EQ(painter->MenuFont()->Name(), strings::kFontSongTi);
    EXPECT_EQ(painter->MenuFont()->Size(), 9);
    EXPECT_EQ(GetPropW(hwnd, frame::kImplementationProp), static_cast<frame::INCAreaModifier*>(painter.get()));

    RECT w{}, c{};
    GetWindowRect(hwnd, &w);
    GetClientRect(hwnd, &c);
    POINT origin{0, 0};
    ClientToScreen(hwnd, &origin);
    // The frame takes 10 pixels at each side, 48 above and 10 below: 20 across, 58 down, with the
    // client origin at (10, 48).
    EXPECT_EQ(c.right, w.right - w.left - 20);
    EXPECT_EQ(c.bottom, w.bottom - w.top - 58);
    EXPECT_EQ(origin.x - w.left, 10);
    EXPECT_EQ(origin.y - w.top, 48);

    // The hidden find menu leaves the painted row without items.
    ASSERT_NE(painter->MenuBar(), nullptr);
    EXPECT_EQ(painter->MenuBar()->ItemCount(), 0);
    EXPECT_EQ(painter->AltKeyAccelerator('Z'), 0);
}

TEST_F(FrameSetUpTest, FrameShowsTheSkinAndTheTitleWhiteWhileActiveSilverWhileNot)
{
    LoadAndShow();
    const forms::UniqueBitmap skin(static_cast<HBITMAP>(
        LoadImageW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(IDB_CAPTION), IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION)));
    ASSERT_TRUE(skin);
    const menubar::UniqueDC skinDC(CreateCompatibleDC(nullptr));
    const menubar::SelectGuard select(skinDC.get(), skin.get());

    // Puts the frame into the active state before any pixels are read.
    SendMessageW(hwnd, WM_NCACTIVATE, TRUE, 0);
    const menubar::WindowDC dc = menubar::WindowDC::Whole(hwnd);
    ASSERT_TRUE(dc);
    // These points lie left of the title strip, so they must match the skin bitmap pixel for
    // pixel.
    for (POINT p : {POINT{3, 30}, POINT{20, 20}, POINT{60, 44}})
        EXPECT_EQ(GetPixel(dc.get(), p.x, p.y), GetPixel(skinDC.get(), p.x, p.y)) << p.x << ", " << p.y;
    const int white = CountInTitle(dc.get(), RGB(255, 255, 255));
    EXPECT_GT(white, 20) << "Wordlook V4.82 in white";

    SendMessageW(hwnd, WM_NCACTIVATE, FALSE, 0);
    // When inactive, the emblem at (20, 20) is expected to come from 400 pixels further right in
    // the skin.
    EXPECT_EQ(GetPixel(dc.get(), 20, 20), GetPixel(skinDC.get(), 420, 20)) << "the inactive emblem";
    EXPECT_EQ(CountInTitle(dc.get(), RGB(255, 255, 255)), 0);
    const int silver = CountInTitle(dc.get(), RGB(0xC0, 0xC0, 0xC0));
    EXPECT_GT(silver, 20);
    // The inactive title is expected in normal weight, so it covers fewer pixels than the bold
    // active one.
    EXPECT_LT(silver, white) << "normal weight against bold";
}

} // namespace
