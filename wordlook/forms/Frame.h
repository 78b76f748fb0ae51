#pragma once
#include "Control.h"

namespace forms {

struct FrameSettings {
    ControlIdentity id;
    OleColor backColor = kButtonFace;
    OleColor foreColor = kButtonText;
};

// A frame without a caption: an etched rectangle that holds other controls.
class Frame : public Control, public IContainer {
public:
    Frame(Form& owner, IContainer& container, const FrameSettings& settings);

    HWND ContainerHwnd() const override { return Hwnd(); }
    HBRUSH ContainerBrush() override { return BackBrush(); }

protected:
    bool OnMessage(UINT msg, WPARAM wParam, LPARAM lParam, LRESULT& result) override;

private:
    LRESULT OnEraseBackground(HDC dc);
    LRESULT OnPaint();
};

} // namespace forms
