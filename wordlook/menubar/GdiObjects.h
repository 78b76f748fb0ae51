#pragma once
#include <windows.h>

#include <utility>

namespace menubar {

// Move-only owner of a GDI handle. The traits name the release call, since
// created DCs, window DCs and plain objects each go back differently.
template <class Traits>
class UniqueGdi {
public:
    using Handle = typename Traits::Handle;

    UniqueGdi() noexcept = default;
    explicit UniqueGdi(Handle h) noexcept : h_(h) {}
    UniqueGdi(UniqueGdi&& o) noexcept : h_(std::exchange(o.h_, nullptr)) {}
    UniqueGdi& operator=(UniqueGdi&& o) noexcept
    {
        if (this != &o)
            reset(std::exchange(o.h_, nullptr));
        return *this;
    }
    UniqueGdi(const UniqueGdi&) = delete;
    UniqueGdi& operator=(const UniqueGdi&) = delete;
    ~UniqueGdi() { reset(); }

    Handle get() const noexcept { return h_; }
    explicit operator bool() const noexcept { return h_ != nullptr; }
    Handle release() noexcept { return std::exchange(h_, nullptr); }
    void reset(Handle h = nullptr) noexcept
    {
        if (h_)
            Traits::Release(h_);
        h_ = h;
    }

private:
    Handle h_ = nullptr;
};

template <class H>
struct GdiObjectTraits {
    using Handle = H;
    static void Release(H h) noexcept { DeleteObject(h); }
};
struct CreatedDCTraits {
    using Handle = HDC;
    static void Release(HDC h) noexcept { DeleteDC(h); }
};

using UniqueBitmap = UniqueGdi<GdiObjectTraits<HBITMAP>>;
using UniqueFont = UniqueGdi<GdiObjectTraits<HFONT>>;
using UniqueBrush = UniqueGdi<GdiObjectTraits<HBRUSH>>;
using UniquePen = UniqueGdi<GdiObjectTraits<HPEN>>;
using UniqueRegion = UniqueGdi<GdiObjectTraits<HRGN>>;
// A DC from CreateDC or CreateCompatibleDC.
using UniqueDC = UniqueGdi<CreatedDCTraits>;

// A DC borrowed from a window (GetDC, GetWindowDC, GetDCEx); goes back with ReleaseDC.
class WindowDC {
public:
    WindowDC() noexcept = default;
    WindowDC(HWND hwnd, HDC hdc) noexcept : hwnd_(hwnd), hdc_(hdc) {}
    static WindowDC Client(HWND hwnd) noexcept { return {hwnd, GetDC(hwnd)}; }
    static WindowDC Whole(HWND hwnd) noexcept { return {hwnd, GetWindowDC(hwnd)}; }

    WindowDC(WindowDC&& o) noexcept : hwnd_(o.hwnd_), hdc_(std::exchange(o.hdc_, nullptr)) {}
    WindowDC& operator=(WindowDC&& o) noexcept
    {
        if (this != &o) {
            reset();
            hwnd_ = o.hwnd_;
            hdc_ = std::exchange(o.hdc_, nullptr);
        }
        return *this;
    }
    WindowDC(const WindowDC&) = delete;
    WindowDC& operator=(const WindowDC&) = delete;
    ~WindowDC() { reset(); }

    HDC get() const noexcept { return hdc_; }
    explicit operator bool() const noexcept { return hdc_ != nullptr; }
    void reset() noexcept
    {
        if (hdc_)
            ReleaseDC(hwnd_, std::exchange(hdc_, nullptr));
    }

private:
    HWND hwnd_ = nullptr;
    HDC hdc_ = nullptr;
};

// Selects an object into a DC for one scope and puts the displaced one back.
// Declared after the owner of the object it selects, so it is undone first.
class SelectGuard {
public:
    SelectGuard(HDC hdc, HGDIOBJ object) noexcept
        : hdc_(hdc), previous_(hdc && object ? SelectObject(hdc, object) : nullptr)
    {
    }
    SelectGuard(const SelectGuard&) = delete;
    SelectGuard& operator=(const SelectGuard&) = delete;
    ~SelectGuard()
    {
        if (previous_ && previous_ != HGDI_ERROR)
            SelectObject(hdc_, previous_);
    }

    // False when the select failed; nothing is put back then.
    bool Selected() const noexcept { return previous_ && previous_ != HGDI_ERROR; }
    HGDIOBJ Previous() const noexcept { return previous_; }

private:
    HDC hdc_;
    HGDIOBJ previous_;
};

// A DC whose state (colours, mode, alignment, selections) is saved for one scope.
class SavedDCState {
public:
    explicit SavedDCState(HDC hdc) noexcept : hdc_(hdc), saved_(hdc ? SaveDC(hdc) : 0) {}
    SavedDCState(const SavedDCState&) = delete;
    SavedDCState& operator=(const SavedDCState&) = delete;
    ~SavedDCState()
    {
        if (saved_)
            RestoreDC(hdc_, saved_);
    }

private:
    HDC hdc_;
    int saved_;
};

} // namespace menubar
