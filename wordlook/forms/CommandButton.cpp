/*
 * An owner-drawn push button that raises form-style events. A click comes from BN_CLICKED or from
 * Enter. Key and mouse presses raise Down and Up events, with mouse positions in twips and the
 * buttons coded 1 (left), 2 (right) and 4 (middle). OnMessage passes keys to OnKey and everything
 * else to OnMouseButton. Painting uses the control's own back brush, so colour changes made at run
 * time show on the face.
 */
#include "CommandButton.h"

#include "Events.h"
#include "Form.h"

#include <windowsx.h>

namespace forms {

CommandButton::CommandButton(Form& owner, IContainer& container, const CommandButtonSettings& s)
    : Control(owner, container, s.id, s.backColor, s.foreColor, s.font), tabStop_(s.tabStop)
{
    // BS_OWNERDRAW hands all painting to OnDrawItem.
    Create(L"BUTTON", s.caption, WS_TABSTOP | BS_OWNERDRAW);
}

void CommandButton::Click()
{
    Raise(onClick);
}

bool CommandButton::CanTakeFocus() const noexcept
{
    // The button is a focus target only when its tab stop is on and it is both visible and
    // enabled.
    return tabStop_ && IsWindowVisible(Hwnd()) && IsWindowEnabled(Hwnd());
}

void CommandButton::OnCommand(WORD code)
{
    if (code == BN_CLICKED)
        Click();
}

void CommandButton::OnDrawItem(const DRAWITEMSTRUCT& item)
{
    HDC dc = item.hDC;
    RECT r = item.rcItem;
    const bool pressed = (item.itemState & ODS_SELECTED) != 0;
    FillRect(dc, &r, BackBrush());
    DrawEdge(dc, &r, pressed ? EDGE_SUNKEN : EDGE_RAISED, BF_RECT);

    RECT text = r;
    // A pressed face moves the caption one pixel right and down, to match the sunken edge.
    if (pressed)
        OffsetRect(&text, 1, 1);
    const COLORREF color = (item.itemState & ODS_DISABLED) ? GetSysColor(COLOR_GRAYTEXT) : ToColorRef(ForeColor());
    {
        SelectGuard font(dc, Font());
        TextColorGuard colors(dc, color, TRANSPARENT);
        const std::wstring caption = Caption();
        // When keyboard cues are hidden, the ampersand mnemonic is drawn without its underline.
        const UINT prefix = (item.itemState & ODS_NOACCEL) ? DT_HIDEPREFIX : 0;
        DrawTextW(dc, caption.c_str(), -1, &text, DT_CENTER | DT_VCENTER | DT_SINGLELINE | prefix);
    }
    if (item.itemState & ODS_FOCUS) {
        // The focus rectangle is drawn 4 pixels inside the edge.
        InflateRect(&r, -4, -4);
        DrawFocusRect(dc, &r);
    }
}

bool CommandButton::OnMessage(UINT msg, WPARAM wParam, LPARAM lParam, LRESULT& result)
{
    switch (msg) {
    case WM_KEYDOWN:
    case WM_KEYUP:
    case WM_SYSKEYDOWN:
    case WM_SYSKEYUP:
        OnKey(msg, wParam);
        return false; // the button still sees the key (Space presses it)
    default:
        return OnMouseButton(msg, wParam, lParam, result);
    }
}

void CommandButton::OnKey(UINT msg, WPARAM key)
{
    const KeyEventArgs args{static_cast<int>(key), ShiftState()};
    if (msg == WM_KEYDOWN || msg == WM_SYSKEYDOWN) {
        Raise(onKeyDown, args);
        // Only WM_KEYDOWN clicks, so Alt+Enter raises KeyDown but no Click. A held Enter repeats
        // WM_KEYDOWN and so clicks again with each repeat.
        if (msg == WM_KEYDOWN && key == VK_RETURN)
            Click();
    } else {
        Raise(onKeyUp, args);
    }
}

MouseEventArgs CommandButton::MouseArgs(int button, LPARAM lParam) const
{
    const Dpi dpi = Owner().GetDpi();
    // The client-pixel position is turned into twips with the owner's DPI, each axis on its own.
    return MouseEventArgs{button, ShiftState(), PixelsToTwips(GET_X_LPARAM(lParam), dpi.x),
                          PixelsToTwips(GET_Y_LPARAM(lParam), dpi.y)};
}

// The button captures the mouse for the left button itself; for the others it
// is done here, so a release outside the button still arrives.
bool CommandButton::OnMouseButton(UINT msg, WPARAM wParam, LPARAM lParam, LRESULT& result)
{
    switch (msg) {
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
        Raise(onMouseDown, MouseArgs(1, lParam));
        // A quick second press is a press too, not a double click.
        result = CallDefault(WM_LBUTTONDOWN, wParam, lParam);
        return true;
    case WM_LBUTTONUP:
        Raise(onMouseUp, MouseArgs(1, lParam));
        return false;
    case WM_RBUTTONDOWN:
    case WM_RBUTTONDBLCLK:
    case WM_MBUTTONDOWN:
    case WM_MBUTTONDBLCLK: {
        // Right-button messages give code 2, and the middle-button messages left in this case give
        // 4.
        const int button = (msg == WM_RBUTTONDOWN || msg == WM_RBUTTONDBLCLK) ? 2 : 4;
        if (GetCapture() != Hwnd()) {
            SetCapture(Hwnd());
            ownCapture_ = true;
        }
        Raise(onMouseDown, MouseArgs(button, lParam));
        result = 0;
        return true;
    }
    case WM_RBUTTONUP:
    case WM_MBUTTONUP:
        Raise(onMouseUp, MouseArgs(msg == WM_RBUTTONUP ? 2 : 4, lParam));
        // Capture is released only if this code took it and no button remains down. For example,
        // press right, press middle, then release right: MK_MBUTTON is still set, so the capture
        // is kept.
        if (ownCapture_ && !(wParam & (MK_LBUTTON | MK_RBUTTON | MK_MBUTTON))) {
            ownCapture_ = false;
            ReleaseCapture();
        }
        result = 0;
        return true;
    default:
        return false;
    }
}

} // namespace forms
