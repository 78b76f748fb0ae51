// The row's layout, looks, state and subscriptions, painted into memory.
#include "MenuBarFixture.h"

#include "wordlook/winsvc/MSubclass.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <climits>
#include <optional>
#include <string>
#include <vector>

using namespace menubartest;
using namespace menubar;

namespace {

// The canvas is 400 by 40 pixels, and the row is rendered 24 pixels high starting 2 pixels down,
// so there is spare room below that a row drawn too tall or too low would spill into.
constexpr int kW = 400, kH = 40;

// A memory surface of one colour to render the row into.
struct Canvas {
    // The bitmap is made compatible with the screen DC because one made compatible with a fresh
    // memory DC would be monochrome. It is then filled with kRowBackground, so any pixel the row
    // leaves alone still reads as row background.
    Canvas()
    {
        const HDC screen = GetDC(nullptr);
        bitmap.reset(CreateCompatibleBitmap(screen, kW, kH));
        ReleaseDC(nullptr, screen);
        dc.reset(CreateCompatibleDC(nullptr));
        // select is declared last, so it is destroyed first: the bitmap leaves the DC before the
        // DC is deleted, and the DC is deleted before the bitmap.
        select.emplace(dc.get(), bitmap.get());
        const UniqueBrush brush(CreateSolidBrush(kRowBackground));
        const RECT all{0, 0, kW, kH};
        FillRect(dc.get(), &all, brush.get());
    }
    COLORREF At(int x, int y) const { return GetPixel(dc.get(), x, y); }
    // Bounding box of the pixels of one colour inside r.
    RECT Extent(const RECT& r, COLORREF colour) const
    {
        // The box starts inverted (left and top at INT_MAX, right and bottom at INT_MIN) and stays
        // that way when no pixel matches, so a top of INT_MAX means the colour was not found.
        RECT e{INT_MAX, INT_MAX, INT_MIN, INT_MIN};
        for (int y = r.top; y < r.bottom; ++y)
            for (int x = r.left; x < r.right; ++x)
                if (At(x, y) == colour) {
                    e.left = std::min<LONG>(e.left, x);
                    e.top = std::min<LONG>(e.top, y);
                    // Right and bottom are exclusive, like a RECT, so a single matching pixel at
                    // (5, 3) gives {5, 3, 6, 4}.
                    e.right = std::max<LONG>(e.right, x + 1);
                    e.bottom = std::max<LONG>(e.bottom, y + 1);
                }
        return e;
    }
    UniqueBitmap bitmap;
    UniqueDC dc;
    std::optional<SelectGuard> select;
};

// DT_CALCRECT only measures and draws nothing. Without DT_NOPREFIX, DrawText treats the '&' as a
// prefix, so "&File" is measured without it, just as the caption appears on screen.
SIZE TextSize(HFONT font, const std::wstring& text)
{
    Canvas c;
    const SelectGuard s(c.dc.get(), font);
    RECT r{0, 0, 0, 0};
    DrawTextW(c.dc.get(), text.c_str(), -1, &r, DT_CALCRECT);
    return {r.right, r.bottom};
}

class MenuBarTest : public ::testing::Test {
protected:
    // A height of -12 asks for a character height of 12 pixels. This is the same font Render
    // receives, so TextSize measures captions exactly as the row lays them out.
    MenuBarTest() : font(CreateFontW(-12, 0, 0, 0, FW_NORMAL, 0, 0, 0, DEFAULT_CHARSET, 0, 0, 0, 0, L"Tahoma"))
    {
        bar.hMenu(menu.bar);
        bar.SetColors(kNormalText, kHighlightText, 0x808080, kDropDownBackground);
    }
    // Row at (0, 2) of the canvas; stored boxes equal the canvas positions.
    void Render() { bar.Render(font.get(), canvas.dc.get(), 0, 0, kW, 24, 2); }

    TestMenu menu;
    UniqueFont font;
    cMenuBar bar;
    Canvas canvas;
};

// Expected layout: x starts at 8. Each box runs from x-2 to x+width+9, with top 2 and bottom at
// text height+6, and x then advances by width+11. For example, a width of 20 gives a box from 6 to
// 37, and the next x is 39, whose box starts at 37, so neighbouring boxes touch.
TEST_F(MenuBarTest, ItemsAreLaidOutFromTheLeftSkippingPlainCommands)
{
    Render();
    // The menu has six top-level entries, but the plain command "&Help!" is no item, so five
    // remain, numbered from 1.
    ASSERT_EQ(bar.ItemCount(), 5);
    const std::vector<std::wstring> captions{L"&File", L"&Edit", L"&View", L"F&ormat", L"&Options"};
    const std::vector<HMENU> menus{menu.file, menu.edit, menu.view, menu.format, menu.options};
    int x = 8;
    for (int i = 1; i <= 5; ++i) {
        const SIZE s = TextSize(font.get(), captions[i - 1]);
        const RECT expected{x - 2, 2, x + s.cx + 9, s.cy + 4 + 2};
        const RECT r = bar.ItemRect(i);
        EXPECT_EQ(r.left, expected.left) << i;
        EXPECT_EQ(r.top, expected.top) << i;
        EXPECT_EQ(r.right, expected.right) << i;
        EXPECT_EQ(r.bottom, expected.bottom) << i;
        EXPECT_EQ(bar.ItemSubMenu(i), menus[i - 1]);
        x += s.cx + 11;
    }
    EXPECT_EQ(bar.ItemRect(1).right, bar.ItemRect(2).left); // boxes touch
    // Indices are 1-based, so 0 and one past the count both give no submenu.
    EXPECT_EQ(bar.ItemSubMenu(0), nullptr);
    EXPECT_EQ(bar.ItemSubMenu(6), nullptr);
    // Captions drawn in the normal colour, 2 pixels below the row's top.
    EXPECT_NE(canvas.Extent({0, 0, kW, kH}, kNormalText).top, INT_MIN);
}

// With an empty caption the text width is 0, so the box runs from x-2 to x+9: 11 pixels wide.
TEST_F(MenuBarTest, AnEmptyCaptionStillMakesAnElevenPixelItem)
{
    const HMENU m = CreateMenu();
    AppendMenuW(m, MF_POPUP, reinterpret_cast<UINT_PTR>(CreatePopupMenu()), L"");
    AppendMenuW(m, MF_POPUP, reinterpret_cast<UINT_PTR>(CreatePopupMenu()), L"&A");
    bar.hMenu(m);
    Render();
    ASSERT_EQ(bar.ItemCount(), 2);
    EXPECT_EQ(bar.ItemRect(1).right - bar.ItemRect(1).left, 11);
    EXPECT_EQ(bar.ItemRect(2).left, bar.ItemRect(1).right);
    DestroyMenu(m);
}

// hMenu(nullptr) makes Render draw nothing and keep the previous item table, whereas a menu that
// has no drop-downs empties the table.
TEST_F(MenuBarTest, WithoutAMenuNothingIsDrawnAndTheOldTableStays)
{
    Render();
    const RECT first = bar.ItemRect(1);
    Canvas fresh;
    bar.hMenu(nullptr);
    bar.Render(font.get(), fresh.dc.get(), 0, 0, kW, 24, 2);
    EXPECT_EQ(fresh.Extent({0, 0, kW, kH}, kNormalText).top, INT_MAX);
    EXPECT_EQ(bar.ItemCount(), 5);
    const RECT still = bar.ItemRect(1);
    EXPECT_TRUE(EqualRect(&first, &still));

    // A menu without drop-downs: an empty row, nothing drawn.
    const HMENU plain = CreateMenu();
    AppendMenuW(plain, MF_STRING, 1, L"&Go");
    bar.hMenu(plain);
    bar.Render(font.get(), fresh.dc.get(), 0, 0, kW, 24, 2);
    EXPECT_EQ(bar.ItemCount(), 0);
    EXPECT_EQ(fresh.Extent({0, 0, kW, kH}, kNormalText).top, INT_MAX);
    DestroyMenu(plain);
}

// The four cases cover neither state, hot only, pressed only, and both. Either state alone raises
// the box (light edge top-left, shadow edge bottom-right). Both together sink it and push the
// caption 1 pixel right and down. Any non-zero state draws the caption in the highlight colour.
TEST_F(MenuBarTest, HotAndPressedItemsLookRaisedOrSunkenWithTheCaptionPushedIn)
{
    const COLORREF light = GetSysColor(COLOR_BTNHIGHLIGHT);
    const COLORREF shadow = GetSysColor(COLOR_BTNSHADOW);
    struct Case {
        int hot, pressed;
        COLORREF topLeft, bottomRight, text;
        int shift;
    };
    const Case cases[] = {
        {0, 0, kRowBackground, kRowBackground, kNormalText, 0},
        {2, 0, light, shadow, kHighlightText, 0},
        {0, 2, light, shadow, kHighlightText, 0},
        {2, 2, shadow, light, kHighlightText, 1},
    };
    Render();
    const RECT box = bar.ItemRect(2);
    // Shrinking the box by 1 pixel on each side leaves out the bevel, so only caption pixels are
    // measured.
    const RECT inner{box.left + 1, box.top + 1, box.right - 1, box.bottom - 1};
    const RECT plainText = canvas.Extent(inner, kNormalText);
    for (const Case& c : cases) {
        Canvas fresh;
        bar.SetHotItem(c.hot);
        bar.PressItem(c.pressed, c.pressed != 0);
        // Item 2 is released explicitly so that a press left from an earlier case cannot carry
        // into a case that expects no press.
        if (c.pressed == 0)
            bar.PressItem(2, false);
        bar.Render(font.get(), fresh.dc.get(), 0, 0, kW, 24, 2);
        SCOPED_TRACE("hot " + std::to_string(c.hot) + " pressed " + std::to_string(c.pressed));
        EXPECT_EQ(fresh.At(box.left, box.top), c.topLeft);
        EXPECT_EQ(fresh.At(box.right - 1, box.bottom - 1), c.bottomRight);
        const RECT text = fresh.Extent(inner, c.text);
        EXPECT_EQ(text.left, plainText.left + c.shift);
        EXPECT_EQ(text.top, plainText.top + c.shift);
        // The neighbours keep the plain look.
        EXPECT_EQ(fresh.At(bar.ItemRect(1).left, bar.ItemRect(1).top), kRowBackground);
    }
}

// A plain RGB value comes back unchanged, a forms::SystemColor value becomes the current system
// RGB, and 0x40000000 is answered with -1.
TEST_F(MenuBarTest, TranslateColorTurnsSystemColoursIntoRgb)
{
    EXPECT_EQ(cMenuBar::TranslateColor(0x00336699), 0x00336699);
    EXPECT_EQ(cMenuBar::TranslateColor(forms::SystemColor(COLOR_BTNSHADOW)), static_cast<long>(GetSysColor(COLOR_BTNSHADOW)));
    EXPECT_EQ(cMenuBar::TranslateColor(0x40000000), -1);
}

// The bar makes its own fonts: the menu font in MS Sans Serif, and the glyph font in Marlett at
// 1.2 times the menu font's size. SetMenuFont shares the caller's object rather than copying it,
// so a size change made afterwards shows in MenuFontHandle at the screen's LOGPIXELSY. The glyph
// font keeps the size it was made with.
TEST_F(MenuBarTest, FontsAreMadeAtConstructionAndTheMenuFontIsShared)
{
    EXPECT_EQ(bar.MenuFont()->Name(), L"MS Sans Serif");
    EXPECT_EQ(bar.GlyphFont().Name(), L"Marlett");
    EXPECT_DOUBLE_EQ(bar.GlyphFont().Size(), bar.MenuFont()->Size() * 1.2);
    EXPECT_NE(bar.GlyphFontHandle(), nullptr);

    const auto shared = StdFont::Create(L"Tahoma");
    bar.SetMenuFont(shared);
    shared->Size(14); // the caller's change is the bar's
    EXPECT_EQ(bar.MenuFont().get(), shared.get());
    LOGFONTW lf{};
    GetObjectW(bar.MenuFontHandle(), sizeof lf, &lf);
    EXPECT_STREQ(lf.lfFaceName, L"Tahoma");
    EXPECT_EQ(lf.lfHeight, shared->LogFont(GetDeviceCaps(canvas.dc.get(), LOGPIXELSY)).lfHeight);
    EXPECT_DOUBLE_EQ(bar.GlyphFont().Size(), StdFont::kDefaultSize * 1.2); // not resized
}

// --- with a window ------------------------------------------------------------------

TEST(MenuBarWindowTest, HitTestsUseClientCoordinatesAndRightEdgesBelongToTheNextItem)
{
    // The window sits at (100, 100) with no border, so screen = client + 100. A right or bottom
    // edge is exclusive: the right edge falls to item 2, and the bottom edge falls outside every
    // item (0).
    TestWindow w;
    const RECT r1 = w.bar().ItemRect(1);
    struct Case {
        POINT client;
        int item;
    };
    const Case cases[] = {
        {{r1.left, r1.top}, 1},
        {{r1.right - 1, r1.bottom - 1}, 1},
        {{r1.right, r1.top}, 2},
        {{r1.left - 1, r1.top}, 0},
        {{r1.left, r1.bottom}, 0},
    };
    for (const Case& c : cases) {
        POINT pt = c.client;
        ClientToScreen(w.hwnd(), &pt);
        EXPECT_EQ(w.bar().ItemFromPoint(pt), c.item) << c.client.x << "," << c.client.y;
        EXPECT_EQ(pt.x, c.client.x); // converted in place
    }

    RECT screen{1, 2, 3, 4};
    // ItemScreenRect adds the caption height below the window top: r1.top + 100 + 30. An index
    // with no item leaves the RECT as it was.
    w.bar().CaptionHeight(30);
    w.bar().ItemScreenRect(1, screen);
    EXPECT_EQ(screen.left, r1.left + TestWindow::kX);
    EXPECT_EQ(screen.top, r1.top + TestWindow::kY + 30);
    RECT untouched{1, 2, 3, 4};
    w.bar().ItemScreenRect(9, untouched);
    EXPECT_EQ(untouched.left, 1);

    // ItemAtCursor reads the real cursor, so the cursor is moved onto File first.
    const POINT onFile = w.ItemCentre(1);
    SetCursorPos(onFile.x, onFile.y);
    EXPECT_EQ(w.bar().ItemAtCursor(), 1);
}

// Each of the four state calls asks for one frame paint, including the release of an item that is
// not pressed. After a release, PressedItem reads -1.
TEST(MenuBarWindowTest, StateChangesAskTheWindowForAFramePaint)
{
    TestWindow w;
    const int before = w.ncPaints;
    w.bar().SetHotItem(3);
    w.bar().PressItem(3, true);
    w.bar().PressItem(2, false); // not the pressed one: still a repaint
    EXPECT_EQ(w.bar().PressedItem(), 3);
    w.bar().PressItem(3, false);
    EXPECT_EQ(w.bar().PressedItem(), -1);
    EXPECT_EQ(w.ncPaints, before + 4);
}

// Attaching to a second window replaces its window procedure. Two Detach calls restore the
// original procedure and still keep hWnd, and the other subscriber on the first window keeps
// receiving WM_APP throughout.
TEST(MenuBarWindowTest, AttachingElsewhereAndDetachingTwiceLeaveOtherSubscribersAlone)
{
    struct Other : winsvc::ISubclass {
        int seen = 0;
        winsvc::MessageResponse MsgResponse() override { return winsvc::MessageResponse::OldAfter; }
        void MsgResponse(winsvc::MessageResponse) override {}
        LRESULT WindowProc(HWND, UINT, WPARAM, LPARAM) override { ++seen; return 0; }
    };
    TestWindow w;
    const HWND first = w.hwnd();
    Other other;
    winsvc::MSubclass::AttachMessage(other, first, WM_APP);

    const HWND second = CreateWindowExW(0, L"STATIC", L"", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr);
    const auto secondProc = GetWindowLongPtrW(second, GWLP_WNDPROC);
    w.bar().Attach(second);
    EXPECT_EQ(w.bar().hWnd(), second);
    EXPECT_NE(GetWindowLongPtrW(second, GWLP_WNDPROC), secondProc);

    w.bar().Detach();
    w.bar().Detach();
    EXPECT_EQ(GetWindowLongPtrW(second, GWLP_WNDPROC), secondProc);
    EXPECT_EQ(w.bar().hWnd(), second); // kept
    EXPECT_EQ(w.bar().Tracker(), nullptr);

    SendMessageW(first, WM_APP, 0, 0);
    EXPECT_EQ(other.seen, 1);
    winsvc::MSubclass::DetachMessage(other, first, WM_APP);
    DestroyWindow(second);
    // The bar is re-attached to the fixture's window so that the TestWindow destructor detaches
    // from a window it is attached to.
    w.bar().Attach(first); // for the fixture's own Detach
}

} // namespace
