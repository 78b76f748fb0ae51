#pragma once
#include "ContainerControl.h"

namespace forms {

struct PictureBoxSettings {
    ControlIdentity id;
    OleColor backColor = kButtonFace;
};

// Holds a bitmap and, like a frame, other controls.
class PictureBox : public ContainerControl {
public:
    PictureBox(Form& owner, IContainer& container, const PictureBoxSettings& settings);

    HBITMAP Picture() const noexcept { return picture_.get(); }
    void SetPicture(UniqueBitmap picture);

protected:
    void PaintContent(HDC dc, const RECT& client) override;

private:
    UniqueBitmap picture_;
};

} // namespace forms
