/*
 * Shows a bitmap in a static control that reports clicks, and decodes JPEG resources into bitmaps.
 * A resource is copied into global memory, wrapped in a COM stream, decoded by OLE into a picture,
 * and the picture's bitmap is copied out. Every failing step returns an empty bitmap, and the COM
 * objects and memory are released on every path.
 */
#include "charlook/vcl/TImage.h"

#include "charlook/vcl/TResourceStream.h"

#include <ocidl.h>
#include <olectl.h>

#include <cstring>
#include <memory>

namespace vcl {

namespace {

template <typename T>
struct ComRelease {
    void operator()(T* p) const noexcept {
        if (p) p->Release();
    }
};
template <typename T>
using ComPtr = std::unique_ptr<T, ComRelease<T>>;

struct GlobalTraits {
    using Handle = HGLOBAL;
    static Handle Empty() noexcept { return nullptr; }
    static void Close(Handle h) noexcept { GlobalFree(h); }
};

} // namespace

TImage::TImage(HWND parent, const Settings& settings) {
    CreateHandle(L"STATIC", WS_CHILD | WS_VISIBLE | SS_BITMAP | SS_NOTIFY, 0, parent, settings.Bounds, L"", nullptr);
}

void TImage::Click() {
    if (OnClick) OnClick();
}

void TImage::SetPicture(UniqueBitmap bitmap) {
    bitmap_ = std::move(bitmap);
    SendMessageW(Handle(), STM_SETIMAGE, IMAGE_BITMAP, reinterpret_cast<LPARAM>(bitmap_.Get()));
}

void TImage::CommandNotify(WORD code) {
    if (code == STN_CLICKED) Click();
}

UniqueBitmap LoadJpegResource(const std::wstring& name, const std::wstring& type) {
    try {
        const TResourceStream resource(GetModuleHandleW(nullptr), name, type);
        // CreateStreamOnHGlobal needs movable global memory, so the resource bytes are copied into
        // a block of their own.
        UniqueHandle<GlobalTraits> memory(GlobalAlloc(GMEM_MOVEABLE, resource.Size()));
        if (!memory) return {};
        if (void* p = GlobalLock(memory.Get())) {
            std::memcpy(p, resource.Memory(), resource.Size());
            GlobalUnlock(memory.Get());
        }
        IStream* rawStream = nullptr;
        // With FALSE the stream leaves the memory alone; the UniqueHandle frees it, and because it
        // is declared before the stream and picture it outlives both.
        if (FAILED(CreateStreamOnHGlobal(memory.Get(), FALSE, &rawStream))) return {};
        ComPtr<IStream> stream(rawStream);
        IPicture* rawPicture = nullptr;
        // OleLoadPicture reads exactly the resource's size from the stream and works out the image
        // format from the bytes.
        if (FAILED(OleLoadPicture(stream.get(), static_cast<LONG>(resource.Size()), FALSE, IID_IPicture,
                                  reinterpret_cast<void**>(&rawPicture))))
            return {};
        ComPtr<IPicture> picture(rawPicture);
        OLE_HANDLE handle = 0;
        if (FAILED(picture->get_Handle(&handle))) return {};
        // The picture owns its bitmap; keep a copy of our own.
        return UniqueBitmap(static_cast<HBITMAP>(
            CopyImage(reinterpret_cast<HBITMAP>(static_cast<UINT_PTR>(handle)), IMAGE_BITMAP, 0, 0, 0)));
    } catch (const Exception&) {
        // A class-library Exception raised anywhere in the body also gives an empty bitmap.
        return {};
    }
}

} // namespace vcl
