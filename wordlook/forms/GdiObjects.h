#pragma once
#include "UniqueHandle.h"

#include <windows.h>

#include <utility>

// Owners and scope guards for GDI handles, shared by every painter of wordlook.
namespace forms {

// GDI handles use the program's one move-only owner; the traits name the
// release call, since created DCs and plain objects each go back differently.
template <class H>
struct GdiObjectTraits {
    using Handle = H;
    static Handle Invalid() noexcept { return nullptr; }
    static void Close(H h) noexcept { DeleteObject(h); }
};
struct CreatedDCTraits {
    using Handle = HDC;
    static Handle Invalid() noexcept { return nullptr; }
    static void Close(HDC h) noexcept { DeleteDC(h); }
};

template <class Traits>
using UniqueGdi = UniqueHandle<Traits>;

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


// A window's (or the screen's) common DC, released on scope exit.
class ClientDC {
public:
    explicit ClientDC(HWND hwnd) noexcept : hwnd_(hwnd), dc_(GetDC(hwnd)) {}
    ~ClientDC()
    {
        if (dc_)
            ReleaseDC(hwnd_, dc_);
    }
    ClientDC(const ClientDC&) = delete;
    ClientDC& operator=(const ClientDC&) = delete;
    HDC get() const noexcept { return dc_; }

private:
    HWND hwnd_;
    HDC dc_;
};

// BeginPaint/EndPaint for one WM_PAINT.
class PaintDC {
public:
    explicit PaintDC(HWND hwnd) noexcept : hwnd_(hwnd), dc_(BeginPaint(hwnd, &ps_)) {}
    ~PaintDC() { EndPaint(hwnd_, &ps_); }
    PaintDC(const PaintDC&) = delete;
    PaintDC& operator=(const PaintDC&) = delete;
    HDC get() const noexcept { return dc_; }

private:
    HWND hwnd_;
    PAINTSTRUCT ps_{};
    HDC dc_;
};

// Keeps the DC's text colour and background mode for the scope.
class TextColorGuard {
public:
    TextColorGuard(HDC dc, COLORREF text, int bkMode) noexcept
        : dc_(dc), oldColor_(SetTextColor(dc, text)), oldMode_(SetBkMode(dc, bkMode)) {}
    ~TextColorGuard()
    {
        SetBkMode(dc_, oldMode_);
        SetTextColor(dc_, oldColor_);
    }
    TextColorGuard(const TextColorGuard&) = delete;
    TextColorGuard& operator=(const TextColorGuard&) = delete;

private:
    HDC dc_;
    COLORREF oldColor_;
    int oldMode_;
};

} // namespace forms
