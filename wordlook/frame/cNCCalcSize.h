#pragma once
#include "wordlook/frame/INCAreaModifier.h"
#include "wordlook/menubar/GdiObjects.h"
#include "wordlook/winsvc/ISubclass.h"

#include <windows.h>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace frame {

// The window property that marks a managed window; its value is the address
// of the window's INCAreaModifier.
inline constexpr wchar_t kImplementationProp[] = L"mropCNCImplementation";

// The system metrics the frame is measured with. Read from the system in the
// program; handed in by tests that need fixed numbers.
struct FrameMetrics {
    long cxFrame = 0;   // SM_CXFRAME
    long cyFrame = 0;   // SM_CYFRAME
    long cyCaption = 0; // SM_CYCAPTION

    static FrameMetrics FromSystem() noexcept;
};

// Left, top, right and bottom margin widths in pixels.
struct FrameMargins {
    long left = 0;
    long top = 0;
    long right = 0;
    long bottom = 0;

    friend bool operator==(const FrameMargins&, const FrameMargins&) = default;
};

// The manager's own margins before the modifier is asked: a standard sizing
// frame with a caption.
FrameMargins DefaultMargins(const FrameMetrics& metrics) noexcept;

// The answer to WM_NCCALCSIZE (wParam TRUE): rectangle 0 becomes the client
// rectangle, rebuilt from the proposed window position and shrunk by the
// margins; rectangle 1 equals it; rectangle 2 and lppos are left alone.
void ApplyMargins(NCCALCSIZE_PARAMS& params, const WINDOWPOS& pos, const FrameMargins& margins) noexcept;

// The manager's own classification of a point of the frame, before the
// modifier's HitTest: p is in window coordinates, size the window's width
// and height. Resize codes are given only for a sizable window.
long FrameHitTest(POINT p, SIZE size, const FrameMargins& margins, bool sizable, long cyCaption) noexcept;

// The window's parent is an MDI client window (class "MDIClient" exactly).
bool IsMDIChild(HWND hwnd) noexcept;

// Takes over the non-client area of one window and hands its painting, its
// frame presses, menu notifications and Alt+key presses to the window's
// INCAreaModifier. Keeps no count on the modifier: the window property is the
// only link.
class cNCCalcSize final : public winsvc::ISubclass {
public:
    cNCCalcSize() noexcept;
    ~cNCCalcSize() override;
    cNCCalcSize(const cNCCalcSize&) = delete;
    cNCCalcSize& operator=(const cNCCalcSize&) = delete;

    // Repaints hwnd and all its descendants at once.
    void Redraw(HWND hwnd);

    // Has the form repaint itself (refresh; a failure there is ignored), then
    // makes the platform recompute the managed window's frame.
    void Display(const std::function<void()>& refresh);

    bool WindowActive() const noexcept { return windowActive_; }
    bool AppActive() const noexcept { return appActive_; }

    // Starts a caption drag as if the caption had been pressed.
    void TitleBarMouseDown();

    // Posts WM_SYSCOMMAND (eCmd, 0) to the managed window.
    void SysCommand(WPARAM eCmd);

    // Takes over iTo's window, releasing any earlier attachment first. A
    // subscription that fails is raised to the caller; what was set up before
    // stays until Detach.
    void Attach(INCAreaModifier& iTo);

    // The window's menu as it was at Attach; 0 when detached.
    HMENU hMenu() const noexcept { return menu_; }

    // Gives the window back. Safe when not attached.
    void Detach() noexcept;

    // The plain frame painted when the window has no modifier.
    void DefaultNCPaint(HDC hdc, long lLeft, long lTop, long lRight, long lBottom);

    // The managed window's modifier, or false (iTo untouched) when it has none.
    bool GetImplementation(std::shared_ptr<INCAreaModifier>& iTo) const;

    // For the frame keyboard hook: the modifier's answer to Alt+vKey, 0 without one.
    long ForwardAltKey(long vKey);

    // ISubclass
    winsvc::MessageResponse MsgResponse() override;
    void MsgResponse(winsvc::MessageResponse) override {}
    LRESULT WindowProc(HWND hwnd, UINT iMsg, WPARAM wParam, LPARAM lParam) override;

private:
    LRESULT OnDestroy();
    LRESULT OnSize(HWND hwnd, WPARAM wParam, LPARAM lParam);
    LRESULT OnRepaintingMessage(HWND hwnd, UINT iMsg, WPARAM wParam, LPARAM lParam);
    LRESULT OnActivateApp(WPARAM wParam);
    LRESULT OnSetCursor(HWND hwnd, WPARAM wParam, LPARAM lParam);
    LRESULT OnNcCalcSize(HWND hwnd, WPARAM wParam, LPARAM lParam);
    LRESULT OnNcHitTest(HWND hwnd, WPARAM wParam, LPARAM lParam);
    LRESULT OnNcPaint(HWND hwnd, WPARAM wParam, LPARAM lParam);
    LRESULT OnNcActivate(HWND hwnd, WPARAM wParam, LPARAM lParam);
    LRESULT OnNcLButtonDown(HWND hwnd, WPARAM wParam, LPARAM lParam);
    LRESULT OnNcLButtonUp();
    LRESULT OnMenuMessage(HWND hwnd, UINT iMsg, WPARAM wParam, LPARAM lParam);

    void FrameRepaint(HWND hwnd);
    long FrameHitTest();
    void DragWindow();
    void JiggleCursor() noexcept;
    POINT CursorInWindow() const noexcept;
    void PassPressOn(HWND hwnd, long code, LPARAM lParam);
    std::vector<UINT> Subscriptions() const;
    void CreateCaptionSurface();
    void ReleaseCaptionSurface() noexcept;

    HWND hwnd_ = nullptr;
    bool mdiChild_ = false;
    HMENU menu_ = nullptr;
    bool windowActive_ = false;
    bool appActive_ = false;
    bool maxMdiChild_ = false;

    // Caption surface, released in reverse: the displaced bitmap goes back,
    // then the bitmap, then the DC.
    menubar::UniqueDC captionDC_;
    menubar::UniqueBitmap captionBitmap_;
    std::optional<menubar::SelectGuard> captionSelect_;

    FrameMargins margins_;
    long lastHitTest_ = HTNOWHERE;
    bool inSetCursor_ = false;
    long jiggleX_ = 0;
    long jiggleY_ = 0;

    // The messages subscribed by the last Attach, so that Detach after a
    // failed Attach takes back exactly what was given.
    std::vector<UINT> subscribed_;
};

} // namespace frame
