/*
 * Paints a window frame cut from two pictures, a caption strip and a border strip, and answers the
 * frame manager's calls as its INCAreaModifier. Attach copies the pictures into memory surfaces,
 * creates the menu bar and the cNCCalcSize manager, and has the frame redrawn. Detach takes both
 * off and gives the window its menu back. NCPaint composes the caption band off-screen (left and
 * right pieces, tiled middle, buttons, title, menu row), copies it to the window, then builds the
 * sides and bottom edge by block copies. HitTest and the mouse handlers test against the button
 * rectangles and style flags set by the last paint, and pressed_ carries a press from NCMouseDown
 * to NCMouseUp.
 */
#include "wordlook/frame/cNeoCaption.h"

#include "wordlook/frame/cNCCalcSize.h"
#include "wordlook/menubar/GdiObjects.h"
#include "wordlook/menubar/cMenuBar.h"

#include <algorithm>
#include <string>

namespace frame {
namespace {

using menubar::SelectGuard;
using menubar::UniqueFont;

// Titles stay on one line, show '&' literally and end in an ellipsis when they do not fit the
// title rectangle.
constexpr UINT kTitleFormat = DT_SINGLELINE | DT_NOPREFIX | DT_END_ELLIPSIS;

// Holds the window-update lock for the set-up and gives it up on every path.
class WindowUpdateLock {
public:
    // LockWindowUpdate fails while another window holds the lock; held_ records whether this
    // object got it, so Release unlocks only a lock it owns.
    explicit WindowUpdateLock(HWND hwnd) noexcept : held_(LockWindowUpdate(hwnd) != FALSE) {}
    ~WindowUpdateLock() { Release(); }
    WindowUpdateLock(const WindowUpdateLock&) = delete;
    WindowUpdateLock& operator=(const WindowUpdateLock&) = delete;

    // Only the first call unlocks, so the destructor's call after an explicit Release does
    // nothing.
    void Release() noexcept
    {
        if (held_) {
            held_ = false;
            LockWindowUpdate(nullptr);
        }
    }

private:
    bool held_;
};

void Copy(HDC to, long x, long y, long w, long h, HDC from, long sx, long sy) noexcept
{
    BitBlt(to, x, y, w, h, from, sx, sy, SRCCOPY);
}

std::wstring WindowTitle(HWND hwnd)
{
    // Makes room for the terminating null. The reported length can exceed the real text, so the
    // resize trims to the count actually copied, and a failed read (0) leaves an empty string.
    std::wstring text(static_cast<size_t>(GetWindowTextLengthW(hwnd)) + 1, L'\0');
    text.resize(static_cast<size_t>(std::max(0, GetWindowTextW(hwnd, text.data(), static_cast<int>(text.size())))));
    return text;
}

// The form's own repaint, as the manager's Display asks for it.
void RefreshForm(HWND hwnd) noexcept
{
    // RDW_UPDATENOW paints at once, so the form and all its children are repainted before the call
    // returns.
    RedrawWindow(hwnd, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
}

} // namespace

ButtonFlags ButtonsOfStyle(LONG_PTR style) noexcept
{
    // The order matches the kCloseButton, kMaxRestoreButton and kMinimiseButton indices.
    return {(style & WS_SYSMENU) != 0, (style & WS_MAXIMIZEBOX) != 0, (style & WS_MINIMIZEBOX) != 0};
}

CaptionGeometry MeasureCaption(long lLeft, long lRight, long lBottom, long c, long t, const CaptionSkin& skin) noexcept
{
    CaptionGeometry g;
    // Example with lLeft 0, lRight 399, activeRightStart 150, activeRightEnd 199, c 60 and t 4: r
    // is 50 and rightPieceX is 350, not narrow; closeRightEdge is 350 + 50 - 4 + 4 = 400; the
    // title is {92, 5, 303, 32}; the menu row sits at y 30, 30 high, with offset -28.
    g.rightPieceWidth = skin.activeRightEnd - skin.activeRightStart + 1;
    const long r = g.rightPieceWidth;
    g.rightPieceX = lRight - r + 1;
    // The caption is narrow when the right piece would start less than one piece width from the
    // left edge. It is then held at r + lLeft: lRight 79 gives 30, raised to 50, and NCPaint skips
    // the title.
    g.narrow = g.rightPieceX < r + lLeft;
    if (g.narrow)
        g.rightPieceX = r + lLeft;
    g.closeRightEdge = g.rightPieceX + r - t + 4;
    g.title = {lLeft + 92, t + 1, lRight - 96, t + 1 + (c - t - 2) / 2};
    g.menuLeft = skin.activeLeftEnd;
    g.menuTop = c / 2;
    g.menuWidth = g.rightPieceX - skin.activeLeftEnd;
    g.menuHeight = c / 2;
    g.menuYOffset = 2 - c / 2;
    // The bottom edge never rises into the caption: a window shorter than c + t puts it at c.
    g.bottomEdgeY = std::max(lBottom - t, c);
    return g;
}

void PlaceButtons(ButtonRects& rects, const ButtonFlags& has, const CaptionGeometry& g, long lTop,
                  const CaptionSkin& skin) noexcept
{
    // Leaves one pixel between neighbours. With closeRightEdge 400 and buttonWidth 20 (w 21),
    // close is 379..400, maximise 358..379 and minimise 337..358; without a maximise box, minimise
    // moves right to 358..379.
    const long w = skin.buttonWidth + 1;
    const long top = lTop + 5;
    const long bottom = top + skin.buttonHeight;
    RECT& close = rects[kCloseButton];
    RECT& maxRestore = rects[kMaxRestoreButton];
    RECT& minimise = rects[kMinimiseButton];

    // Set even without a close button, so the maximise place still starts at closeRightEdge.
    close.left = g.closeRightEdge;
    if (has[kCloseButton])
        close = {g.closeRightEdge - w, top, g.closeRightEdge, bottom};
    if (has[kMaxRestoreButton])
        maxRestore = {close.left - w, top, close.left, bottom};
    else
        maxRestore.left = close.left;
    if (has[kMinimiseButton])
        minimise = {maxRestore.left - w, top, maxRestore.left, bottom};
    else
        minimise.left = maxRestore.left;
}

LOGFONTW FontToLogFont(const menubar::StdFont& font, HDC hdc)
{
    return font.LogFont(GetDeviceCaps(hdc, LOGPIXELSY));
}

// --- construction ------------------------------------------------------------

std::shared_ptr<cNeoCaption> cNeoCaption::Create()
{
    return std::make_shared<cNeoCaption>();
}

cNeoCaption::cNeoCaption()
    : captionFont_(menubar::StdFont::Create(L"MS Sans Serif")), menuFont_(menubar::StdFont::Create(L"MS Sans Serif"))
{
}

// The manager and the menu bar are subscribed to the window by address: a
// painter that goes while its window lives must take them off first, or the
// window's next message would reach freed objects.
cNeoCaption::~cNeoCaption()
{
    // A destroyed window is not touched. Anything Detach raises is swallowed, because an exception
    // leaving a destructor ends the program.
    if (hwnd_ && IsWindow(hwnd_)) {
        try {
            Detach();
        } catch (...) {
        }
    }
}

void cNeoCaption::CaptionFont(std::shared_ptr<menubar::StdFont> font) noexcept
{
    if (font)
        captionFont_ = std::move(font);
}

void cNeoCaption::MenuFont(std::shared_ptr<menubar::StdFont> font) noexcept
{
    if (font)
        menuFont_ = std::move(font);
}

// --- attaching -----------------------------------------------------------------

void cNeoCaption::Detach()
{
    if (manager_)
        manager_->Detach();
    // The menu handle is read before the menu bar detaches and is put back on the window
    // afterwards, so the window shows its own menu again.
    HMENU menu = nullptr;
    if (menuBar_) {
        menu = menuBar_->hMenu();
        menuBar_->Detach();
    }
    if (menu)
        SetMenu(hwnd_, menu);
}

void cNeoCaption::Attach(HWND f, HBITMAP PicCaption, HBITMAP PicBorder, long lButtonWidth, long lButtonHeight,
                         long lActiveLeftEnd, long lActiveRightStart, long lActiveRightEnd, long lInactiveOffset)
{
    // Stops the window from repainting while its frame, menu and manager change; if anything below
    // raises, the destructor unlocks.
    WindowUpdateLock lock(f);
    Detach();

    // band_ and side_ start empty and are sized on each paint.
    captionPicture_ = std::make_unique<menubar::cMemDC>();
    captionPicture_->CreateFromPicture(PicCaption);
    borderPicture_ = std::make_unique<menubar::cMemDC>();
    borderPicture_->CreateFromPicture(PicBorder);
    band_ = std::make_unique<menubar::cMemDC>();
    side_ = std::make_unique<menubar::cMemDC>();

    // The order follows CaptionSkin's fields: button size, left end, right piece start and end,
    // then inactive offset.
    skin_ = {lButtonWidth, lButtonHeight, lActiveLeftEnd, lActiveRightStart, lActiveRightEnd, lInactiveOffset};
    hwnd_ = f;

    menuBar_ = menubar::cMenuBar::Create();
    menuBar_->Attach(hwnd_);
    menuBar_->SetMenuFont(menuFont_);
    menuBar_->SetColors(activeMenuColor_, activeMenuColorOver_, inactiveMenuColor_, menuBackgroundColor_);
    menuBar_->CaptionHeight(captionPicture_->Height());

    manager_ = std::make_shared<cNCCalcSize>();
    manager_->Attach(*this);
    // Known before the first paint, so Detach can give the menu back even
    // when the window was never painted.
    menuBar_->hMenu(manager_->hMenu());
    manager_->Display([this] { RefreshForm(hwnd_); });

    // Paints made under the lock would be swallowed, so the lock ends before
    // the frame is painted active.
    lock.Release();
    // A hidden window is not brought to the foreground or given focus.
    if (IsWindowVisible(hwnd_)) {
        SetForegroundWindow(hwnd_);
        SetFocus(hwnd_);
        SendMessageW(hwnd_, WM_NCACTIVATE, TRUE, 0);
    }
}

// --- margins -------------------------------------------------------------------

void cNeoCaption::GetTopMarginHeight(long& cy)
{
    // Each margin getter leaves its out-value untouched when its picture is missing, so the
    // manager's own margin stands. All three border margins use the border picture's height t,
    // since its tiles are t square.
    if (captionPicture_)
        cy = captionPicture_->Height();
}

void cNeoCaption::GetLeftMarginWidth(long& cx)
{
    if (borderPicture_)
        cx = borderPicture_->Height();
}

void cNeoCaption::GetRightMarginWidth(long& cx)
{
    if (borderPicture_)
        cx = borderPicture_->Height();
}

void cNeoCaption::GetBottomMarginHeight(long& cy)
{
    if (borderPicture_)
        cy = borderPicture_->Height();
}

// --- painting ------------------------------------------------------------------

bool cNeoCaption::WindowActive() const noexcept
{
    return manager_ && manager_->WindowActive();
}

// Everything is composed off-screen and reaches the window in four block
// copies: the caption band, the two sides and the bottom edge.
void cNeoCaption::NCPaint(HDC hdc, long lLeft, long lTop, long lRight, long lBottom)
{
    // Without both pictures there is nothing to cut the frame from.
    if (!captionPicture_ || !borderPicture_ || !captionPicture_->hdc() || !borderPicture_->hdc())
        return;
    const long c = captionPicture_->Height();
    const long t = borderPicture_->Height();

    // Edges are inclusive, hence +1. The side surface holds the left edge in columns 0..t and the
    // right edge in t..2t.
    band_->Width(lRight - lLeft + 1);
    band_->Height(c);
    side_->Width(2 * t);
    side_->Height(lBottom - lTop + 1);
    const HDC band = band_->hdc();
    if (!band || !side_->hdc())
        return;

    const bool active = WindowActive();
    LOGFONTW lf = FontToLogFont(*captionFont_, hdc);
    // The active caption is bold; RenderMenuRow sets the weight back to normal for the menu.
    if (active)
        lf.lfWeight = FW_BOLD;
    // The guard is declared after the font, so it is destroyed first and the font is deselected
    // from the band before it is deleted.
    const UniqueFont captionFont(CreateFontIndirectW(&lf));
    const SelectGuard selectCaptionFont(band, captionFont.get());

    // s shifts every cut from the caption picture into the inactive artwork.
    const long s = active ? 0 : skin_.inactiveOffset;
    const CaptionGeometry g = MeasureCaption(lLeft, lRight, lBottom, c, t, skin_);
    ComposeBand(lLeft, lTop, g, s);
    if (!g.narrow)
        DrawTitle(band, g);
    RenderMenuRow(band, lf, g);
    // Band coordinates equal window coordinates. This copy must come before PaintBottom, which
    // overwrites the band's top rows.
    Copy(hdc, 0, 0, band_->Width(), band_->Height(), band, 0, 0);

    PaintSides(hdc, lLeft, lTop, lRight, lBottom);
    PaintBottom(hdc, lLeft, lRight, lBottom);
}

void cNeoCaption::ComposeBand(long lLeft, long lTop, const CaptionGeometry& g, long s)
{
    const HDC band = band_->hdc();
    const HDC picture = captionPicture_->hdc();
    const long c = captionPicture_->Height();

    // The left piece is cut from column s; the right piece from s + activeRightStart, r wide.
    Copy(band, lLeft, lTop, lLeft + skin_.activeLeftEnd, c, picture, s, 0);
    Copy(band, g.rightPieceX, lTop, g.rightPieceWidth, c, picture, s + skin_.activeRightStart, 0);

    // has_ is refreshed from the current style on every paint, so HitTest and the mouse handlers
    // test against what the last paint saw.
    has_ = ButtonsOfStyle(GetWindowLongPtrW(hwnd_, GWL_STYLE));
    PlaceButtons(buttons_, has_, g, lTop, skin_);
    for (int k = kCloseButton; k <= kMinimiseButton; ++k)
        DrawCaptionButton(band, k, false);

    // Middle tiles run from lLeft + 90 to the right piece, the last one clipped. With rightPieceX
    // 330 they start at 90, 142, 194, 246 and 298, the last 32 wide.
    for (long i = lLeft + kMiddleStart; i < g.rightPieceX; i += kMiddleTileWidth)
        Copy(band, i, 0, std::min(kMiddleTileWidth, g.rightPieceX - i), c, picture, s + skin_.activeLeftEnd + 1, 0);
}

void cNeoCaption::DrawTitle(HDC band, const CaptionGeometry& g)
{
    // Transparent, so the caption artwork shows behind the letters; the colour is translated on
    // every paint.
    SetBkMode(band, TRANSPARENT);
    const forms::OleColor colour = WindowActive() ? activeCaptionColor_ : inactiveCaptionColor_;
    SetTextColor(band, static_cast<COLORREF>(forms::TranslateColor(colour)));
    const std::wstring title = WindowTitle(hwnd_);
    if (title.empty())
        return;
    // DrawTextW takes a writable rectangle, so the geometry's rectangle is copied first.
    RECT r = g.title;
    DrawTextW(band, title.c_str(), static_cast<int>(title.size()), &r, kTitleFormat);
}

// The row uses the caption's face and size at normal weight.
void cNeoCaption::RenderMenuRow(HDC band, const LOGFONTW& captionFace, const CaptionGeometry& g)
{
    if (!menuBar_ || !manager_)
        return;
    // Read from the manager on every paint, so the row shows the menu the manager currently holds.
    menuBar_->hMenu(manager_->hMenu());
    LOGFONTW lf = captionFace;
    lf.lfWeight = FW_NORMAL;
    const UniqueFont menuFont(CreateFontIndirectW(&lf));
    menuBar_->Render(menuFont.get(), band, g.menuLeft, g.menuTop, g.menuWidth, g.menuHeight, g.menuYOffset);
}

// The side edges grow in the side surface by doubling the block already
// made, so a tall window costs a handful of copies.
void cNeoCaption::PaintSides(HDC hdc, long lLeft, long lTop, long lRight, long lBottom)
{
    const HDC side = side_->hdc();
    const HDC border = borderPicture_->hdc();
    const long c = captionPicture_->Height();
    const long t = borderPicture_->Height();
    // With t 0 the loop below would never advance.
    if (t <= 0)
        return;
    const long first = c + lTop;

    long y = first;
    long n = t;
    HDC source = border;
    long leftColumn = 0;
    long rightColumn = 4 * t;
    long sourceRow = 0;
    bool firstPass = true;
    // The first pass copies t rows from the border picture (left side from column 0, right side
    // from column 4t). Later passes copy rows already built from row first onward, doubling after
    // the second pass. With t 4, first 60 and lBottom 299, y goes 64, 68, 76, 92, 124, 188, 316
    // and stops past 295.
    do {
        Copy(side, 0, y, t, n, source, leftColumn, sourceRow);
        Copy(side, t, y, t, n, source, rightColumn, sourceRow);
        y += n;
        if (firstPass) {
            firstPass = false;
            source = side;
            leftColumn = 0;
            rightColumn = t;
            sourceRow = first;
        } else {
            n *= 2;
        }
    } while (y < lBottom - t);

    // Rows first to lBottom go to the window: the left column at lLeft, the right column at lRight
    // - t.
    Copy(hdc, lLeft, first, t, lBottom - first, side, 0, first);
    Copy(hdc, lRight - t, first, t, lBottom - first, side, t, first);
}

// The bottom edge reuses the band's first rows once the band is on screen.
void cNeoCaption::PaintBottom(HDC hdc, long lLeft, long lRight, long lBottom)
{
    const HDC band = band_->hdc();
    const HDC border = borderPicture_->hdc();
    const long c = captionPicture_->Height();
    const long t = borderPicture_->Height();
    if (t <= 0)
        return;

    // Builds the bottom edge in the band's top t rows: one tile from border column 3t, then each
    // tile copied from the one before it. With lLeft 0, lRight 399 and t 4, tiles land at 4, 8 ...
    // 394, then corners from columns 2t and 6t cover 0..4 and 395..399.
    long x = lLeft + t;
    Copy(band, x, 0, t, t, border, 3 * t, 0);
    while (x + t < lRight - t) {
        Copy(band, x + t, 0, t, t, band, x, 0);
        x += t;
    }
    Copy(band, lLeft, 0, t, t, border, 2 * t, 0);
    Copy(band, lRight - t, 0, t, t, border, 6 * t, 0);
    // Drawn at the same y as CaptionGeometry::bottomEdgeY, never inside the caption.
    Copy(hdc, lLeft, std::max(lBottom - t, c), band_->Width(), t, band, 0, 0);
}

// The restore image stands in the middle place while the window is maximised.
void cNeoCaption::DrawCaptionButton(HDC hdc, int index, bool pressed)
{
    // Out-of-range indices and buttons the style lacks draw nothing.
    if (index < kCloseButton || index > kMinimiseButton || !has_[static_cast<size_t>(index)] || !captionPicture_)
        return;
    const long w = skin_.buttonWidth;
    // Pressed images sit one button height below the normal ones.
    const long sourceRow = pressed ? skin_.buttonHeight : 0;
    // Images start at column 240 in the order close, restore, maximise, minimise, each buttonWidth
    // apart; with width 20 that is 240, 260, 280 and 300.
    long column = kButtonImagesColumn;
    switch (index) {
    case kCloseButton:
        break;
    case kMaxRestoreButton:
        column += (GetWindowLongPtrW(hwnd_, GWL_STYLE) & WS_MAXIMIZE) ? w : 2 * w;
        break;
    default:
        column += 3 * w;
        break;
    }
    const RECT& r = buttons_[static_cast<size_t>(index)];
    Copy(hdc, r.left, r.top, w, skin_.buttonHeight, captionPicture_->hdc(), column, sourceRow);
}

// --- buttons and hit testing -------------------------------------------------------

void cNeoCaption::HitTest(long x, long y, long& eHitTest)
{
    // Without a window, eHitTest keeps the manager's own code.
    if (!hwnd_)
        return;
    const POINT p{x, y};
    // The emblem area and each present button all answer HTSYSMENU; elsewhere the manager's code
    // stands.
    if (PtInRect(&kWindowMenuArea, p)) {
        eHitTest = HTSYSMENU;
        return;
    }
    ButtonFlags over{};
    for (size_t k = 0; k < over.size(); ++k) {
        over[k] = has_[k] && PtInRect(&buttons_[k], p);
        if (over[k])
            eHitTest = HTSYSMENU;
    }
    // A pressed button the cursor has left looks normal again; it stays
    // pressed until the release.
    const menubar::WindowDC dc = menubar::WindowDC::Whole(hwnd_);
    // Button rectangles are in window coordinates, so a DC over the whole window draws them in
    // place. Without a DC, the hit code already set still stands.
    if (!dc)
        return;
    for (size_t k = 0; k < over.size(); ++k) {
        if (has_[k] && pressed_[k] != over[k])
            DrawCaptionButton(dc.get(), static_cast<int>(k), false);
    }
}

void cNeoCaption::NCMouseDown(long x, long y, bool& bHandled, HDC hdc, long, long, long, long)
{
    const POINT p{x, y};
    // bHandled is only ever set true, so the caller's value survives a press outside the buttons.
    for (size_t k = 0; k < buttons_.size(); ++k) {
        if (has_[k] && PtInRect(&buttons_[k], p)) {
            DrawCaptionButton(hdc, static_cast<int>(k), true);
            pressed_[k] = true;
            bHandled = true;
        }
    }
}

// The commands are posted: the window acts on them after this message.
void cNeoCaption::NCMouseUp(long x, long y, HDC hdc, long, long, long, long)
{
    if (!manager_)
        return;
    const POINT p{x, y};
    // A button fires only if it was pressed and the release falls inside it; moving off before
    // releasing cancels it.
    const auto releasedOn = [&](int k) {
        const auto i = static_cast<size_t>(k);
        return has_[i] && pressed_[i] && PtInRect(&buttons_[i], p);
    };
    if (releasedOn(kCloseButton))
        manager_->SysCommand(SC_CLOSE);
    // Read from the style at release time: a maximised window restores, any other window
    // maximises.
    if (releasedOn(kMaxRestoreButton))
        manager_->SysCommand((GetWindowLongPtrW(hwnd_, GWL_STYLE) & WS_MAXIMIZE) ? SC_RESTORE : SC_MAXIMIZE);
    if (releasedOn(kMinimiseButton))
        manager_->SysCommand(SC_MINIMIZE);
    // Every button is drawn normal and all press flags are cleared, whether or not a command was
    // posted.
    for (int k = kCloseButton; k <= kMinimiseButton; ++k)
        DrawCaptionButton(hdc, k, false);
    pressed_ = {};
}

// --- the menu row ------------------------------------------------------------------

void cNeoCaption::InitMenuPopup(WPARAM wParam, LPARAM)
{
    // For WM_INITMENUPOPUP, wParam is the popup's menu handle.
    if (menuBar_)
        menuBar_->OwnerDrawPopup(reinterpret_cast<HMENU>(wParam));
}

void cNeoCaption::ExitMenuLoop()
{
    if (menuBar_)
        menuBar_->RestorePopups();
}

long cNeoCaption::AltKeyAccelerator(long vKey)
{
    // Returns 1 when the menu bar took the key, and 0 when it did not or there is no menu bar.
    return menuBar_ && menuBar_->TrackAccelerator(static_cast<UINT>(vKey)) ? 1 : 0;
}

} // namespace frame
