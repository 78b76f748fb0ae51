#pragma once
#include "Control.h"

namespace forms {

// A control that holds other controls on its own background: frames and
// picture holders. Derived classes paint what lies on the background.
class ContainerControl : public Control, public IContainer {
public:
    HWND ContainerHwnd() const override { return Hwnd(); }
    HBRUSH ContainerBrush() override { return BackBrush(); }

protected:
    using Control::Control;

    void CreateContainer();
    bool OnMessage(UINT msg, WPARAM wParam, LPARAM lParam, LRESULT& result) override;
    virtual void PaintContent(HDC dc, const RECT& client) = 0;

private:
    LRESULT OnEraseBackground(HDC dc);
    LRESULT OnPaint();
};

} // namespace forms
