/*
 * Keeps one memory DC and bitmap compatible with the display. Width and Height re-create the pair
 * through Create only when asked for more than the current size, and Release undoes Create in
 * reverse. CreateFromPicture grows the surface and copies a bitmap in through a temporary DC.
 */
#include "wordlook/menubar/cMemDC.h"

namespace menubar {
namespace {

UniqueDC DisplayDC() noexcept
{
    return UniqueDC(CreateDCW(L"DISPLAY", nullptr, nullptr, nullptr));
}

} // namespace

void cMemDC::Create(int w, int h)
{
    // Growing rebuilds the whole surface, so the old contents are lost.
    Release();
    const UniqueDC display = DisplayDC();
    dc_.reset(CreateCompatibleDC(display.get()));
    bitmap_.reset(CreateCompatibleBitmap(display.get(), w, h));
    const HGDIOBJ displaced = dc_ ? SelectObject(dc_.get(), bitmap_.get()) : nullptr;
    // Only a successful selection records the size; on any failure Release empties everything so
    // no half-built surface remains.
    if (displaced && displaced != HGDI_ERROR) {
        displaced_ = displaced;
        width_ = w;
        height_ = h;
    } else {
        Release();
    }
}

// Reverse order of acquisition: the bitmap leaves the DC before it is deleted.
void cMemDC::Release() noexcept
{
    // The original bitmap goes back into the DC first, so bitmap_ is no longer selected when it is
    // deleted.
    if (displaced_) {
        SelectObject(dc_.get(), displaced_);
        displaced_ = nullptr;
    }
    bitmap_.reset();
    width_ = 0;
    height_ = 0;
    dc_.reset();
}

void cMemDC::Width(int w)
{
    // The height is kept, so growing only the width still rebuilds the surface at both sizes.
    if (w > width_)
        Create(w, height_);
}

void cMemDC::Height(int h)
{
    if (h > height_)
        Create(width_, h);
}

void cMemDC::CreateFromPicture(IPicture* sPic)
{
    if (!sPic)
        return;
    SHORT type = PICTYPE_UNINITIALIZED;
    OLE_HANDLE handle = 0;
    if (FAILED(sPic->get_Type(&type)) || type != PICTYPE_BITMAP || FAILED(sPic->get_Handle(&handle)))
        return;
    CreateFromPicture(reinterpret_cast<HBITMAP>(static_cast<UINT_PTR>(handle)));
}

void cMemDC::CreateFromPicture(HBITMAP sPic)
{
    BITMAP bm{};
    if (!sPic || !GetObjectW(sPic, sizeof bm, &bm))
        return;
    Width(bm.bmWidth);
    Height(bm.bmHeight);
    if (!dc_)
        return;

    const UniqueDC display = DisplayDC();
    const UniqueDC source(CreateCompatibleDC(display.get()));
    // Declared after source, so the picture leaves the temporary DC before that DC is deleted.
    const SelectGuard picture(source.get(), sPic);
    if (picture.Selected())
        BitBlt(dc_.get(), 0, 0, bm.bmWidth, bm.bmHeight, source.get(), 0, 0, SRCCOPY);
}

} // namespace menubar
