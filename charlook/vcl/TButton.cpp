/*
 * A push button that runs OnClick when its BN_CLICKED notification is forwarded here, or when
 * Click is called directly.
 */
#include "charlook/vcl/TButton.h"

namespace vcl {

TButton::TButton(HWND parent, HFONT font, const Settings& settings) {
    CreateHandle(L"BUTTON", WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON, 0, parent, settings.Bounds,
                 settings.Caption, font);
}

void TButton::Click() {
    if (OnClick) OnClick();
}

void TButton::CommandNotify(WORD code) {
    if (code == BN_CLICKED) Click();
}

} // namespace vcl
