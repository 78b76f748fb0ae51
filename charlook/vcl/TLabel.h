#pragma once
#include "charlook/vcl/TWinControl.h"

#include <optional>

namespace vcl {

// Static text that sizes itself to its caption; optionally coloured, with its
// own cursor, reporting clicks.
class TLabel : public TWinControl {
public:
    struct Settings {
        int Left = 0;
        int Top = 0;
        std::wstring Caption;
        std::optional<COLORREF> Color;   // text colour; the system's when empty
        const wchar_t* CursorId = nullptr; // IDC_* or none for the default
    };

    TLabel(HWND parent, HFONT font, const Settings& settings);

    TNotifyEvent OnClick;
    void Click();

    std::optional<COLORREF> TextColor() const noexcept { return color_; }

    void CommandNotify(WORD code) override;
    HBRUSH CtlColor(HDC dc) override;
    HCURSOR Cursor() const override { return cursor_; }

private:
    std::optional<COLORREF> color_;
    HCURSOR cursor_ = nullptr;
};

// The class library's named colours used here.
inline constexpr COLORREF clGreen = RGB(0, 128, 0);
inline constexpr COLORREF clNavy = RGB(0, 0, 128);
inline constexpr COLORREF clFuchsia = RGB(255, 0, 255);

} // namespace vcl
