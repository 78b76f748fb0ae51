#pragma once
#include "ContainerControl.h"

namespace forms {

struct FrameSettings {
    ControlIdentity id;
    OleColor backColor = kButtonFace;
    OleColor foreColor = kButtonText;
};

// A frame without a caption: an etched rectangle that holds other controls.
class Frame : public ContainerControl {
public:
    Frame(Form& owner, IContainer& container, const FrameSettings& settings);

protected:
    void PaintContent(HDC dc, const RECT& client) override;
};

} // namespace forms
