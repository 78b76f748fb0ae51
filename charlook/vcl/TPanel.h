#pragma once
#include "charlook/vcl/TWinControl.h"

namespace vcl {

// A plain container window in the button face colour that hands its
// children's notifications back to them. With GroupFrame it draws the etched
// frame of a group box without a caption.
class TPanel : public TWinControl {
public:
    struct Settings {
        TBounds Bounds;
        bool GroupFrame = false;
    };

    TPanel(HWND parent, HFONT font, const Settings& settings);

protected:
    void WndProc(TMessage& message) override;

private:
    void OnPaint(TMessage& message);

    bool groupFrame_;
    HFONT font_;
};

using TGroupBox = TPanel;

} // namespace vcl
