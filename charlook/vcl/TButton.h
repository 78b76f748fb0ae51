#pragma once
#include "charlook/vcl/TWinControl.h"

namespace vcl {

class TButton : public TWinControl {
public:
    struct Settings {
        TBounds Bounds{0, 0, 75, 25};
        std::wstring Caption;
    };

    TButton(HWND parent, HFONT font, const Settings& settings);

    TNotifyEvent OnClick;
    // Runs the click handler, as a click by the user would.
    void Click();

    void CommandNotify(WORD code) override;
};

} // namespace vcl
