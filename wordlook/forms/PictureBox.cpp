#include "PictureBox.h"

namespace forms {

PictureBox::PictureBox(Form& owner, IContainer& container, const PictureBoxSettings& s)
    : Control(owner, container, s.id, s.backColor, kButtonText, std::nullopt)
{
    Create(ContainerClass(), L"", WS_CLIPCHILDREN);
}

void PictureBox::SetPicture(UniqueBitmap picture)
{
    picture_ = std::move(picture);
    InvalidateRect(Hwnd(), nullptr, TRUE);
}

bool PictureBox::OnMessage(UINT msg, WPARAM wParam, LPARAM, LRESULT& result)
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

LRESULT PictureBox::OnEraseBackground(HDC dc)
{
    RECT r{};
    GetClientRect(Hwnd(), &r);
    FillRect(dc, &r, BackBrush());
    return 1;
}

LRESULT PictureBox::OnPaint()
{
    PaintDC dc(Hwnd());
    if (!picture_)
        return 0;
    BITMAP info{};
    GetObjectW(picture_.get(), sizeof(info), &info);
    HDC source = CreateCompatibleDC(dc.get());
    if (!source)
        return 0;
    {
        SelectGuard selected(source, picture_.get());
        BitBlt(dc.get(), 0, 0, info.bmWidth, info.bmHeight, source, 0, 0, SRCCOPY);
    }
    DeleteDC(source);
    return 0;
}

} // namespace forms
