#pragma once
#include <windows.h>

#include <memory>

namespace frame {

// What a window that paints its own frame answers to the non-client area
// manager (cNCCalcSize). Coordinates are window coordinates: (0, 0) is the
// top-left corner of the window rectangle, and the rectangle handed over is
// (0, 0, window width, window height). The modifier paints everything in the
// margins; the manager draws nothing itself while a modifier is registered.
//
// The manager holds only the modifier's address (a window property), never a
// count. An implementer owned by a std::shared_ptr is kept alive for the
// length of each call; one owned otherwise must simply outlive its manager.
// An implementer must not derive from enable_shared_from_this a second time.
class INCAreaModifier : public std::enable_shared_from_this<INCAreaModifier> {
public:
    // The window whose non-client area is managed.
    virtual HWND hWnd() = 0;

    // Margins in pixels. Each enters holding the manager's default; leave it
    // or overwrite it.
    virtual void GetTopMarginHeight(long& cy) = 0;
    virtual void GetLeftMarginWidth(long& cx) = 0;
    virtual void GetRightMarginWidth(long& cx) = 0;
    virtual void GetBottomMarginHeight(long& cy) = 0;

    // Paint the entire non-client area into hdc, the whole-window DC.
    virtual void NCPaint(HDC hdc, long lLeft, long lTop, long lRight, long lBottom) = 0;

    // eHitTest enters holding the manager's own HT code; replace it at will.
    virtual void HitTest(long x, long y, long& eHitTest) = 0;

    // A left press in the frame. bHandled enters false; set it to keep the
    // manager from passing the press on to the window.
    virtual void NCMouseDown(long x, long y, bool& bHandled, HDC hdc, long lLeft, long lTop, long lRight,
                             long lBottom) = 0;

    // A left release in the non-client area (preceded by an NCMouseDown at
    // the same point on the same DC).
    virtual void NCMouseUp(long x, long y, HDC hdc, long lLeft, long lTop, long lRight, long lBottom) = 0;

    // A drop-down menu (not the window menu) is about to open: WM_INITMENUPOPUP's arguments.
    virtual void InitMenuPopup(WPARAM wParam, LPARAM lParam) = 0;

    // The window has left its menu loop.
    virtual void ExitMenuLoop() = 0;

    // Alt+vKey while this window is active; nonzero means the key was used
    // and must not reach the window.
    virtual long AltKeyAccelerator(long vKey) = 0;

protected:
    INCAreaModifier() = default;
    INCAreaModifier(const INCAreaModifier&) = default;
    INCAreaModifier& operator=(const INCAreaModifier&) = default;
    virtual ~INCAreaModifier() = default;
};

} // namespace frame
