/*
 * Subclasses each created window so that its messages reach the owning control's replaceable
 * WindowProc, which by default calls the virtual WndProc. A process-wide map from window to
 * control lets the static procedure find the control. The same map lets a parent find the child
 * that a command, notify, colour or cursor message came from and hand the message back to it. A
 * window leaves the map when the control destroys it or when its final WM_NCDESTROY arrives.
 */
#include "charlook/vcl/TWinControl.h"

#include "charlook/vcl/Exception.h"
#include "charlook/vcl/TApplication.h"

#include <unordered_map>

namespace vcl {

namespace {

// The windows of this layer and their controls, kept in the process: every
// message looks its control up, and a window property can cost a trip to
// the window server each time (it does under Wine). Only the GUI thread
// touches it.
std::unordered_map<HWND, TWinControl*>& Controls() {
    static std::unordered_map<HWND, TWinControl*> controls;
    return controls;
}

} // namespace

// The default WindowProc calls the virtual WndProc, so a replaced WindowProc bypasses WndProc
// unless it calls the stored one.
TWinControl::TWinControl() : WindowProc([this](TMessage& m) { WndProc(m); }) {}

TWinControl::~TWinControl() { DestroyHandle(); }

TWinControl* TWinControl::FromHandle(HWND wnd) noexcept {
    if (!wnd) return nullptr;
    const auto found = Controls().find(wnd);
    return found == Controls().end() ? nullptr : found->second;
}

void TWinControl::CreateHandle(const wchar_t* className, DWORD style, DWORD exStyle, HWND parent,
                               const TBounds& bounds, const std::wstring& text, HFONT font) {
    // Messages sent during creation go to the class's own procedure; routing starts only once the
    // procedure is swapped below.
    HWND wnd = CreateWindowExW(exStyle, className, text.c_str(), style, bounds.Left, bounds.Top, bounds.Width,
                               bounds.Height, parent, nullptr, GetModuleHandleW(nullptr), nullptr);
    if (!wnd) throw EOSError(std::wstring(L"Cannot create a window of class ") + className + L".", GetLastError());
    handle_ = wnd;
    // The map entry is in place before the swap, so the first routed message finds this control.
    Controls()[wnd] = this;
    original_ = reinterpret_cast<WNDPROC>(
        SetWindowLongPtrW(wnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&TWinControl::SubclassProc)));
    if (font) SendMessageW(wnd, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
}

void TWinControl::DestroyHandle() noexcept {
    if (HWND wnd = handle_) {
        // Detaching first gives the destroy messages to the original procedure, never to a control
        // that may be part way through its destructor.
        Detach();
        DestroyWindow(wnd);
    }
}

void TWinControl::Detach() noexcept {
    // A second call does nothing, so detaching from both WM_NCDESTROY and the destructor is a
    // no-op the second time.
    if (!handle_) return;
    SetWindowLongPtrW(handle_, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(original_));
    Controls().erase(handle_);
    handle_ = nullptr;
}

LRESULT CALLBACK TWinControl::SubclassProc(HWND wnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    TWinControl* control = FromHandle(wnd);
    // A window no longer in the map gets default handling.
    if (!control) return DefWindowProcW(wnd, msg, wParam, lParam);
    // On its last message the control lets go of the window, leaving handle_ null so that its
    // destructor destroys nothing. The window class still sees the message.
    if (msg == WM_NCDESTROY) {
        const WNDPROC original = control->original_;
        control->Detach();
        return CallWindowProcW(original, wnd, msg, wParam, lParam);
    }
    TMessage message{msg, wParam, lParam, 0};
    // No exception may unwind through the system's code.
    try {
        control->WindowProc(message);
    } catch (const std::exception& e) {
        Application().HandleException(e);
    } catch (...) {
        Application().HandleException(Exception(L"Unknown error"));
    }
    // Result stays 0 unless a handler set it, including when the handler threw.
    return message.Result;
}

void TWinControl::WndProc(TMessage& message) {
    switch (message.Msg) {
    case WM_COMMAND: OnCommand(message); break;
    case WM_NOTIFY: OnNotify(message); break;
    case WM_CTLCOLORSTATIC:
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORBTN: OnCtlColor(message); break;
    case WM_SETCURSOR: OnSetCursor(message); break;
    default: CallOriginal(message); break;
    }
}

void TWinControl::CallOriginal(TMessage& message) const {
    message.Result = CallWindowProcW(original_, handle_, message.Msg, message.WParam, message.LParam);
}

void TWinControl::OnCommand(TMessage& message) {
    // A zero LParam means a menu or accelerator command, which goes to the window's own procedure.
    TWinControl* child = message.LParam ? FromHandle(reinterpret_cast<HWND>(message.LParam)) : nullptr;
    if (!child || child == this) return CallOriginal(message);
    child->CommandNotify(HIWORD(message.WParam));
}

void TWinControl::OnNotify(TMessage& message) {
    const auto* header = reinterpret_cast<const NMHDR*>(message.LParam);
    TWinControl* child = FromHandle(header->hwndFrom);
    // Notify returns true when it handled the notification, having written its answer into Result.
    if (!child || child == this || !child->Notify(*header, message.Result)) CallOriginal(message);
}

void TWinControl::OnCtlColor(TMessage& message) {
    TWinControl* child = FromHandle(reinterpret_cast<HWND>(message.LParam));
    HBRUSH brush = child ? child->CtlColor(reinterpret_cast<HDC>(message.WParam)) : nullptr;
    if (brush) message.Result = reinterpret_cast<LRESULT>(brush);
    else CallOriginal(message);
}

void TWinControl::OnSetCursor(TMessage& message) {
    TWinControl* child = FromHandle(reinterpret_cast<HWND>(message.WParam));
    // Only the client area uses the child's cursor, so borders and captions keep theirs; returning
    // TRUE stops further cursor setting.
    HCURSOR cursor = child && LOWORD(message.LParam) == HTCLIENT ? child->Cursor() : nullptr;
    if (!cursor) return CallOriginal(message);
    SetCursor(cursor);
    message.Result = TRUE;
}

std::wstring TWinControl::Text() const {
    const int n = GetWindowTextLengthW(handle_);
    // One extra slot holds the terminator; the string is then cut to the count actually copied.
    std::wstring text(static_cast<size_t>(n) + 1, L'\0');
    text.resize(static_cast<size_t>(GetWindowTextW(handle_, text.data(), n + 1)));
    return text;
}

void TWinControl::SetText(const std::wstring& text) { SetWindowTextW(handle_, text.c_str()); }

bool TWinControl::Visible() const { return (GetWindowLongW(handle_, GWL_STYLE) & WS_VISIBLE) != 0; }

void TWinControl::SetVisible(bool visible) { ShowWindow(handle_, visible ? SW_SHOW : SW_HIDE); }

TBounds TWinControl::Bounds() const {
    RECT r{};
    GetWindowRect(handle_, &r);
    // Maps the screen rectangle's two corners into the parent's client coordinates. A screen rect
    // (110,220)-(185,245) under a client origin at (100,200) gives {10, 20, 75, 25}.
    MapWindowPoints(HWND_DESKTOP, GetParent(handle_), reinterpret_cast<POINT*>(&r), 2);
    return {r.left, r.top, r.right - r.left, r.bottom - r.top};
}

void TWinControl::SetFocus() { ::SetFocus(handle_); }

} // namespace vcl
