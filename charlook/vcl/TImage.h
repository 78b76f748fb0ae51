#pragma once
#include "charlook/vcl/TWinControl.h"
#include "charlook/vcl/UniqueHandle.h"

namespace vcl {

// A picture that reports clicks. It owns its bitmap.
class TImage : public TWinControl {
public:
    struct Settings {
        TBounds Bounds;
    };

    TImage(HWND parent, const Settings& settings);

    TNotifyEvent OnClick;
    void Click();
    void SetPicture(UniqueBitmap bitmap);
    HBITMAP Picture() const noexcept { return bitmap_.Get(); }

    void CommandNotify(WORD code) override;

private:
    UniqueBitmap bitmap_;
};

// Decodes a JPEG resource of the program's own module into a bitmap; an
// empty bitmap when it is missing or unreadable.
UniqueBitmap LoadJpegResource(const std::wstring& name, const std::wstring& type);

} // namespace vcl
