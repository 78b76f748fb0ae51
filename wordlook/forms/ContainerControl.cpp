/*
 * Paints a container control's client area. WM_ERASEBKGND fills it with the control's background
 * brush, and WM_PAINT opens a paint DC and hands the client rectangle to the derived PaintContent.
 * Any other message is left to the caller.
 */
#include "ContainerControl.h"

namespace forms {

void ContainerControl::CreateContainer()
{
    Create(ContainerClass(), L"", WS_CLIPCHILDREN);
}

bool ContainerControl::OnMessage(UINT msg, WPARAM wParam, LPARAM, LRESULT& result)
{
    switch (msg) {
    case WM_ERASEBKGND:
        result = OnEraseBackground(reinterpret_cast<HDC>(wParam));
        return true;
    case WM_PAINT:
        result = OnPaint();
        return true;
    default:
        return false;
    }
}

LRESULT ContainerControl::OnEraseBackground(HDC dc)
{
    RECT r{};
    GetClientRect(Hwnd(), &r);
    FillRect(dc, &r, BackBrush());
    // Returning 1 tells the system the background is already erased.
    return 1;
}

LRESULT ContainerControl::OnPaint()
{
    PaintDC dc(Hwnd());
    RECT r{};
    GetClientRect(Hwnd(), &r);
    PaintContent(dc.get(), r);
    return 0;
}

} // namespace forms
