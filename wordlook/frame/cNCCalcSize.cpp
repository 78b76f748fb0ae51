/*
 * Takes over the non-client area of one window. Attach subclasses its frame, paint, hit-test,
 * mouse and menu messages through MSubclass, stores the modifier's address as a window property,
 * and registers with the manager list so that Alt+key presses can reach it. WM_NCCALCSIZE sizes
 * the frame from system metrics, which the modifier's margins override. The paint, hit-test and
 * button handlers hand the modifier whole-window coordinates and a whole-window DC, and painting
 * falls back to DefaultNCPaint when no modifier is set. Detach undoes each step and runs on
 * WM_DESTROY, on destruction and at the start of every Attach.
 */
#include "wordlook/frame/cNCCalcSize.h"

#include "wordlook/forms/MessageLoop.h"
#include "wordlook/forms/NumberedError.h"
#include "wordlook/frame/ManagerRegistry.h"
#include "wordlook/winsvc/MSubclass.h"

#include <cstdint>
#include <cwchar>
#include <iterator>

namespace frame {
namespace {

using winsvc::MessageResponse;
namespace MSubclass = winsvc::MSubclass;

// Subscribed at Attach in this order; WM_SIZE only for an MDI child.
constexpr UINT kMessagesBeforeSize[] = {
    WM_NCCALCSIZE,  WM_NCPAINT,      WM_NCACTIVATE,   WM_NCLBUTTONDOWN, WM_NCLBUTTONUP,
    WM_NCLBUTTONDBLCLK, WM_NCHITTEST, WM_SETCURSOR,   WM_INITMENU,      WM_INITMENUPOPUP,
    WM_STYLECHANGED, WM_SETTEXT,     WM_ACTIVATEAPP,  WM_ENTERMENULOOP, WM_EXITMENULOOP,
};

// RDW_UPDATENOW repaints before RedrawWindow returns, and RDW_ALLCHILDREN reaches child windows
// too.
constexpr UINT kRedrawAll = RDW_INVALIDATE | RDW_INTERNALPAINT | RDW_ALLCHILDREN | RDW_UPDATENOW;
// SWP_FRAMECHANGED makes the system send WM_NCCALCSIZE again, while the other flags keep position,
// size and Z order as they are.
constexpr UINT kFrameChanged = SWP_NOSIZE | SWP_NOMOVE | SWP_NOZORDER | SWP_FRAMECHANGED | SWP_NOOWNERZORDER;
// DragWindow's per-step flags: the window moves, but its size and Z order stay.
constexpr UINT kMoveOnly = SWP_NOSIZE | SWP_NOZORDER | SWP_NOOWNERZORDER;

// Every handler that needs the subclassed window's previous behaviour goes through here.
LRESULT CallOld(HWND hwnd, UINT iMsg, WPARAM wParam, LPARAM lParam)
{
    return MSubclass::CallOldWindowProc(hwnd, iMsg, wParam, lParam);
}

// The outer window size, which is also the full extent of the frame's coordinate space, since that
// space starts at the window's top-left corner.
SIZE WindowSize(HWND hwnd) noexcept
{
    RECT r{};
    GetWindowRect(hwnd, &r);
    return {r.right - r.left, r.bottom - r.top};
}

// A maximised MDI child keeps the default margins in OnNcCalcSize, and OnNcPaint hands its
// painting back to the old procedure.
bool IsMaximisedMDIChild(HWND hwnd) noexcept
{
    return IsMDIChild(hwnd) && IsZoomed(hwnd);
}

// Puts a value back when the scope ends, however it ends.
class RestoreStyle {
public:
    // Captures the style at construction and writes it back in the destructor, so OnSetCursor's
    // temporary style change is undone even if the old procedure throws.
    RestoreStyle(HWND hwnd, LONG_PTR style) noexcept : hwnd_(hwnd), style_(style) {}
    RestoreStyle(const RestoreStyle&) = delete;
    RestoreStyle& operator=(const RestoreStyle&) = delete;
    ~RestoreStyle() { SetWindowLongPtrW(hwnd_, GWL_STYLE, style_); }

private:
    HWND hwnd_;
    LONG_PTR style_;
};

// Holds the flag true for the guard's lifetime and writes false when it ends. OnSetCursor uses it
// so that OnRepaintingMessage can tell it is being reached from inside WM_SETCURSOR handling.
class FlagOn {
public:
    explicit FlagOn(bool& flag) noexcept : flag_(flag) { flag_ = true; }
    FlagOn(const FlagOn&) = delete;
    FlagOn& operator=(const FlagOn&) = delete;
    ~FlagOn() { flag_ = false; }

private:
    bool& flag_;
};

} // namespace

// Read fresh on every WM_NCCALCSIZE, so changed system settings apply at the next frame
// recalculation.
FrameMetrics FrameMetrics::FromSystem() noexcept
{
    return {GetSystemMetrics(SM_CXFRAME), GetSystemMetrics(SM_CYFRAME), GetSystemMetrics(SM_CYCAPTION)};
}

// Left, right and bottom get one frame thickness, and the top gets the frame plus the caption. For
// example, cxFrame 4, cyFrame 4 and cyCaption 19 give {4, 23, 4, 4}.
FrameMargins DefaultMargins(const FrameMetrics& metrics) noexcept
{
    return {metrics.cxFrame, metrics.cyCaption + metrics.cyFrame, metrics.cxFrame, metrics.cyFrame};
}

void ApplyMargins(NCCALCSIZE_PARAMS& params, const WINDOWPOS& pos, const FrameMargins& margins) noexcept
{
    // The old procedure has already put its own client rectangle into
    // rectangle 0; start again from the proposed window rectangle.
    const RECT window{pos.x, pos.y, pos.x + pos.cx, pos.y + pos.cy};
    // For example, pos (100, 50) sized 400 by 300 with margins {4, 23, 4, 4} gives a client
    // rectangle from (104, 73) to (496, 346).
    params.rgrc[0] = {window.left + margins.left, window.top + margins.top, window.right - margins.right,
                      window.bottom - margins.bottom};
    // Rectangle 1 is the valid destination area that WVR_VALIDRECTS refers to, and it is set to
    // the new client rectangle.
    params.rgrc[1] = params.rgrc[0];
}

// Maps a window-relative point to an HT code. The side columns are checked first, then the top and
// bottom bands, then the caption strip, whose left end, as wide as the caption is tall, counts as
// the system menu. A window that is not sizable gets HTCLIENT wherever a resize code would have
// been.
long FrameHitTest(POINT p, SIZE size, const FrameMargins& margins, bool sizable, long cyCaption) noexcept
{
    const long W = size.cx;
    const long H = size.cy;
    const long L = margins.left;
    const long T = margins.top;
    const long R = margins.right;
    const long B = margins.bottom;
    const auto resize = [sizable](long code) { return sizable ? code : static_cast<long>(HTCLIENT); };

    // A point off the window counts as client.
    if (p.x < 0 || p.y < 0 || p.x >= W || p.y >= H)
        return HTCLIENT;

    // The side columns include the margin's boundary pixel (<=). Their corners are judged against
    // the bottom margin B at both the top and the bottom end.
    if (p.x <= L) {
        if (p.y <= B)
            return resize(HTTOPLEFT);
        if (p.y >= H - B)
            return resize(HTBOTTOMLEFT);
        return resize(HTLEFT);
    }
    if (p.x >= W - R) {
        if (p.y <= B)
            return resize(HTTOPRIGHT);
        if (p.y >= H - B)
            return resize(HTBOTTOMRIGHT);
        return resize(HTRIGHT);
    }
    // The top sizing band is as thick as the bottom margin: the top margin
    // also holds the caption and the menu row.
    if (p.y <= B)
        return resize(HTTOP);
    if (p.y >= H - B)
        return resize(HTBOTTOM);
    // With B 4, T 42 and cyCaption 19, y from 5 to 23 is caption, and x up to 19 within it is
    // HTSYSMENU. y from 24 to 42 falls through to HTCLIENT.
    if (p.y <= T && p.y <= B + cyCaption)
        return p.x <= cyCaption ? HTSYSMENU : HTCAPTION;
    return HTCLIENT;
}

// A window counts as an MDI child when its parent's class name matches MDIClient exactly. No
// window, no parent or an unreadable class name gives false.
bool IsMDIChild(HWND hwnd) noexcept
{
    const HWND parent = hwnd ? GetParent(hwnd) : nullptr;
    if (!parent)
        return false;
    wchar_t className[260] = {};
    if (GetClassNameW(parent, className, static_cast<int>(std::size(className))) <= 0)
        return false;
    return std::wcscmp(className, L"MDIClient") == 0;
}

cNCCalcSize::cNCCalcSize() noexcept = default;

// Detach also takes this object's address out of the manager list, so the keyboard hook cannot
// reach it after destruction.
cNCCalcSize::~cNCCalcSize()
{
    Detach();
}

// Invalidates the whole window, children included, and repaints it before returning.
void cNCCalcSize::Redraw(HWND hwnd)
{
    RedrawWindow(hwnd, nullptr, nullptr, kRedrawAll);
}

// Runs the caller's repaint and ignores anything it throws, then forces a frame recalculation so
// the margins are asked for again.
void cNCCalcSize::Display(const std::function<void()>& refresh)
{
    try {
        if (refresh)
            refresh();
    } catch (...) {
        // The frame is recomputed whatever the form's repaint did.
    }
    SetWindowPos(hwnd_, nullptr, 0, 0, 0, 0, kFrameChanged);
}

// Starts a system caption drag from wherever the cursor is now. Capture is released first, and the
// press is then sent as a caption hit to the window's own WM_NCLBUTTONDOWN handling.
void cNCCalcSize::TitleBarMouseDown()
{
    POINT p{};
    GetCursorPos(&p);
    ReleaseCapture();
    // The cast goes through int16 first, so negative screen coordinates (monitors left of or above
    // the primary) keep their signed 16-bit form inside MAKELPARAM.
    const auto x = static_cast<std::uint16_t>(static_cast<std::int16_t>(p.x));
    const auto y = static_cast<std::uint16_t>(static_cast<std::int16_t>(p.y));
    SendMessageW(hwnd_, WM_NCLBUTTONDOWN, HTCAPTION, MAKELPARAM(x, y));
}

// Posted rather than sent, so the command runs after the current message has returned.
void cNCCalcSize::SysCommand(WPARAM eCmd)
{
    PostMessageW(hwnd_, WM_SYSCOMMAND, eCmd, 0);
}

// The fixed list comes first, then WM_SIZE for an MDI child, and WM_DESTROY is last in every case.
std::vector<UINT> cNCCalcSize::Subscriptions() const
{
    std::vector<UINT> messages(std::begin(kMessagesBeforeSize), std::end(kMessagesBeforeSize));
    if (mdiChild_)
        messages.push_back(WM_SIZE);
    messages.push_back(WM_DESTROY);
    return messages;
}

void cNCCalcSize::Attach(INCAreaModifier& iTo)
{
    // Any earlier window is released first, so one manager serves at most one window at a time.
    Detach();
    hwnd_ = iTo.hWnd();
    // The menu handle is taken here, before OnSetCursor removes the menu bar from the window.
    menu_ = GetMenu(hwnd_);
    // Decided once per Attach, and Subscriptions reads it to add WM_SIZE.
    mdiChild_ = IsMDIChild(hwnd_);

    // Any failure ends Attach at that message. The caption surface, the property and the
    // registration that follow are then not set up, while hwnd_ and subscribed_ keep what was done
    // so that Detach can undo it.
    for (const UINT message : Subscriptions()) {
        try {
            MSubclass::AttachMessage(*this, hwnd_, message);
            subscribed_.push_back(message);
        } catch (const forms::NumberedError& e) {
            // A refused duplicate still counts on the window, so Detach must
            // take it back too to keep the window's count right.
            if (e.Number() == static_cast<std::int32_t>(winsvc::ErrAlreadyHandled | 0x80040000u))
                subscribed_.push_back(message);
            throw;
        }
    }

    CreateCaptionSurface();
    // GetImplementation reads this property back on every message, so the modifier is found
    // through the window and not through a member.
    SetPropW(hwnd_, kImplementationProp, static_cast<HANDLE>(&iTo));
    // Registration is the last step, so the keyboard hook only finds managers that are fully
    // attached.
    mDeclares::RegisterManager(*this);
}

void cNCCalcSize::Detach() noexcept
{
    // Unregistering comes first, so the hook cannot offer keys to a manager that is being taken
    // down, and the hook itself goes with the last manager.
    mDeclares::UnregisterManager(*this);
    if (hwnd_) {
        for (const UINT message : subscribed_) {
            try {
                MSubclass::DetachMessage(*this, hwnd_, message);
            } catch (...) {
                // Taking a registration down only touches properties; go on with the rest.
            }
        }
        mdiChild_ = false;
    }
    subscribed_.clear();
    ReleaseCaptionSurface();
    // With the property removed and hwnd_ cleared below, GetImplementation returns false for every
    // later message.
    if (hwnd_)
        RemovePropW(hwnd_, kImplementationProp);
    hwnd_ = nullptr;
    menu_ = nullptr;
}

// A memory DC with a bitmap as wide as the screen and four caption heights tall, both made from
// the display DC. The bitmap is selected only when both objects exist, and DefaultNCPaint composes
// the caption on this surface.
void cNCCalcSize::CreateCaptionSurface()
{
    const menubar::UniqueDC display(CreateDCW(L"DISPLAY", nullptr, nullptr, nullptr));
    captionDC_.reset(CreateCompatibleDC(display.get()));
    captionBitmap_.reset(
        CreateCompatibleBitmap(display.get(), GetSystemMetrics(SM_CXSCREEN), 4 * GetSystemMetrics(SM_CYCAPTION)));
    if (captionDC_ && captionBitmap_)
        captionSelect_.emplace(captionDC_.get(), captionBitmap_.get());
}

void cNCCalcSize::ReleaseCaptionSurface() noexcept
{
    // The selection guard is reset before the bitmap and the DC it refers to are freed.
    captionSelect_.reset();
    captionBitmap_.reset();
    captionDC_.reset();
}

// A modifier owned by a shared_ptr is locked so that it stays alive through the call. Any other
// modifier comes back in a non-owning shared_ptr whose deleter does nothing.
bool cNCCalcSize::GetImplementation(std::shared_ptr<INCAreaModifier>& iTo) const
{
    auto* address = hwnd_ ? static_cast<INCAreaModifier*>(GetPropW(hwnd_, kImplementationProp)) : nullptr;
    if (!address)
        return false;
    if (auto owned = address->weak_from_this().lock())
        iTo = std::move(owned);
    else
        iTo = std::shared_ptr<INCAreaModifier>(address, [](INCAreaModifier*) {});
    return true;
}

// Called by the keyboard hook, and returns 0 (the key goes on) when no modifier is set.
long cNCCalcSize::ForwardAltKey(long vKey)
{
    std::shared_ptr<INCAreaModifier> modifier;
    return GetImplementation(modifier) ? modifier->AltKeyAccelerator(vKey) : 0;
}

// Listed messages are answered by WindowProc alone, which calls the old procedure itself where
// needed. All others reach the old procedure first, so their handlers here run after it.
MessageResponse cNCCalcSize::MsgResponse()
{
    switch (MSubclass::CurrentMessage()) {
    case WM_SIZE:
    case WM_SETTEXT:
    case WM_SETCURSOR:
    case WM_STYLECHANGED:
    case WM_NCHITTEST:
    case WM_NCPAINT:
    case WM_NCLBUTTONDOWN:
    case WM_NCLBUTTONDBLCLK:
    case WM_INITMENU:
    case WM_INITMENUPOPUP:
    case WM_ENTERMENULOOP:
    case WM_EXITMENULOOP:
        return MessageResponse::ReceiverOnly;
    default:
        return MessageResponse::OldFirst;
    }
}

LRESULT cNCCalcSize::WindowProc(HWND hwnd, UINT iMsg, WPARAM wParam, LPARAM lParam)
{
    switch (iMsg) {
    case WM_DESTROY: return OnDestroy();
    case WM_SIZE: return OnSize(hwnd, wParam, lParam);
    case WM_SETTEXT:
    case WM_STYLECHANGED:
    case WM_NCLBUTTONDBLCLK: return OnRepaintingMessage(hwnd, iMsg, wParam, lParam);
    case WM_ACTIVATEAPP: return OnActivateApp(wParam);
    case WM_SETCURSOR: return OnSetCursor(hwnd, wParam, lParam);
    case WM_NCCALCSIZE: return OnNcCalcSize(hwnd, wParam, lParam);
    case WM_NCHITTEST: return OnNcHitTest(hwnd, wParam, lParam);
    case WM_NCPAINT: return OnNcPaint(hwnd, wParam, lParam);
    case WM_NCACTIVATE: return OnNcActivate(hwnd, wParam, lParam);
    case WM_NCLBUTTONDOWN: return OnNcLButtonDown(hwnd, wParam, lParam);
    case WM_NCLBUTTONUP: return OnNcLButtonUp();
    case WM_INITMENU:
    case WM_INITMENUPOPUP:
    case WM_ENTERMENULOOP:
    case WM_EXITMENULOOP: return OnMenuMessage(hwnd, iMsg, wParam, lParam);
    default: return CallOld(hwnd, iMsg, wParam, lParam);
    }
}

LRESULT cNCCalcSize::OnDestroy()
{
    // Detaching during WM_DESTROY removes the property and the registration while the window still
    // exists.
    Detach();
    return 0;
}

LRESULT cNCCalcSize::OnSize(HWND hwnd, WPARAM wParam, LPARAM lParam)
{
    // The old procedure handles the size change first, then the frame is repainted over the
    // result.
    CallOld(hwnd, WM_SIZE, wParam, lParam);
    FrameRepaint(hwnd);
    return 0;
}

LRESULT cNCCalcSize::OnRepaintingMessage(HWND hwnd, UINT iMsg, WPARAM wParam, LPARAM lParam)
{
    const LRESULT result = CallOld(hwnd, iMsg, wParam, lParam);
    // WM_SETCURSOR hides and shows the window by style; no repaint for that.
    if (!inSetCursor_)
        FrameRepaint(hwnd);
    return result;
}

LRESULT cNCCalcSize::OnActivateApp(WPARAM wParam)
{
    appActive_ = wParam != 0;
    return 0;
}

LRESULT cNCCalcSize::OnSetCursor(HWND hwnd, WPARAM wParam, LPARAM lParam)
{
    // The guard is held during the old procedure's handling, so the WM_STYLECHANGED it may cause
    // runs OnRepaintingMessage without a repaint.
    const FlagOn guard(inSetCursor_);
    const LONG_PTR style = GetWindowLongPtrW(hwnd_, GWL_STYLE);
    const RestoreStyle restore(hwnd_, style);
    // Without WS_VISIBLE the default handling draws nothing of the old frame.
    SetWindowLongPtrW(hwnd_, GWL_STYLE, style & ~static_cast<LONG_PTR>(WS_VISIBLE));
    const LRESULT result = CallOld(hwnd, WM_SETCURSOR, wParam, lParam);
    // The platform's menu bar goes for good here; its handle was kept at
    // Attach and the modifier draws the menu row from it.
    if (GetMenu(hwnd_))
        SetMenu(hwnd_, nullptr);
    return result;
}

LRESULT cNCCalcSize::OnNcCalcSize(HWND hwnd, WPARAM wParam, LPARAM lParam)
{
    // The old procedure has already seen this message (it is answered after
    // it). Running it a second time for wParam FALSE would convert the
    // rectangle twice, so its one conversion stands, with its usual result.
    if (!wParam)
        return 0;

    // Recomputed on every recalculation, so maximising or restoring an MDI child switches between
    // the default margins and the modifier's.
    maxMdiChild_ = IsMaximisedMDIChild(hwnd);
    auto* inOut = reinterpret_cast<NCCALCSIZE_PARAMS*>(lParam);
    if (!inOut || !inOut->lppos)
        return 0;
    // The handler works on copies, and the result is written back in one step.
    NCCALCSIZE_PARAMS params = *inOut;
    const WINDOWPOS pos = *inOut->lppos;

    // The defaults are reset each time, so each getter starts from the system value. margins_ is
    // also what FrameHitTest lays its bands out from.
    margins_ = DefaultMargins(FrameMetrics::FromSystem());
    std::shared_ptr<INCAreaModifier> modifier;
    if (!maxMdiChild_ && GetImplementation(modifier)) {
        modifier->GetLeftMarginWidth(margins_.left);
        modifier->GetTopMarginHeight(margins_.top);
        modifier->GetRightMarginWidth(margins_.right);
        modifier->GetBottomMarginHeight(margins_.bottom);
    }
    ApplyMargins(params, pos, margins_);
    *inOut = params;
    // WVR_VALIDRECTS tells the system that rectangles 1 and 2 mark the client area to keep.
    return WVR_VALIDRECTS;
}

LRESULT cNCCalcSize::OnNcHitTest(HWND hwnd, WPARAM wParam, LPARAM lParam)
{
    std::shared_ptr<INCAreaModifier> modifier;
    if (!GetImplementation(modifier))
        return CallOld(hwnd, WM_NCHITTEST, wParam, lParam);
    const long code = FrameHitTest();
    // OnNcLButtonDown reads this stored code to decide on a caption drag, and it computes its own
    // code separately.
    lastHitTest_ = code;
    // The painted menu row takes its mouse input as client-area messages.
    return code == HTMENU ? HTCLIENT : code;
}

// Paints the full frame into a whole-window DC using (0, 0, width, height). FrameRepaint also
// calls it directly with wParam 0.
LRESULT cNCCalcSize::OnNcPaint(HWND hwnd, WPARAM wParam, LPARAM lParam)
{
    if (!IsWindowVisible(hwnd))
        return 0;
    maxMdiChild_ = IsMaximisedMDIChild(hwnd);
    if (maxMdiChild_)
        return CallOld(hwnd, WM_NCPAINT, wParam, lParam);
    if (!hwnd_)
        return 0;

    // The whole frame is painted every time; the update region is not used.
    const SIZE size = WindowSize(hwnd_);
    const menubar::WindowDC dc = menubar::WindowDC::Whole(hwnd_);
    if (!dc)
        return 0;
    std::shared_ptr<INCAreaModifier> modifier;
    if (GetImplementation(modifier))
        modifier->NCPaint(dc.get(), 0, 0, size.cx, size.cy);
    else
        DefaultNCPaint(dc.get(), 0, 0, size.cx, size.cy);
    return 0;
}

LRESULT cNCCalcSize::OnNcActivate(HWND hwnd, WPARAM wParam, LPARAM lParam)
{
    // Recorded before the old procedure runs, so the repaint below and DefaultNCPaint's colours
    // follow the new state.
    windowActive_ = wParam != 0;
    // The first pass's answer is dropped by the service; this one is the
    // message result, so a procedure that refuses the change still can.
    const LRESULT result = CallOld(hwnd, WM_NCACTIVATE, wParam, lParam);
    FrameRepaint(hwnd_);
    return result;
}

// The old procedure gets the press with this manager's hit code in place of the message's own, and
// the frame is then repainted over whatever it drew.
void cNCCalcSize::PassPressOn(HWND hwnd, long code, LPARAM lParam)
{
    CallOld(hwnd, WM_NCLBUTTONDOWN, static_cast<WPARAM>(code), lParam);
    FrameRepaint(hwnd);
}

LRESULT cNCCalcSize::OnNcLButtonDown(HWND hwnd, WPARAM, LPARAM lParam)
{
    JiggleCursor();
    const long code = FrameHitTest();

    std::shared_ptr<INCAreaModifier> modifier;
    if (!GetImplementation(modifier)) {
        PassPressOn(hwnd, code, lParam);
        return 0;
    }
    // The caption case uses the code from the last WM_NCHITTEST. An inactive window is brought
    // forward first, because DragWindow's loop ends as soon as windowActive_ is false.
    if (lastHitTest_ == HTCAPTION) {
        if (!windowActive_)
            SetForegroundWindow(hwnd_);
        DragWindow();
        return 0;
    }

    // Coordinates are relative to the window's top-left corner, which matches the whole-window DC.
    const POINT p = CursorInWindow();
    const SIZE size = WindowSize(hwnd_);
    bool handled = false;
    {
        // The DC's scope ends before the press is passed on, so the DC is released before
        // PassPressOn's repaint opens another.
        const menubar::WindowDC dc = menubar::WindowDC::Whole(hwnd_);
        modifier->NCMouseDown(p.x, p.y, handled, dc.get(), 0, 0, size.cx, size.cy);
    }
    if (!handled)
        PassPressOn(hwnd, code, lParam);
    return 0;
}

LRESULT cNCCalcSize::OnNcLButtonUp()
{
    std::shared_ptr<INCAreaModifier> modifier;
    // Without a modifier the release is consumed and does not reach the old procedure.
    if (!GetImplementation(modifier))
        return 0;
    const POINT p = CursorInWindow();
    const SIZE size = WindowSize(hwnd_);
    const menubar::WindowDC dc = menubar::WindowDC::Whole(hwnd_);
    // A release over a button marks it pressed first, so the release alone
    // runs its command.
    bool handled = false;
    modifier->NCMouseDown(p.x, p.y, handled, dc.get(), 0, 0, size.cx, size.cy);
    modifier->NCMouseUp(p.x, p.y, dc.get(), 0, 0, size.cx, size.cy);
    return 0;
}

LRESULT cNCCalcSize::OnMenuMessage(HWND hwnd, UINT iMsg, WPARAM wParam, LPARAM lParam)
{
    // For all four menu messages the old procedure runs first and the frame is repainted. Only
    // WM_INITMENUPOPUP with a high word of 0 and WM_EXITMENULOOP reach the modifier, and the
    // result is always 0.
    CallOld(hwnd, iMsg, wParam, lParam);
    FrameRepaint(hwnd);

    std::shared_ptr<INCAreaModifier> modifier;
    if (iMsg == WM_INITMENUPOPUP && HIWORD(lParam) == 0 && GetImplementation(modifier))
        modifier->InitMenuPopup(wParam, lParam);
    else if (iMsg == WM_EXITMENULOOP && GetImplementation(modifier))
        modifier->ExitMenuLoop();
    return 0;
}

void cNCCalcSize::FrameRepaint(HWND hwnd)
{
    // A repaint is a direct, synchronous call to the WM_NCPAINT handler with no update region.
    OnNcPaint(hwnd, 0, 0);
}

// The cursor relative to the window's top-left corner, the space that FrameHitTest and every
// modifier call use.
POINT cNCCalcSize::CursorInWindow() const noexcept
{
    POINT p{};
    GetCursorPos(&p);
    RECT r{};
    GetWindowRect(hwnd_, &r);
    return {p.x - r.left, p.y - r.top};
}

// The generic layout from the current margins proposes a code and the modifier may replace it.
// HTNOWHERE comes back when no modifier is set.
long cNCCalcSize::FrameHitTest()
{
    std::shared_ptr<INCAreaModifier> modifier;
    if (!GetImplementation(modifier))
        return HTNOWHERE;
    const bool sizable = (GetWindowLongPtrW(hwnd_, GWL_STYLE) & WS_THICKFRAME) != 0;
    const POINT p = CursorInWindow();
    long code = frame::FrameHitTest(p, WindowSize(hwnd_), margins_, sizable, GetSystemMetrics(SM_CYCAPTION));
    // Asked also for points outside the window.
    modifier->HitTest(p.x, p.y, code);
    return code;
}

void cNCCalcSize::JiggleCursor() noexcept
{
    // Alternating (-1, -1) and (+1, +1), so the cursor ends where it was
    // every second press.
    if (jiggleX_ == 0)
        jiggleX_ = 1;
    if (jiggleY_ == 0)
        jiggleY_ = 1;
    // Starting from 0, the first call sets 1 and then negates it to -1, so the first press moves
    // (-1, -1) and the next one (+1, +1).
    jiggleX_ = -jiggleX_;
    jiggleY_ = -jiggleY_;
    // Without MOUSEEVENTF_ABSOLUTE the move is relative to the current position. A negative step
    // passes through DWORD as its two's-complement bits.
    mouse_event(MOUSEEVENTF_MOVE, static_cast<DWORD>(jiggleX_), static_cast<DWORD>(jiggleY_), 0, 0);
}

// Moves the window by the cursor's travel since the last step. The position is in parent client
// coordinates for a child window and in screen coordinates otherwise.
void cNCCalcSize::DragWindow()
{
    const auto windowRect = [this] {
        RECT r{};
        GetWindowRect(hwnd_, &r);
        // A WS_CHILD window is positioned in its parent's client coordinates, so its screen
        // rectangle is mapped there before use.
        if (const HWND parent = GetParent(hwnd_); parent && (GetWindowLongPtrW(hwnd_, GWL_STYLE) & WS_CHILD))
            MapWindowPoints(nullptr, parent, reinterpret_cast<POINT*>(&r), 2);
        return r;
    };

    RECT r = windowRect();
    POINT last{};
    GetCursorPos(&last);
    // No capture and no platform move loop: poll until the button is up or
    // the window has lost its activation.
    while (GetAsyncKeyState(VK_LBUTTON) != 0 && windowActive_ && hwnd_) {
        POINT p{};
        GetCursorPos(&p);
        if (p.x != last.x || p.y != last.y) {
            SetWindowPos(hwnd_, nullptr, r.left + p.x - last.x, r.top + p.y - last.y, 0, 0, kMoveOnly);
            last = p;
            // Re-read after each move, so a position the system adjusted becomes the base for the
            // next step.
            r = windowRect();
        }
        // windowActive_ and hwnd_ change only in this class's message handlers, so the loop's exit
        // depends on messages handled during DoEvents.
        forms::DoEvents();
        Sleep(1);
    }
}

// Draws a plain frame when no modifier is set: border strips in the border colour, the caption
// composed off-screen and copied in, then a raised edge round the window. Only lRight and lBottom
// size the strips and the caption, and every caller here passes 0 for lLeft and lTop.
void cNCCalcSize::DefaultNCPaint(HDC hdc, long lLeft, long lTop, long lRight, long lBottom)
{
    const long W = lRight;
    const long H = lBottom;
    const long cxFrame = GetSystemMetrics(SM_CXFRAME);
    const long cyFrame = GetSystemMetrics(SM_CYFRAME);
    const long cyCaption = GetSystemMetrics(SM_CYCAPTION);

    const bool active = windowActive_;
    const HBRUSH caption = GetSysColorBrush(active ? COLOR_ACTIVECAPTION : COLOR_INACTIVECAPTION);
    const HBRUSH border = GetSysColorBrush(active ? COLOR_ACTIVEBORDER : COLOR_INACTIVEBORDER);
    const UINT captionStyle = active ? (DC_ICON | DC_TEXT | DC_ACTIVE) : (DC_ICON | DC_TEXT);

    // The left, top, right and bottom strips, plus a one-pixel line under the caption.
    const RECT strips[] = {
        {0, cyFrame, cxFrame, H - cyFrame},
        {0, 0, W, cyFrame},
        {W - cxFrame, cyFrame, W, H - cyFrame},
        {0, H - cyFrame, W, H},
        {0, cyFrame + cyCaption - 1, W, cyFrame + cyCaption},
    };
    for (const RECT& strip : strips)
        FillRect(hdc, &strip, border);

    // The caption area inside the frame stops one pixel short of that line. For example, W 400,
    // cxFrame 4, cyFrame 4 and cyCaption 19 give C from (4, 4) to (396, 22), with w 392 and h 18.
    const RECT C{cxFrame, cyFrame, W - cxFrame, cyFrame + cyCaption - 1};
    const long w = C.right - C.left;
    const long h = C.bottom - C.top;

    // A manager that was never attached has no surface of its own; lend it one.
    menubar::UniqueDC ownDC;
    menubar::UniqueBitmap ownBitmap;
    std::optional<menubar::SelectGuard> ownSelect;
    HDC surface = captionDC_.get();
    if (!surface) {
        ownDC.reset(CreateCompatibleDC(hdc));
        // Each size is clamped to at least 1, so a caption with no area still gets a bitmap.
        ownBitmap.reset(CreateCompatibleBitmap(hdc, w > 0 ? w : 1, h > 0 ? h : 1));
        ownSelect.emplace(ownDC.get(), ownBitmap.get());
        surface = ownDC.get();
    }

    // The text takes the width left of three button slots of h each and a 2-pixel gap. With w 392
    // and h 18 that is x 0 to 336.
    RECT text{0, 0, w - 3 * h - 2, h};
    DrawCaption(hwnd_, surface, &text, captionStyle);
    // The button band is filled with the caption colour before the buttons are drawn on it.
    const RECT buttonBand{w - 3 * h - 2, 0, w, h};
    FillRect(surface, &buttonBand, caption);

    // Each button is b + 2 wide and spans y 2 to h - 2. With h 18, close covers x 374 to 390.
    // Maximise or restore moves left by that width plus 2 to 356 to 372, and minimise moves by the
    // width alone to 340 to 356.
    const long b = h - 4;
    RECT button{w - b - 4, 2, w - 2, h - 2};
    DrawFrameControl(surface, &button, DFC_CAPTION, DFCS_CAPTIONCLOSE);
    OffsetRect(&button, -((button.right - button.left) + 2), 0);
    DrawFrameControl(surface, &button, DFC_CAPTION, IsZoomed(hwnd_) ? DFCS_CAPTIONRESTORE : DFCS_CAPTIONMAX);
    OffsetRect(&button, -(button.right - button.left), 0);
    DrawFrameControl(surface, &button, DFC_CAPTION, DFCS_CAPTIONMIN);

    // The surface's origin lands on C's top-left corner, and only w by h is copied, even from the
    // larger shared surface.
    BitBlt(hdc, C.left, C.top, w, h, surface, 0, 0, SRCCOPY);

    RECT edge{lLeft, lTop, lRight, lBottom};
    // The edge is drawn last, over the border strips.
    DrawEdge(hdc, &edge, EDGE_RAISED, BF_RECT);
}

} // namespace frame
