/*
 * A container control that holds one bitmap and draws it unscaled at the client's top-left corner
 * on each paint; SetPicture invalidates the control so the new picture shows.
 */
#include "PictureBox.h"

namespace forms {

PictureBox::PictureBox(Form& owner, IContainer& container, const PictureBoxSettings& s)
    : ContainerControl(owner, container, s.id, s.backColor, kButtonText, std::nullopt)
{
    CreateContainer();
}

void PictureBox::SetPicture(UniqueBitmap picture)
{
    picture_ = std::move(picture);
    InvalidateRect(Hwnd(), nullptr, TRUE);
}

void PictureBox::PaintContent(HDC dc, const RECT&)
{
    if (!picture_)
        return;
    BITMAP info{};
    GetObjectW(picture_.get(), sizeof(info), &info);
    UniqueDC source{CreateCompatibleDC(dc)};
    if (!source)
        return;
    // Declared after source, so the bitmap is selected back out before the memory DC is deleted.
    SelectGuard selected(source.get(), picture_.get());
    BitBlt(dc, 0, 0, info.bmWidth, info.bmHeight, source.get(), 0, 0, SRCCOPY);
}

} // namespace forms
