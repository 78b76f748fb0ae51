#pragma once
#include "charlook/vcl/TWinControl.h"

namespace vcl {

// A single-line edit, or with Multiline a memo with a vertical scroll bar.
class TEdit : public TWinControl {
public:
    struct Settings {
        TBounds Bounds{0, 0, 121, 21};
        std::wstring Text;
        bool Border = true;
        bool Multiline = false;
    };

    TEdit(HWND parent, HFONT font, const Settings& settings);

    TNotifyEvent OnClick;
    TNotifyEvent OnDblClick;

    void SelectAll();
    void CopyToClipboard();

protected:
    void WndProc(TMessage& message) override;

private:
    void OnButtonUp(TMessage& message);
    void OnDoubleClick(TMessage& message);
};

using TMemo = TEdit;

} // namespace vcl
