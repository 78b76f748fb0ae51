/*
 * Creates static text labels sized exactly to their caption, with an optional text colour and
 * cursor. The size is measured with the label's font before the window is made, and CtlColor
 * paints the text over the button-face colour of the form's background.
 */
#include "charlook/vcl/TLabel.h"

#include "charlook/vcl/UniqueHandle.h"

namespace vcl {

namespace {

SIZE TextSize(HWND parent, HFONT font, const std::wstring& text) {
    WindowDc dc(parent);
    // Without a font the stock GUI font is used for measuring, so the size may differ from the
    // font the label actually shows.
    SelectGuard select(dc.Get(), font ? static_cast<HGDIOBJ>(font) : GetStockObject(DEFAULT_GUI_FONT));
    SIZE size{};
    GetTextExtentPoint32W(dc.Get(), text.c_str(), static_cast<int>(text.size()), &size);
    return size;
}

} // namespace

TLabel::TLabel(HWND parent, HFONT font, const Settings& settings) : color_(settings.Color) {
    if (settings.CursorId) cursor_ = LoadCursorW(nullptr, settings.CursorId);
    const SIZE size = TextSize(parent, font, settings.Caption);
    CreateHandle(L"STATIC", WS_CHILD | WS_VISIBLE | SS_LEFT | SS_NOTIFY | SS_NOPREFIX, 0, parent,
                 {settings.Left, settings.Top, size.cx, size.cy}, settings.Caption, font);
}

void TLabel::Click() {
    if (OnClick) OnClick();
}

void TLabel::CommandNotify(WORD code) {
    if (code == STN_CLICKED) Click();
}

HBRUSH TLabel::CtlColor(HDC dc) {
    // The background matches the form class's COLOR_BTNFACE brush, so the label shows no box of
    // its own.
    SetBkColor(dc, GetSysColor(COLOR_BTNFACE));
    SetTextColor(dc, color_ ? *color_ : GetSysColor(COLOR_WINDOWTEXT));
    return GetSysColorBrush(COLOR_BTNFACE);
}

} // namespace vcl
