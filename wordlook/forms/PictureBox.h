#pragma once
#include "Control.h"

namespace forms {

struct PictureBoxSettings {
    ControlIdentity id;
    OleColor backColor = kButtonFace;
};

// Holds a bitmap and, like a frame, other controls.
class PictureBox : public Control, public IContainer {
public:
    PictureBox(Form& owner, IContainer& container, const PictureBoxSettings& settings);

    HBITMAP Picture() const noexcept { return picture_.get(); }
    void SetPicture(UniqueBitmap picture);

    HWND ContainerHwnd() const override { return Hwnd(); }
    HBRUSH ContainerBrush() override { return BackBrush(); }

protected:
    bool OnMessage(UINT msg, WPARAM wParam, LPARAM lParam, LRESULT& result) override;

private:
    LRESULT OnEraseBackground(HDC dc);
    LRESULT OnPaint();

    UniqueBitmap picture_;
};

} // namespace forms
