/*
 * Backs a container window with a window class of its own, registered on first use, whose
 * procedure is the platform default; the control then routes messages through its WindowProc. A
 * panel with GroupFrame paints an etched frame itself. Every other message takes the base route,
 * which hands children's notifications back to them.
 */
#include "charlook/vcl/TPanel.h"

#include "charlook/vcl/Exception.h"
#include "charlook/vcl/UniqueHandle.h"

namespace vcl {

namespace {

constexpr const wchar_t* kClassName = L"CharlookPanel";

void RegisterPanelClass() {
    WNDCLASSEXW wc{sizeof(wc)};
    // An existing class is kept, so each later panel skips registration.
    if (GetClassInfoExW(GetModuleHandleW(nullptr), kClassName, &wc)) return;
    wc = WNDCLASSEXW{sizeof(wc)};
    wc.lpfnWndProc = DefWindowProcW;
    wc.hInstance = GetModuleHandleW(nullptr);
    wc.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    wc.hbrBackground = GetSysColorBrush(COLOR_BTNFACE);
    wc.lpszClassName = kClassName;
    if (!RegisterClassExW(&wc)) throw EOSError(L"Cannot register the panel class.", GetLastError());
}

} // namespace

TPanel::TPanel(HWND parent, HFONT font, const Settings& settings) : groupFrame_(settings.GroupFrame), font_(font) {
    RegisterPanelClass();
    // WS_EX_CONTROLPARENT lets dialog keyboard navigation reach the panel's children.
    CreateHandle(kClassName, WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN | WS_CLIPSIBLINGS, WS_EX_CONTROLPARENT, parent,
                 settings.Bounds, L"", font);
}

void TPanel::WndProc(TMessage& message) {
    if (message.Msg == WM_PAINT && groupFrame_) OnPaint(message);
    else TWinControl::WndProc(message);
}

// A group box's frame runs through the middle of its (here empty) caption line.
void TPanel::OnPaint(TMessage&) {
    PaintScope paint(Handle());
    TEXTMETRICW tm{};
    {
        // The font is selected only to read its metrics, and the old font is put back before
        // drawing.
        SelectGuard select(paint.Dc(), font_ ? static_cast<HGDIOBJ>(font_) : GetStockObject(DEFAULT_GUI_FONT));
        GetTextMetricsW(paint.Dc(), &tm);
    }
    RECT r{};
    GetClientRect(Handle(), &r);
    // Example: a 13-pixel font moves the frame's top down 6 pixels, which is integer half.
    r.top += tm.tmHeight / 2;
    DrawEdge(paint.Dc(), &r, EDGE_ETCHED, BF_RECT);
}

} // namespace vcl
