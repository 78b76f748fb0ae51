/*
 * Gives platform handles single ownership. UniqueHandle holds one value and asks its Traits, at
 * compile time, what the empty value is and how to release it. The scope classes pair a DC call
 * with its undo. Each trait names the release call that matches the way the handle was obtained.
 */
#pragma once
#include <windows.h>
#include <shlobj.h>

#include <utility>

namespace vcl {

// Move-only owner of one platform handle; Traits names the empty value and
// the release call.
template <typename Traits>
class UniqueHandle {
public:
    using Handle = typename Traits::Handle;

    UniqueHandle() noexcept = default;
    explicit UniqueHandle(Handle h) noexcept : h_(h) {}
    ~UniqueHandle() { Reset(); }
    // A move leaves the source empty, so exactly one owner releases the handle.
    UniqueHandle(UniqueHandle&& other) noexcept : h_(other.Release()) {}
    UniqueHandle& operator=(UniqueHandle&& other) noexcept {
        // The self check keeps a self-move from releasing the handle it still holds.
        if (this != &other) Reset(other.Release());
        return *this;
    }
    UniqueHandle(const UniqueHandle&) = delete;
    UniqueHandle& operator=(const UniqueHandle&) = delete;

    Handle Get() const noexcept { return h_; }
    explicit operator bool() const noexcept { return h_ != Traits::Empty(); }
    Handle Release() noexcept { return std::exchange(h_, Traits::Empty()); }
    // The new value is stored before the old one is closed. An empty old value is not closed, so
    // Reset on an empty owner does nothing.
    void Reset(Handle h = Traits::Empty()) noexcept {
        Handle old = std::exchange(h_, h);
        if (old != Traits::Empty()) Traits::Close(old);
    }

private:
    Handle h_ = Traits::Empty();
};

struct FileTraits {
    using Handle = HANDLE;
    // CreateFileW reports failure with INVALID_HANDLE_VALUE, not null, so that is the empty value
    // and a failed open tests false.
    static Handle Empty() noexcept { return INVALID_HANDLE_VALUE; }
    static void Close(Handle h) noexcept { CloseHandle(h); }
};

template <typename T>
struct GdiTraits {
    using Handle = T;
    static Handle Empty() noexcept { return nullptr; }
    static void Close(Handle h) noexcept { DeleteObject(h); }
};

struct MemDcTraits {
    using Handle = HDC;
    static Handle Empty() noexcept { return nullptr; }
    static void Close(Handle h) noexcept { DeleteDC(h); }
};

struct IconTraits {
    using Handle = HICON;
    static Handle Empty() noexcept { return nullptr; }
    static void Close(Handle h) noexcept { DestroyIcon(h); }
};

struct ItemListTraits {
    using Handle = LPITEMIDLIST;
    static Handle Empty() noexcept { return nullptr; }
    // Item lists come from the shell's task allocator, so they go back to it.
    static void Close(Handle h) noexcept { CoTaskMemFree(h); }
};

using UniqueFile = UniqueHandle<FileTraits>;
using UniqueFont = UniqueHandle<GdiTraits<HFONT>>;
using UniqueBitmap = UniqueHandle<GdiTraits<HBITMAP>>;
using UniqueBrush = UniqueHandle<GdiTraits<HBRUSH>>;
using UniqueMemDc = UniqueHandle<MemDcTraits>;
using UniqueIcon = UniqueHandle<IconTraits>;
using UniqueItemList = UniqueHandle<ItemListTraits>;

// Selects an object into a DC for one scope and puts the old one back.
class SelectGuard {
public:
    SelectGuard(HDC dc, HGDIOBJ object) noexcept : dc_(dc), old_(SelectObject(dc, object)) {}
    // SelectObject returns null on failure, and in that case nothing is restored.
    ~SelectGuard() { if (old_) SelectObject(dc_, old_); }
    SelectGuard(const SelectGuard&) = delete;
    SelectGuard& operator=(const SelectGuard&) = delete;

private:
    HDC dc_;
    HGDIOBJ old_;
};

// A window's DC from GetDC, released on scope exit.
class WindowDc {
public:
    explicit WindowDc(HWND wnd) noexcept : wnd_(wnd), dc_(GetDC(wnd)) {}
    ~WindowDc() { if (dc_) ReleaseDC(wnd_, dc_); }
    WindowDc(const WindowDc&) = delete;
    WindowDc& operator=(const WindowDc&) = delete;
    HDC Get() const noexcept { return dc_; }

private:
    HWND wnd_;
    HDC dc_;
};

// BeginPaint/EndPaint as one scope.
class PaintScope {
public:
    // BeginPaint validates the update region; EndPaint must follow, and the destructor ensures it
    // does.
    explicit PaintScope(HWND wnd) noexcept : wnd_(wnd) { BeginPaint(wnd_, &ps_); }
    ~PaintScope() { EndPaint(wnd_, &ps_); }
    PaintScope(const PaintScope&) = delete;
    PaintScope& operator=(const PaintScope&) = delete;
    HDC Dc() const noexcept { return ps_.hdc; }
    const RECT& Area() const noexcept { return ps_.rcPaint; }

private:
    HWND wnd_;
    PAINTSTRUCT ps_{};
};

} // namespace vcl
