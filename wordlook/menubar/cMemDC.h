#pragma once
#include "wordlook/menubar/GdiObjects.h"

#include <windows.h>
#include <ocidl.h>
#include <olectl.h>

namespace menubar {

// An off-screen surface compatible with the display: a memory DC with a
// bitmap of its own. It only grows, so painting at varying sizes does not
// re-create it each time; a re-created surface starts with undefined contents.
// Either there is a surface (DC, bitmap, displaced bitmap set and the size the
// bitmap was made with) or all of them are empty and the sizes 0.
class cMemDC {
public:
    cMemDC() noexcept = default;
    ~cMemDC() { Release(); }
    cMemDC(const cMemDC&) = delete;
    cMemDC& operator=(const cMemDC&) = delete;

    // Grows the surface to at least the picture's size and copies the picture
    // into its top-left corner. The picture stays the caller's. A picture that
    // holds no bitmap changes nothing.
    void CreateFromPicture(IPicture* sPic);
    void CreateFromPicture(HBITMAP sPic);

    // 0 when there is no surface. Whoever selects into it puts back what it selected.
    HDC hdc() const noexcept { return dc_.get(); }

    // Grows the surface to at least this width; smaller or equal keeps it as it is.
    void Width(int w);
    int Width() const noexcept { return width_; }

    // Grows the surface to at least this height; smaller or equal keeps it as it is.
    void Height(int h);
    int Height() const noexcept { return height_; }

private:
    void Create(int w, int h);
    void Release() noexcept;

    UniqueDC dc_;
    UniqueBitmap bitmap_;
    HGDIOBJ displaced_ = nullptr;
    int width_ = 0;
    int height_ = 0;
};

} // namespace menubar
