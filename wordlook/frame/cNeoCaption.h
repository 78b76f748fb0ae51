#pragma once
#include "wordlook/forms/OleColor.h"
#include "wordlook/frame/INCAreaModifier.h"
#include "wordlook/menubar/StdFont.h"
#include "wordlook/menubar/cMemDC.h"

#include <windows.h>

#include <array>
#include <memory>

namespace menubar {
class cMenuBar;
}

namespace frame {

class cNCCalcSize;

// How the caption picture is cut: the button image size and the columns of
// the active artwork (left piece up to activeLeftEnd, middle tile from
// activeLeftEnd + 1, right piece activeRightStart ... activeRightEnd), and
// where the inactive artwork starts. Button images always start at column 240.
struct CaptionSkin {
    long buttonWidth = 0;
    long buttonHeight = 0;
    long activeLeftEnd = 0;
    long activeRightStart = 0;
    long activeRightEnd = 0;
    long inactiveOffset = 0;
};

inline constexpr long kButtonImagesColumn = 240;
inline constexpr long kMiddleTileWidth = 52;
inline constexpr long kMiddleStart = 90;

// Button index: the same number picks the rectangle, the style flag and the
// pressed flag.
enum CaptionButton : int { kCloseButton = 0, kMaxRestoreButton = 1, kMinimiseButton = 2 };
using ButtonFlags = std::array<bool, 3>;
using ButtonRects = std::array<RECT, 3>;

// Which buttons the window style asks for: WS_SYSMENU, WS_MAXIMIZEBOX, WS_MINIMIZEBOX.
ButtonFlags ButtonsOfStyle(LONG_PTR style) noexcept;

// Where the pieces of the frame go for a window rectangle (lLeft, 0, lRight,
// lBottom), a caption picture c high and border tiles t square.
struct CaptionGeometry {
    long rightPieceX = 0;     // x of the right piece in the band
    long rightPieceWidth = 0; // r
    bool narrow = false;      // too narrow for a title
    long closeRightEdge = 0;  // e: the right edge of the rightmost button place
    RECT title{};             // meaningful only when not narrow
    long menuLeft = 0;
    long menuTop = 0;
    long menuWidth = 0;
    long menuHeight = 0;
    long menuYOffset = 0;
    long bottomEdgeY = 0;
};

CaptionGeometry MeasureCaption(long lLeft, long lRight, long lBottom, long c, long t, const CaptionSkin& skin) noexcept;

// Places the button rectangles right to left from the close place. A button
// the style does not ask for moves only the left edge its neighbour builds on;
// the rest of its rectangle keeps what it held.
void PlaceButtons(ButtonRects& rects, const ButtonFlags& has, const CaptionGeometry& g, long lTop,
                  const CaptionSkin& skin) noexcept;

// The area of the caption that shows the emblem and opens the window menu.
inline constexpr RECT kWindowMenuArea{12, 11, 42, 43};

// The font object's attributes for a device context: face, height from the
// points at the DC's vertical resolution, weight 700 or 400, style bits and
// character set; every other field 0.
LOGFONTW FontToLogFont(const menubar::StdFont& font, HDC hdc);

// The skinned frame of one window: a caption and border cut from two
// pictures, three caption buttons of its own and the painted menu row below
// the title. It owns the window's frame manager and its menu bar.
//
// Hold it in a std::shared_ptr (cNeoCaption::Create), so the manager keeps it
// alive for the length of each call it makes.
class cNeoCaption final : public INCAreaModifier {
public:
    static std::shared_ptr<cNeoCaption> Create();
    cNeoCaption();
    ~cNeoCaption() override;
    cNeoCaption(const cNeoCaption&) = delete;
    cNeoCaption& operator=(const cNeoCaption&) = delete;

    // Gives the window its frame and menu back. The manager, the menu bar
    // and the surfaces stay until the next Attach or the end of the painter.
    void Detach();

    // Takes over the frame of the form's window f with the two pictures (they
    // stay the caller's: the painter copies them). Raises what the manager or
    // the menu bar raise.
    void Attach(HWND f, HBITMAP PicCaption, HBITMAP PicBorder, long lButtonWidth, long lButtonHeight,
                long lActiveLeftEnd, long lActiveRightStart, long lActiveRightEnd, long lInactiveOffset);

    // Colours are OLE colours, translated at every use.
    forms::OleColor MenuBackgroundColor() const noexcept { return menuBackgroundColor_; }
    void MenuBackgroundColor(forms::OleColor c) noexcept { menuBackgroundColor_ = c; }
    forms::OleColor ActiveCaptionColor() const noexcept { return activeCaptionColor_; }
    void ActiveCaptionColor(forms::OleColor c) noexcept { activeCaptionColor_ = c; }
    forms::OleColor InActiveCaptionColor() const noexcept { return inactiveCaptionColor_; }
    void InActiveCaptionColor(forms::OleColor c) noexcept { inactiveCaptionColor_ = c; }

    // The painter's own font objects: changing the returned object changes
    // the painter's font. Setting one shares the caller's object; null keeps
    // the current one.
    const std::shared_ptr<menubar::StdFont>& CaptionFont() const noexcept { return captionFont_; }
    void CaptionFont(std::shared_ptr<menubar::StdFont> font) noexcept;
    const std::shared_ptr<menubar::StdFont>& MenuFont() const noexcept { return menuFont_; }
    void MenuFont(std::shared_ptr<menubar::StdFont> font) noexcept;

    // The menu colours reach the menu bar only at Attach.
    forms::OleColor ActiveMenuColor() const noexcept { return activeMenuColor_; }
    forms::OleColor ActiveMenuColorOver() const noexcept { return activeMenuColorOver_; }
    forms::OleColor InActiveMenuColor() const noexcept { return inactiveMenuColor_; }
    void ActiveMenuColor(forms::OleColor c) noexcept { activeMenuColor_ = c; }
    void ActiveMenuColorOver(forms::OleColor c) noexcept { activeMenuColorOver_ = c; }
    void InActiveMenuColor(forms::OleColor c) noexcept { inactiveMenuColor_ = c; }

    // INCAreaModifier
    HWND hWnd() override { return hwnd_; }
    void GetTopMarginHeight(long& cy) override;
    void GetLeftMarginWidth(long& cx) override;
    void GetRightMarginWidth(long& cx) override;
    void GetBottomMarginHeight(long& cy) override;
    void NCPaint(HDC hdc, long lLeft, long lTop, long lRight, long lBottom) override;
    void HitTest(long x, long y, long& eHitTest) override;
    void NCMouseDown(long x, long y, bool& bHandled, HDC hdc, long lLeft, long lTop, long lRight,
                     long lBottom) override;
    void NCMouseUp(long x, long y, HDC hdc, long lLeft, long lTop, long lRight, long lBottom) override;
    void InitMenuPopup(WPARAM wParam, LPARAM lParam) override;
    void ExitMenuLoop() override;
    long AltKeyAccelerator(long vKey) override;

    // State, read only (tests).
    const ButtonRects& ButtonRectangles() const noexcept { return buttons_; }
    const ButtonFlags& ButtonStyleFlags() const noexcept { return has_; }
    const ButtonFlags& PressedFlags() const noexcept { return pressed_; }
    const cNCCalcSize* Manager() const noexcept { return manager_.get(); }
    const menubar::cMenuBar* MenuBar() const noexcept { return menuBar_.get(); }

private:
    void DrawCaptionButton(HDC hdc, int index, bool pressed);
    bool WindowActive() const noexcept;
    void ComposeBand(long lLeft, long lTop, const CaptionGeometry& g, long s);
    void DrawTitle(HDC band, const CaptionGeometry& g);
    void RenderMenuRow(HDC band, const LOGFONTW& captionFace, const CaptionGeometry& g);
    void PaintSides(HDC hdc, long lLeft, long lTop, long lRight, long lBottom);
    void PaintBottom(HDC hdc, long lLeft, long lRight, long lBottom);

    std::shared_ptr<cNCCalcSize> manager_;
    std::shared_ptr<menubar::cMenuBar> menuBar_;
    HWND hwnd_ = nullptr;

    std::unique_ptr<menubar::cMemDC> captionPicture_;
    std::unique_ptr<menubar::cMemDC> borderPicture_;
    std::unique_ptr<menubar::cMemDC> band_;
    std::unique_ptr<menubar::cMemDC> side_;

    CaptionSkin skin_;
    ButtonRects buttons_{};
    ButtonFlags has_{};
    ButtonFlags pressed_{};

    forms::OleColor menuBackgroundColor_ = 0xFFFFFF;
    forms::OleColor activeCaptionColor_ = 0xCCCCCC;
    forms::OleColor inactiveCaptionColor_ = 0x999999;
    forms::OleColor activeMenuColor_ = 0;
    forms::OleColor activeMenuColorOver_ = 0;
    forms::OleColor inactiveMenuColor_ = 0x808080;
    std::shared_ptr<menubar::StdFont> captionFont_;
    std::shared_ptr<menubar::StdFont> menuFont_;
};

} // namespace frame
