/*
 * Tests the caption painter that draws a window's non-client frame from two pictures, together
 * with the free layout helpers it builds on. The test artwork encodes each pixel's source column
 * and row in its colour, so a painted pixel read back shows exactly where in the picture it was
 * cut from. CaptionFixture makes a real window with a one-item menu and attaches a painter using
 * kSkin's numbers. It paints into black memory surfaces, so any point left unpainted stays black.
 * Button tests drive press, hit test and release either directly or through window messages, then
 * read the system commands the window procedure recorded once the queue has been pumped.
 */
#include "wordlook/frame/cNeoCaption.h"

#include "wordlook/frame/cNCCalcSize.h"
#include "wordlook/menubar/GdiObjects.h"
#include "wordlook/menubar/cMenuBar.h"

#include "tests/support/MessagePump.h"

#include "NearlyFullGdiTable.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

using namespace frame;
using menubar::SelectGuard;
using menubar::UniqueBitmap;
using menubar::UniqueDC;

namespace {

// Compares by value through EqualRect, so RECT literals can be checked inside EXPECT_TRUE.
bool Same(const RECT& a, const RECT& b)
{
    return EqualRect(&a, &b) != FALSE;
}

// wordlook's skin layout.
constexpr CaptionSkin kSkin{19, 20, 90, 140, 240, 400};

// --- test artwork: every pixel tells where it was cut from ----------------------

// Caption picture: red and blue are the column's low byte and the row, green
// 64 plus the column's high byte. No caption pixel is white, silver or black.
constexpr COLORREF Cap(int x, int y)
{
    // Example: Cap(300, 5) has red 44 (300 & 0xFF), green 65 (64 + 1) and blue 5; the 640-column
    // caption picture keeps green within 64..66.
    return RGB(x & 0xFF, 64 + (x >> 8), y);
}
constexpr bool IsCaptionArt(COLORREF c)
{
    // Separates caption art from white or silver title text, black menu text and the black
    // background, whose greens are 255, 192 and 0.
    return GetGValue(c) >= 64 && GetGValue(c) <= 66;
}
// Border picture: green 200.
constexpr COLORREF Bor(int x, int y)
{
    // Only used for the 70 x 10 border picture, so both coordinates fit a byte: Bor(35, 5) is
    // column 35, row 5.
    return RGB(x, 200, y);
}

// A 32-bit DIB section with its own DC.
class Surface {
public:
    // Builds a 32-bit DIB section with a DC of its own and selects the bitmap into it.
    Surface(int w, int h) : dc_(CreateCompatibleDC(nullptr))
    {
        BITMAPINFO bi{};
        bi.bmiHeader.biSize = sizeof bi.bmiHeader;
        bi.bmiHeader.biWidth = w;
        // A negative height makes the DIB top-down, so row 0 read by GetPixel is the picture's top
        // row.
        bi.bmiHeader.biHeight = -h;
        bi.bmiHeader.biPlanes = 1;
        bi.bmiHeader.biBitCount = 32;
        void* bits = nullptr;
        bitmap_.reset(CreateDIBSection(nullptr, &bi, DIB_RGB_COLORS, &bits, nullptr, 0));
        // The bitmap stays selected until TakeBitmap runs or the Surface is destroyed.
        select_.emplace(dc_.get(), bitmap_.get());
        const RECT r{0, 0, w, h};
        // Starting black means every point the painter leaves alone reads RGB(0, 0, 0), which the
        // client-area checks rely on.
        FillRect(dc_.get(), &r, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
    }
    HDC dc() const noexcept { return dc_.get(); }
    COLORREF At(int x, int y) const { return GetPixel(dc_.get(), x, y); }
    // Hands the bitmap out (selected out first), as a picture holder keeps it.
    UniqueBitmap TakeBitmap()
    {
        // A bitmap can be selected into only one DC at a time, so it is selected out here before
        // another DC can use it.
        select_.reset();
        return std::move(bitmap_);
    }

private:
    UniqueDC dc_;
    UniqueBitmap bitmap_;
    // Declared after the DC and the bitmap so it is destroyed first, deselecting the bitmap before
    // either of them is freed.
    std::optional<SelectGuard> select_;
};

// Fills a w x h picture one pixel at a time from colour and hands over the bitmap; the Surface and
// its DC are destroyed at return.
UniqueBitmap Artwork(int w, int h, COLORREF (*colour)(int, int))
{
    Surface s(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            SetPixelV(s.dc(), x, y, colour(x, y));
    return s.TakeBitmap();
}

COLORREF CapAt(int x, int y)
{
    return Cap(x, y);
}
COLORREF BorAt(int x, int y)
{
    return Bor(x, y);
}

// --- a real window with the painter attached --------------------------------------------------

std::vector<WPARAM> g_sysCommands;

// Records the system commands instead of acting on them.
LRESULT CALLBACK TestWindowProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    if (msg == WM_SYSCOMMAND) {
        // The low four bits of a system command are reserved by the platform, so masking them
        // makes the records compare equal to SC_CLOSE and the others.
        g_sysCommands.push_back(wParam & 0xFFF0);
        // Skipping DefWindowProc keeps the window alive and unchanged for the next case.
        return 0;
    }
    return DefWindowProcW(hwnd, msg, wParam, lParam);
}

const wchar_t* TestClass()
{
    // Registration runs once, on the first call; every later fixture reuses the class. If
    // registration fails, CreateWindowExW fails in Make.
    static const ATOM atom = [] {
        WNDCLASSEXW wc{sizeof wc};
        wc.lpfnWndProc = TestWindowProc;
        wc.hInstance = GetModuleHandleW(nullptr);
        wc.hCursor = LoadCursorW(nullptr, IDC_ARROW);
        wc.hbrBackground = static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH));
        wc.lpszClassName = L"NeoCaptionTestWindow";
        return RegisterClassExW(&wc);
    }();
    (void)atom;
    return L"NeoCaptionTestWindow";
}

// The defaults give the 500 x 400 overlapped window with a menu that most tests paint; designated
// initialisers override single fields.
struct WindowSpec {
    DWORD style = WS_OVERLAPPEDWINDOW;
    int width = 500;
    int height = 400;
    const wchar_t* title = L"Wordlook V4.82";
    bool withMenu = true;
};

// painter and hwnd start null, so each test calls Make before touching them; SetUp makes fresh
// artwork for every test.
class CaptionFixture : public testing::Test {
protected:
    void SetUp() override
    {
        // Drops commands recorded by an earlier test before this one posts any.
        g_sysCommands.clear();
        // The 640 columns hold the active art and its inactive copy 400 columns further on; the 48
        // rows become the top margin.
        caption = Artwork(640, 48, CapAt);
        border = Artwork(70, 10, BorAt);
    }

    void TearDown() override
    {
        // The painter is released first, while the window still exists, so its detaching finds a
        // window to restore.
        painter.reset();
        if (hwnd)
            DestroyWindow(hwnd);
        // DestroyWindow also destroys a menu that is still attached; IsMenu shows whether this
        // handle is already gone, so it is not destroyed twice.
        if (menu && !IsMenu(menu))
            menu = nullptr;
        if (menu)
            DestroyMenu(menu);
    }

    void Make(const WindowSpec& spec = {})
    {
        // GetWindowRect is used wherever screen points matter, so the placement at (40, 30) is not
        // assumed anywhere.
        hwnd = CreateWindowExW(0, TestClass(), spec.title, spec.style, 40, 30, spec.width, spec.height, nullptr,
                               nullptr, GetModuleHandleW(nullptr), nullptr);
        ASSERT_NE(hwnd, nullptr);
        if (spec.withMenu) {
            menu = CreateMenu();
            HMENU popup = CreatePopupMenu();
            AppendMenuW(popup, MF_STRING, 100, L"&Open");
            AppendMenuW(menu, MF_POPUP, reinterpret_cast<UINT_PTR>(popup), L"&File");
            SetMenu(hwnd, menu);
        }
        painter = cNeoCaption::Create();
        // Sets white for the active title and silver for the inactive one; the painting tests
        // count exactly these two colours.
        painter->ActiveCaptionColor(0xFFFFFF);
        painter->InActiveCaptionColor(0xC0C0C0);
        // The pictures are passed as raw handles while the fixture's holders keep them; the
        // numbers repeat kSkin.
        painter->Attach(hwnd, caption.get(), border.get(), 19, 20, 90, 140, 240, 400);
    }

    // Sending WM_NCACTIVATE directly picks the active or inactive look without moving focus.
    void SetActive(bool active) { SendMessageW(hwnd, WM_NCACTIVATE, active, 0); }

    // Paints the frame of a w x h window into a memory surface.
    std::unique_ptr<Surface> Paint(int w = 500, int h = 400)
    {
        auto s = std::make_unique<Surface>(w, h);
        // With origin (0, 0) and the full window size, surface points equal window points.
        painter->NCPaint(s->dc(), 0, 0, w, h);
        return s;
    }

    // The commands posted so far, once the queue has delivered them.
    std::vector<WPARAM> Posted()
    {
        testsupport::PumpPending();
        return g_sysCommands;
    }

    void Press(POINT p, HDC dc)
    {
        // The handled result is dropped; tests that need it call NCMouseDown themselves.
        bool handled = false;
        painter->NCMouseDown(p.x, p.y, handled, dc, 0, 0, 500, 400);
    }
    // The manager's release: a press at the point first, then the release.
    void Release(POINT p, HDC dc)
    {
        Press(p, dc);
        painter->NCMouseUp(p.x, p.y, dc, 0, 0, 500, 400);
    }

    UniqueBitmap caption;
    UniqueBitmap border;
    HWND hwnd = nullptr;
    HMENU menu = nullptr;
    std::shared_ptr<cNeoCaption> painter;
};

// Counts the points of r, with right and bottom exclusive, that equal colour. Text checks use
// thresholds rather than exact counts.
int CountColour(const Surface& s, const RECT& r, COLORREF colour)
{
    int n = 0;
    for (int y = r.top; y < r.bottom; ++y)
        for (int x = r.left; x < r.right; ++x)
            n += s.At(x, y) == colour;
    return n;
}

// Points outside every rectangle that are neither artwork nor the title.
int CountForeign(const Surface& s, const RECT& r)
{
    int n = 0;
    for (int y = r.top; y < r.bottom; ++y)
        for (int x = r.left; x < r.right; ++x)
            n += !IsCaptionArt(s.At(x, y));
    return n;
}

constexpr POINT kOnClose{480, 10};
constexpr POINT kOnMaxRestore{460, 10};
constexpr POINT kOnMinimise{440, 10};
constexpr POINT kOffButtons{300, 10};

} // namespace

// --- plain geometry ---------------------------------------------------------------------------------

TEST(CaptionGeometry, FiveHundredByFourHundred)
{
    // Uses the fixture's 500 x 400 window and the two picture heights, 48 and 10. The expectations
    // fit together: menuWidth 310 is rightPieceX 400 minus menuLeft 90, and bottomEdgeY 390 is 400
    // minus the 10-row border.
    const CaptionGeometry g = MeasureCaption(0, 500, 400, 48, 10, kSkin);
    EXPECT_EQ(g.rightPieceWidth, 101);
    EXPECT_EQ(g.rightPieceX, 400);
    EXPECT_FALSE(g.narrow);
    EXPECT_TRUE(Same(g.title, RECT{92, 11, 404, 29}));
    EXPECT_EQ(g.menuLeft, 90);
    EXPECT_EQ(g.menuTop, 24);
    EXPECT_EQ(g.menuWidth, 310);
    EXPECT_EQ(g.menuHeight, 24);
    EXPECT_EQ(g.menuYOffset, -22);
    EXPECT_EQ(g.bottomEdgeY, 390);
}

TEST(CaptionGeometry, NarrowWindowKeepsTheRightPieceClearOfTheLeft)
{
    // At 200 wide the right piece lands at 101, and the menu row shrinks to 101 - 90 = 11 columns.
    const CaptionGeometry g = MeasureCaption(0, 200, 400, 48, 10, kSkin);
    EXPECT_TRUE(g.narrow);
    EXPECT_EQ(g.rightPieceX, 101);
    EXPECT_EQ(g.menuWidth, 11);
    // 201 wide is the widest narrow window, 202 the first with a title.
    EXPECT_TRUE(MeasureCaption(0, 200, 400, 48, 10, kSkin).narrow);
    EXPECT_FALSE(MeasureCaption(0, 201, 400, 48, 10, kSkin).narrow);
    // A window lower than its caption keeps the bottom edge below the caption.
    EXPECT_EQ(MeasureCaption(0, 500, 30, 48, 10, kSkin).bottomEdgeY, 48);
}

TEST(CaptionGeometry, ButtonsPlacedRightToLeftFromTheStyle)
{
    struct Case {
        LONG_PTR style;
        RECT close, maxRestore, minimise; // only the rectangles of present buttons are checked
    };
    // Buttons fill 20-pixel slots leftwards, starting 5 pixels in from the 500 edge. An absent
    // button leaves no gap, so without the system menu, maximise takes the close slot.
    const Case cases[] = {
        {WS_OVERLAPPEDWINDOW, {475, 5, 495, 25}, {455, 5, 475, 25}, {435, 5, 455, 25}},
        {WS_OVERLAPPEDWINDOW & ~WS_MINIMIZEBOX, {475, 5, 495, 25}, {455, 5, 475, 25}, {}},
        {WS_OVERLAPPEDWINDOW & ~WS_SYSMENU, {}, {475, 5, 495, 25}, {455, 5, 475, 25}},
        {WS_OVERLAPPEDWINDOW & ~WS_MAXIMIZEBOX, {475, 5, 495, 25}, {}, {455, 5, 475, 25}},
        {WS_OVERLAPPED | WS_CAPTION, {}, {}, {}},
    };
    const CaptionGeometry g = MeasureCaption(0, 500, 400, 48, 10, kSkin);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << c.style);
        // ButtonFlags is indexed close, maximise/restore, minimise, the same order as expected.
        const ButtonFlags has = ButtonsOfStyle(c.style);
        ButtonRects rects{};
        PlaceButtons(rects, has, g, 0, kSkin);
        const RECT* expected[] = {&c.close, &c.maxRestore, &c.minimise};
        for (size_t k = 0; k < 3; ++k) {
            if (has[k]) {
                EXPECT_TRUE(Same(rects[k], *expected[k])) << "button " << k << " at " << rects[k].left;
            }
        }
    }
}

TEST(CaptionGeometry, AbsentButtonMovesOnlyTheEdgeItsNeighbourBuildsOn)
{
    const CaptionGeometry g = MeasureCaption(0, 500, 400, 48, 10, kSkin);
    ButtonRects rects{};
    // A sentinel rectangle shows which edges PlaceButtons writes for a button the style lacks.
    rects[kMaxRestoreButton] = {1, 2, 3, 4};
    PlaceButtons(rects, ButtonsOfStyle(WS_SYSMENU | WS_MINIMIZEBOX), g, 0, kSkin);
    // Only the left edge is written, at where the absent maximise would start. Minimise takes its
    // right edge from it (455..475), while top and right keep the sentinel's 2 and 3.
    EXPECT_EQ(rects[kMaxRestoreButton].left, 475);
    EXPECT_EQ(rects[kMaxRestoreButton].top, 2);
    EXPECT_EQ(rects[kMaxRestoreButton].right, 3);
    EXPECT_TRUE(Same(rects[kMinimiseButton], RECT{455, 5, 475, 25}));
}

TEST(FontToLogFontTest, FaceSizeWeightStyleAndCharset)
{
    menubar::StdFont font(L"宋体");
    font.Size(15);
    font.Charset(GB2312_CHARSET);
    const UniqueDC dc(CreateCompatibleDC(nullptr));
    const int dpi = GetDeviceCaps(dc.get(), LOGPIXELSY);

    LOGFONTW lf = FontToLogFont(font, dc.get());
    EXPECT_STREQ(lf.lfFaceName, L"宋体");
    // Points become pixels as -MulDiv(points, dpi, 72); the minus sign asks for character height
    // rather than cell height.
    EXPECT_EQ(lf.lfHeight, -MulDiv(15, dpi, 72));
    EXPECT_EQ(lf.lfWeight, FW_NORMAL);
    EXPECT_EQ(lf.lfCharSet, GB2312_CHARSET);
    EXPECT_EQ(lf.lfWidth, 0);
    EXPECT_EQ(lf.lfItalic, 0);

    font.Size(8.6);
    font.Bold(true);
    font.Italic(true);
    font.Underline(true);
    font.Strikethrough(true);
    font.Name(std::wstring(40, L'x'));
    lf = FontToLogFont(font, dc.get());
    EXPECT_EQ(lf.lfHeight, -MulDiv(9, dpi, 72)) << "points rounded to whole";
    EXPECT_EQ(lf.lfWeight, FW_BOLD);
    EXPECT_TRUE(lf.lfItalic && lf.lfUnderline && lf.lfStrikeOut);
    // A 40-character name is cut to 31, the most that lfFaceName's 32 slots hold beside the
    // terminating zero.
    EXPECT_EQ(std::wstring(lf.lfFaceName), std::wstring(31, L'x'));
}

TEST(cNeoCaptionProperties, DefaultsAndSharedFontObjects)
{
    const auto p = cNeoCaption::Create();
    // The defaults read back as plain COLORREF values before anything is set.
    EXPECT_EQ(p->MenuBackgroundColor(), 0xFFFFFFu);
    EXPECT_EQ(p->ActiveCaptionColor(), 0xCCCCCCu);
    EXPECT_EQ(p->InActiveCaptionColor(), 0x999999u);
    EXPECT_EQ(p->ActiveMenuColor(), 0u);
    EXPECT_EQ(p->ActiveMenuColorOver(), 0u);
    EXPECT_EQ(p->InActiveMenuColor(), 0x808080u);
    EXPECT_EQ(p->CaptionFont()->Name(), L"MS Sans Serif");
    EXPECT_EQ(p->MenuFont()->Name(), L"MS Sans Serif");
    // The caption and menu fonts are separate objects, not one shared font.
    EXPECT_NE(p->CaptionFont(), p->MenuFont());

    // Changing the returned object changes the painter's font.
    p->CaptionFont()->Size(15);
    // The getter returns the painter's own object, so a change made through it shows on the next
    // read.
    EXPECT_EQ(p->CaptionFont()->Size(), 15);
    auto mine = menubar::StdFont::Create(L"宋体");
    p->MenuFont(mine);
    EXPECT_EQ(p->MenuFont(), mine);
    p->MenuFont(nullptr);
    EXPECT_EQ(p->MenuFont(), mine) << "a null font keeps the current one";
}

// --- attaching ----------------------------------------------------------------------------------------------

TEST_F(CaptionFixture, AttachGivesTheMarginsOfThePictures)
{
    Make();
    long top = 0, left = 0, right = 0, bottom = 0;
    painter->GetTopMarginHeight(top);
    painter->GetLeftMarginWidth(left);
    painter->GetRightMarginWidth(right);
    painter->GetBottomMarginHeight(bottom);
    // The top margin equals the caption picture's 48 rows, and the other three equal the border
    // picture's 10 rows.
    EXPECT_EQ(top, 48);
    EXPECT_EQ(left, 10);
    EXPECT_EQ(right, 10);
    EXPECT_EQ(bottom, 10);

    RECT window{}, client{};
    GetWindowRect(hwnd, &window);
    GetClientRect(hwnd, &client);
    POINT origin{0, 0};
    ClientToScreen(hwnd, &origin);
    // The client area loses both side margins (20 columns) and top plus bottom (58 rows), and it
    // starts at (10, 48) inside the window.
    EXPECT_EQ(client.right, 500 - 20);
    EXPECT_EQ(client.bottom, 400 - 58);
    EXPECT_EQ(origin.x - window.left, 10);
    EXPECT_EQ(origin.y - window.top, 48);
    // The property holds an INCAreaModifier pointer, so the painter is cast to that base before
    // comparing.
    EXPECT_EQ(GetPropW(hwnd, kImplementationProp), static_cast<INCAreaModifier*>(painter.get()));
}

TEST_F(CaptionFixture, DetachGivesTheMenuBackAndTheStandardFrame)
{
    Make();
    ASSERT_NE(painter->Manager(), nullptr);
    // Right after Attach, the manager holds the window's own menu.
    EXPECT_EQ(painter->Manager()->hMenu(), menu);
    SetMenu(hwnd, nullptr); // as the manager takes it off at the first WM_SETCURSOR

    painter->Detach();
    // Detach puts the menu back on the window, even though it had been taken off beforehand.
    EXPECT_EQ(GetMenu(hwnd), menu);
    EXPECT_EQ(GetPropW(hwnd, kImplementationProp), nullptr);
    RECT window{}, client{};
    GetWindowRect(hwnd, &window);
    GetClientRect(hwnd, &client);
    EXPECT_NE(client.bottom, window.bottom - window.top - 58) << "the platform's frame is back";
}

TEST_F(CaptionFixture, PainterThatGoesFirstLeavesTheWindowSafe)
{
    Make();
    SetMenu(hwnd, nullptr);
    // Dropping the last reference detaches just as Detach does: the property is gone and the menu
    // is back.
    painter.reset();
    EXPECT_EQ(GetPropW(hwnd, kImplementationProp), nullptr);
    EXPECT_EQ(GetMenu(hwnd), menu);
    // Messages the frame and the menu row had subscribed still reach a live window.
    SendMessageW(hwnd, WM_MOUSEMOVE, 0, MAKELPARAM(5, 5));
    SendMessageW(hwnd, WM_NCHITTEST, 0, MAKELPARAM(60, 40));
    // The test passes by getting through these calls. The messages and the frame recalculation
    // forced by SWP_FRAMECHANGED run with the painter gone.
    SetWindowPos(hwnd, nullptr, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOMOVE | SWP_NOZORDER | SWP_FRAMECHANGED);
}

// --- painting ----------------------------------------------------------------------------------------------------

TEST_F(CaptionFixture, ActiveFrameOfFiveHundredByFourHundred)
{
    Make();
    SetActive(true);
    const auto s = Paint();

    // Left piece, middle tiles, right piece from x = 400.
    EXPECT_EQ(s->At(0, 0), Cap(0, 0));
    // Left piece: window columns 0..89 copy picture columns 0..89 one to one.
    EXPECT_EQ(s->At(89, 47), Cap(89, 47));
    // Middle tile: window column 90 shows picture column 91, and the tile spans picture columns
    // 91..142, 52 wide.
    EXPECT_EQ(s->At(90, 40), Cap(91, 40));
    EXPECT_EQ(s->At(141, 40), Cap(142, 40));
    EXPECT_EQ(s->At(142, 40), Cap(91, 40)) << "the tile repeats every 52 columns";
    // Worked: (399 - 90) % 52 = 49, so column 399 shows picture column 91 + 49 = 140, the same
    // column the right piece starts with at 400.
    EXPECT_EQ(s->At(399, 40), Cap(91 + (399 - 90) % 52, 40));
    EXPECT_EQ(s->At(400, 40), Cap(140, 40));
    // The right piece maps window columns 400..499 onto picture columns 140..239.
    EXPECT_EQ(s->At(499, 47), Cap(239, 47));

    // Buttons: close (475, 5, 495, 25), maximise (455, ...), minimise (435, ...),
    // one column of artwork between them.
    EXPECT_EQ(s->At(475, 5), Cap(240, 0));
    // Button images are 19 x 20, cut from column 240 on. The close slot's last column, 494,
    // therefore shows the right piece: 140 + (494 - 400) = 234.
    EXPECT_EQ(s->At(493, 24), Cap(258, 19));
    EXPECT_EQ(s->At(494, 10), Cap(140 + 94, 10));
    EXPECT_EQ(s->At(455, 5), Cap(240 + 38, 0)) << "maximise image";
    EXPECT_EQ(s->At(474, 10), Cap(140 + 74, 10));
    // The image strip holds close at 240, restore at 259, maximise at 278 and minimise at 297,
    // each 19 columns on from the last.
    EXPECT_EQ(s->At(435, 5), Cap(240 + 57, 0));
    EXPECT_EQ(s->At(434, 10), Cap(140 + 34, 10));
    EXPECT_EQ(s->At(475, 25), Cap(140 + 75, 25)) << "below the buttons";
    // These are the rectangles kept from this paint, in window coordinates.
    const ButtonRects& r = painter->ButtonRectangles();
    EXPECT_TRUE(Same(r[kCloseButton], RECT{475, 5, 495, 25}));
    EXPECT_TRUE(Same(r[kMaxRestoreButton], RECT{455, 5, 475, 25}));
    EXPECT_TRUE(Same(r[kMinimiseButton], RECT{435, 5, 455, 25}));

    // The title, white, inside (92, 11, 404, 29) only.
    EXPECT_GT(CountColour(*s, {92, 11, 404, 29}, RGB(255, 255, 255)), 20);
    // Outside the title rectangle and the menu row, every point must be caption art; the buttons
    // count as art because they come from the same picture.
    EXPECT_EQ(CountForeign(*s, {0, 0, 92, 26}), 0);
    EXPECT_EQ(CountForeign(*s, {92, 0, 404, 11}), 0);
    EXPECT_EQ(CountForeign(*s, {404, 0, 500, 48}), 0);

    // The menu row: drawn at (90, 26) in black, its item stored 22 above.
    const menubar::cMenuBar* bar = painter->MenuBar();
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->hMenu(), menu);
    ASSERT_EQ(bar->ItemCount(), 1);
    const RECT item = bar->ItemRect(1);
    // The item is stored with top -22, the measured menuYOffset, while its black text is found on
    // the surface from row 29 down.
    EXPECT_EQ(item.left, 96);
    EXPECT_EQ(item.top, -22);
    EXPECT_GT(CountColour(*s, {96, 29, item.right, 48}, RGB(0, 0, 0)), 5);
    // Nothing left of the item's x = 96 in the row is black.
    EXPECT_EQ(CountColour(*s, {0, 26, 96, 48}, RGB(0, 0, 0)), 0);

    // Sides from the left and right tiles, tile rows repeating from y = 48.
    for (int y : {48, 57, 58, 123, 389}) {
        // Worked: y = 123 gives (123 - 48) % 10 = 5, border row 5. The left side uses border
        // columns 0..9 and the right side 40..49.
        EXPECT_EQ(s->At(0, y), Bor(0, (y - 48) % 10)) << y;
        EXPECT_EQ(s->At(9, y), Bor(9, (y - 48) % 10)) << y;
        EXPECT_EQ(s->At(490, y), Bor(40, (y - 48) % 10)) << y;
        EXPECT_EQ(s->At(499, y), Bor(49, (y - 48) % 10)) << y;
    }
    // The bottom edge at y = 390 with its corners.
    EXPECT_EQ(s->At(0, 390), Bor(20, 0));
    // Bottom edge: corner columns 20..29 on the left and 60..69 on the right. Between them a
    // 10-column tile from column 30 repeats from x = 10; x = 255 gives (255 - 10) % 10 = 5, so
    // column 35.
    EXPECT_EQ(s->At(9, 399), Bor(29, 9));
    EXPECT_EQ(s->At(10, 390), Bor(30, 0));
    EXPECT_EQ(s->At(255, 395), Bor(35, 5));
    EXPECT_EQ(s->At(489, 399), Bor(39, 9));
    EXPECT_EQ(s->At(490, 390), Bor(60, 0));
    EXPECT_EQ(s->At(499, 399), Bor(69, 9));
    // The client area is not painted.
    EXPECT_EQ(s->At(10, 48), RGB(0, 0, 0));
    // Both client corners keep the surface's initial black.
    EXPECT_EQ(s->At(489, 389), RGB(0, 0, 0));
}

TEST_F(CaptionFixture, InactiveArtworkIsShiftedButTheButtonsAreNot)
{
    Make();
    SetActive(true);
    const auto active = Paint();
    SetActive(false);
    const auto inactive = Paint();

    // Inactive art is the active art shifted 400 columns: each piece keeps its layout but reads
    // from picture columns 400..639.
    EXPECT_EQ(inactive->At(0, 0), Cap(400, 0));
    EXPECT_EQ(inactive->At(60, 30), Cap(460, 30));
    // Worked: (200 - 90) % 52 = 6, giving picture column 400 + 91 + 6 = 497.
    EXPECT_EQ(inactive->At(200, 40), Cap(400 + 91 + (200 - 90) % 52, 40));
    EXPECT_EQ(inactive->At(420, 40), Cap(560, 40));
    EXPECT_EQ(inactive->At(499, 47), Cap(639, 47));
    // Buttons still come from the strip at 240 on, so they match the active paint point for point.
    for (POINT p : {POINT{475, 5}, POINT{460, 20}, POINT{440, 12}})
        EXPECT_EQ(inactive->At(p.x, p.y), active->At(p.x, p.y)) << p.x;

    // Silver at normal weight against white in bold.
    const RECT title{92, 11, 404, 29};
    const int silver = CountColour(*inactive, title, RGB(0xC0, 0xC0, 0xC0));
    const int white = CountColour(*active, title, RGB(255, 255, 255));
    // The inactive title contains no white, only silver.
    EXPECT_EQ(CountColour(*inactive, title, RGB(255, 255, 255)), 0);
    EXPECT_GT(silver, 20);
    EXPECT_GT(white, silver) << "bold strokes cover more";
}

TEST_F(CaptionFixture, MaximisedWindowShowsTheRestoreImage)
{
    Make();
    // Only the style bit is set, with no real maximise, yet the paint switches to the restore
    // image.
    SetWindowLongPtrW(hwnd, GWL_STYLE, GetWindowLongPtrW(hwnd, GWL_STYLE) | WS_MAXIMIZE);
    const auto s = Paint();
    // The restore image starts at picture column 259; its bottom-right point (473, 24) is offset
    // (18, 19), which gives column 277.
    EXPECT_EQ(s->At(455, 5), Cap(240 + 19, 0));
    EXPECT_EQ(s->At(473, 24), Cap(240 + 19 + 18, 19));
}

TEST_F(CaptionFixture, StylesWithoutMinimiseOrWithoutSystemMenu)
{
    Make({.style = WS_OVERLAPPEDWINDOW & ~WS_MINIMIZEBOX});
    auto s = Paint();
    EXPECT_EQ(s->At(475, 5), Cap(240, 0));
    EXPECT_EQ(s->At(455, 5), Cap(278, 0));
    EXPECT_EQ(s->At(435, 5), Cap(140 + 35, 5)) << "no minimise button";
    EXPECT_EQ((painter->ButtonStyleFlags()), (ButtonFlags{true, true, false}));

    // Replacing the whole style also clears the window's other bits; only the button bits change
    // the paint.
    SetWindowLongPtrW(hwnd, GWL_STYLE, WS_OVERLAPPEDWINDOW & ~WS_SYSMENU);
    s = Paint();
    EXPECT_EQ(s->At(475, 5), Cap(278, 0)) << "maximise takes the rightmost place";
    EXPECT_EQ(s->At(455, 5), Cap(297, 0));
    EXPECT_EQ(s->At(435, 5), Cap(140 + 35, 5));
}

TEST_F(CaptionFixture, NarrowWindowHasNoTitleAndAShortMenuRow)
{
    Make({.width = 200});
    SetActive(true);
    const auto s = Paint(200, 400);
    EXPECT_EQ(s->At(101, 40), Cap(140, 40)) << "right piece pushed to r";
    EXPECT_EQ(s->At(90, 10), Cap(91, 10));
    EXPECT_EQ(s->At(100, 10), Cap(101, 10));
    // Buttons follow the right piece: close starts 75 columns past it, 101 + 75 = 176 here, just
    // as 400 + 75 = 475 in the wide window.
    EXPECT_EQ(s->At(176, 5), Cap(240, 0)) << "close at 176";
    EXPECT_EQ(CountColour(*s, {0, 0, 200, 48}, RGB(255, 255, 255)), 0) << "no title";
    // The row is 11 pixels wide: nothing of it beyond x = 101.
    EXPECT_EQ(CountForeign(*s, {101, 0, 200, 48}), 0);
}

TEST_F(CaptionFixture, EmptyTitleIsNotDrawn)
{
    Make({.title = L""});
    SetActive(true);
    const auto s = Paint();
    // With an empty title, no white appears anywhere in the caption.
    EXPECT_EQ(CountColour(*s, {0, 0, 500, 48}, RGB(255, 255, 255)), 0);
}

// --- buttons and hit testing -----------------------------------------------------------------------------------

TEST_F(CaptionFixture, HitTestAnswersSysMenuOverTheEmblemAndTheButtons)
{
    Make();
    // Painting fills in the button rectangles before the cases are checked.
    const auto s = Paint();
    struct Case {
        POINT p;
        long expected;
    };
    // (12, 11) and (41, 42) lie inside the emblem, while (42, 20) and (20, 43) lie just outside
    // it. All three buttons answer HTSYSMENU, with right and bottom exclusive, so column 495 and
    // row 25 are caption.
    const Case cases[] = {
        {{12, 11}, HTSYSMENU}, {{41, 42}, HTSYSMENU}, {{42, 20}, HTCAPTION}, {{20, 43}, HTCAPTION},
        {{475, 5}, HTSYSMENU}, {{494, 24}, HTSYSMENU}, {{495, 10}, HTCAPTION}, {{435, 24}, HTSYSMENU},
        {{434, 10}, HTCAPTION}, {{460, 25}, HTCAPTION},
    };
    for (const Case& c : cases) {
        // Seeded with HTCAPTION, so points the painter leaves alone read as caption.
        long code = HTCAPTION;
        painter->HitTest(c.p.x, c.p.y, code);
        EXPECT_EQ(code, c.expected) << c.p.x << ", " << c.p.y;
    }
}

TEST_F(CaptionFixture, WindowAnswersSysMenuOverTheEmblem)
{
    Make();
    ShowWindow(hwnd, SW_SHOWNA);
    RECT w{};
    GetWindowRect(hwnd, &w);
    // The real cursor is placed and waited for, so the window's hit test runs with the cursor
    // actually at the point tested.
    ASSERT_TRUE(SetCursorPos(w.left + 25, w.top + 30));
    ASSERT_TRUE(testsupport::PumpUntil([&] {
        POINT p{};
        GetCursorPos(&p);
        return p.x == w.left + 25 && p.y == w.top + 30;
    }));
    // (25, 30) from the window's corner lies in the emblem; (250, 15) lies in plain caption.
    EXPECT_EQ(SendMessageW(hwnd, WM_NCHITTEST, 0, MAKELPARAM(w.left + 25, w.top + 30)), HTSYSMENU);
    ASSERT_TRUE(SetCursorPos(w.left + 250, w.top + 15));
    ASSERT_TRUE(testsupport::PumpUntil([&] {
        POINT p{};
        GetCursorPos(&p);
        return p.x == w.left + 250;
    }));
    EXPECT_EQ(SendMessageW(hwnd, WM_NCHITTEST, 0, MAKELPARAM(w.left + 250, w.top + 15)), HTCAPTION);
}

TEST_F(CaptionFixture, PressAndReleaseFlowsPostTheirCommands)
{
    struct Case {
        const char* name;
        LONG_PTR extraStyle;
        POINT press;
        POINT release;
        std::vector<WPARAM> posted;
    };
    // Release presses at its own point before letting go. In the second case, the press on
    // minimise replaces the one on close, so its release posts SC_MINIMIZE. Releasing off the
    // buttons or on the emblem posts nothing.
    const Case cases[] = {
        {"close", 0, kOnClose, kOnClose, {SC_CLOSE}},
        {"press close, release minimise", 0, kOnClose, kOnMinimise, {SC_MINIMIZE}},
        {"maximise", 0, kOnMaxRestore, kOnMaxRestore, {SC_MAXIMIZE}},
        {"restore", WS_MAXIMIZE, kOnMaxRestore, kOnMaxRestore, {SC_RESTORE}},
        {"minimise", 0, kOnMinimise, kOnMinimise, {SC_MINIMIZE}},
        {"release outside", 0, kOnClose, kOffButtons, {}},
        {"release on the emblem", 0, kOnMinimise, POINT{20, 20}, {}},
    };
    Make();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        g_sysCommands.clear();
        // The style is reset for each case, so WS_MAXIMIZE from the restore case does not carry
        // into the cases after it.
        SetWindowLongPtrW(hwnd, GWL_STYLE, WS_OVERLAPPEDWINDOW | c.extraStyle);
        // Each case gets a fresh surface and freshly placed button rectangles.
        const auto s = Paint();
        bool handled = false;
        painter->NCMouseDown(c.press.x, c.press.y, handled, s->dc(), 0, 0, 500, 400);
        EXPECT_TRUE(handled);
        Release(c.release, s->dc());
        EXPECT_EQ(Posted(), c.posted);
        // Every release clears all pressed flags, whatever was posted.
        EXPECT_EQ(painter->PressedFlags(), (ButtonFlags{false, false, false}));
        // Every button is drawn normal again.
        EXPECT_EQ(s->At(475, 5), Cap(240, 0));
        EXPECT_EQ(s->At(435, 5), Cap(297, 0));
    }
}

// The whole way: the manager's hit test, press and release with the cursor
// really over the close button.
TEST_F(CaptionFixture, ClickOnCloseThroughTheWindowPostsClose)
{
    Make();
    ShowWindow(hwnd, SW_SHOWNA);
    RECT w{};
    GetWindowRect(hwnd, &w);
    // Five rows below kOnClose, at row 15, is still inside the close rectangle (rows 5..24).
    const POINT at{w.left + kOnClose.x, w.top + kOnClose.y + 5};
    ASSERT_TRUE(SetCursorPos(at.x, at.y));
    ASSERT_TRUE(testsupport::PumpUntil([&] {
        POINT p{};
        GetCursorPos(&p);
        return p.x == at.x && p.y == at.y;
    }));
    const LPARAM lp = MAKELPARAM(at.x, at.y);
    ASSERT_EQ(SendMessageW(hwnd, WM_NCHITTEST, 0, lp), HTSYSMENU);
    // The press carries the HTSYSMENU code returned above, and it marks close pressed.
    SendMessageW(hwnd, WM_NCLBUTTONDOWN, HTSYSMENU, lp);
    EXPECT_TRUE(painter->PressedFlags()[kCloseButton]);
    SendMessageW(hwnd, WM_NCLBUTTONUP, HTSYSMENU, lp);
    EXPECT_EQ(Posted(), std::vector<WPARAM>{SC_CLOSE});
    EXPECT_FALSE(painter->PressedFlags()[kCloseButton]);
}

TEST_F(CaptionFixture, PressDrawsPressedAndOffButtonPressesAreNotHandled)
{
    Make();
    const auto s = Paint();
    bool handled = false;
    painter->NCMouseDown(kOnMinimise.x, kOnMinimise.y, handled, s->dc(), 0, 0, 500, 400);
    EXPECT_TRUE(handled);
    EXPECT_EQ(s->At(435, 5), Cap(297, 20)) << "pressed image";
    EXPECT_EQ(s->At(475, 5), Cap(240, 0));
    EXPECT_EQ(painter->PressedFlags(), (ButtonFlags{false, false, true}));

    handled = false;
    painter->NCMouseDown(20, 20, handled, s->dc(), 0, 0, 500, 400);
    EXPECT_FALSE(handled) << "the emblem's press goes on to the window menu";
}

TEST_F(CaptionFixture, ButtonWithoutItsStyleIsNeitherHitNorPressed)
{
    Make({.style = WS_OVERLAPPEDWINDOW & ~WS_MINIMIZEBOX});
    const auto s = Paint();
    long code = HTCAPTION;
    // Column 440 is where minimise would be; without that button it is plain caption for hit test,
    // press and release alike.
    painter->HitTest(440, 10, code);
    EXPECT_EQ(code, HTCAPTION);
    bool handled = false;
    painter->NCMouseDown(440, 10, handled, s->dc(), 0, 0, 500, 400);
    EXPECT_FALSE(handled);
    Release({440, 10}, s->dc());
    EXPECT_TRUE(Posted().empty());
}

TEST_F(CaptionFixture, PressedButtonTheCursorLeftIsRedrawnNormal)
{
    Make();
    ShowWindow(hwnd, SW_SHOWNA);
    SetActive(true);
    // Draws straight onto the shown window, so pressed and normal images can be read back from its
    // frame.
    const menubar::WindowDC dc = menubar::WindowDC::Whole(hwnd);
    ASSERT_TRUE(dc);
    ASSERT_EQ(GetPixel(dc.get(), 476, 6), Cap(241, 1)) << "the window shows its frame";

    Press(kOnClose, dc.get());
    // The pressed image sits 20 rows below the normal one: (241, 1) becomes (241, 21).
    EXPECT_EQ(GetPixel(dc.get(), 476, 6), Cap(241, 21));
    long code = HTCAPTION;
    painter->HitTest(kOnClose.x, kOnClose.y, code);
    EXPECT_EQ(GetPixel(dc.get(), 476, 6), Cap(241, 21)) << "still over it";
    // A hit test away from the pressed button repaints it normal but leaves it pressed, and the
    // release there then posts nothing.
    painter->HitTest(kOffButtons.x, kOffButtons.y, code);
    EXPECT_EQ(GetPixel(dc.get(), 476, 6), Cap(241, 1)) << "left: drawn normal";
    EXPECT_TRUE(painter->PressedFlags()[kCloseButton]) << "still pressed until the release";
    painter->NCMouseUp(kOffButtons.x, kOffButtons.y, dc.get(), 0, 0, 500, 400);
    EXPECT_TRUE(Posted().empty());
}

// --- the menu row ----------------------------------------------------------------------------------------------------

TEST_F(CaptionFixture, MenuNotificationsReachTheMenuBar)
{
    Make();
    SetActive(true);
    Paint();
    HMENU popup = GetSubMenu(menu, 0);
    // Opening the popup makes its items owner-drawn, and leaving the menu loop turns them back.
    painter->InitMenuPopup(reinterpret_cast<WPARAM>(popup), 0);
    MENUITEMINFOW info{sizeof info, MIIM_FTYPE};
    GetMenuItemInfoW(popup, 0, TRUE, &info);
    EXPECT_TRUE(info.fType & MFT_OWNERDRAW);
    painter->ExitMenuLoop();
    GetMenuItemInfoW(popup, 0, TRUE, &info);
    EXPECT_FALSE(info.fType & MFT_OWNERDRAW);

    EXPECT_EQ(painter->AltKeyAccelerator('Q'), 0) << "no item has that letter";
}

// --- resources ---------------------------------------------------------------------------------------------------------

using testsupport::NearlyFullGdiTable;

TEST_F(CaptionFixture, AThousandPaintsLeakNoGdiObjects)
{
    Make();
    SetActive(true);
    Surface s(500, 400);
    painter->NCPaint(s.dc(), 0, 0, 500, 400); // the work surfaces grow once
    // The font selected before the loop must still be selected afterwards, so each paint restores
    // whatever it selects into the caller's DC.
    const HGDIOBJ fontBefore = GetCurrentObject(s.dc(), OBJ_FONT);
    {
        // table holds handles until close to the limit, so a paint leaking even one object per
        // call would run out within 1000 paints. The pixel check on every paint shows painting
        // keeps working.
        const NearlyFullGdiTable table(60);
        if (!table.ReachedLimit())
            GTEST_SKIP() << "no GDI handle limit within reach";
        for (int i = 0; i < 1000; ++i) {
            painter->NCPaint(s.dc(), 0, 0, 500, 400);
            ASSERT_EQ(s.At(0, 390), Bor(20, 0)) << "paint " << i;
        }
        // The reserve is still there.
        std::vector<menubar::UniqueRegion> probe;
        // After the loop, 40 fresh regions must still be creatable from what table left free; any
        // fewer would mean the paints kept handles.
        for (int i = 0; i < 40; ++i) {
            probe.emplace_back(CreateRectRgn(0, 0, 1, 1));
            ASSERT_TRUE(probe.back()) << "reserve used up after 1000 paints";
        }
    }
    EXPECT_EQ(GetCurrentObject(s.dc(), OBJ_FONT), fontBefore) << "nothing left selected in the caller's DC";
}
