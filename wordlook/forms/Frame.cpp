#include "Frame.h"

namespace forms {

Frame::Frame(Form& owner, IContainer& container, const FrameSettings& s)
    : Control(owner, container, s.id, s.backColor, s.foreColor, std::nullopt)
{
    Create(ContainerClass(), L"", WS_CLIPCHILDREN);
}

bool Frame::OnMessage(UINT msg, WPARAM wParam, LPARAM, LRESULT& result)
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

LRESULT Frame::OnEraseBackground(HDC dc)
{
    RECT r{};
    GetClientRect(Hwnd(), &r);
    FillRect(dc, &r, BackBrush());
    return 1;
}

LRESULT Frame::OnPaint()
{
    PaintDC dc(Hwnd());
    RECT r{};
    GetClientRect(Hwnd(), &r);
    DrawEdge(dc.get(), &r, EDGE_ETCHED, BF_RECT);
    return 0;
}

} // namespace forms
