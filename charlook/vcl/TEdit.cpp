/*
 * Creates single-line or multiline edit controls and reports mouse clicks and double clicks on
 * them. Left-button messages are run through the control's original handler first, and only then
 * is the handler reported, so the caret or selection is already in place.
 */
#include "charlook/vcl/TEdit.h"

namespace vcl {

TEdit::TEdit(HWND parent, HFONT font, const Settings& settings) {
    DWORD style = WS_CHILD | WS_VISIBLE | WS_TABSTOP;
    style |= settings.Multiline ? ES_MULTILINE | ES_AUTOVSCROLL | ES_WANTRETURN | WS_VSCROLL : ES_AUTOHSCROLL;
    const DWORD exStyle = settings.Border ? WS_EX_CLIENTEDGE : 0;
    CreateHandle(L"EDIT", style, exStyle, parent, settings.Bounds, settings.Text, font);
}

void TEdit::SelectAll() { SendMessageW(Handle(), EM_SETSEL, 0, -1); }

void TEdit::CopyToClipboard() { SendMessageW(Handle(), WM_COPY, 0, 0); }

void TEdit::WndProc(TMessage& message) {
    switch (message.Msg) {
    case WM_LBUTTONUP: OnButtonUp(message); break;
    case WM_LBUTTONDBLCLK: OnDoubleClick(message); break;
    default: TWinControl::WndProc(message); break;
    }
}

// A click is a press and release inside the control, reported after the
// edit has placed its caret.
void TEdit::OnButtonUp(TMessage& message) {
    // Read before the original handler runs, because its handling of the release may give up the
    // capture.
    const bool pressed = GetCapture() == Handle();
    CallOriginal(message);
    // Coordinates are taken as signed shorts, so a release left of or above the control gives
    // negative values, not large ones.
    POINT p{static_cast<short>(LOWORD(message.LParam)), static_cast<short>(HIWORD(message.LParam))};
    RECT r{};
    GetClientRect(Handle(), &r);
    if ((pressed || PtInRect(&r, p)) && OnClick) OnClick();
}

void TEdit::OnDoubleClick(TMessage& message) {
    // The original handler makes its word selection before OnDblClick sees the control.
    CallOriginal(message);
    if (OnDblClick) OnDblClick();
}

} // namespace vcl
