#pragma once
#include "Control.h"

#include <functional>

namespace forms {

struct CommandButtonSettings {
    ControlIdentity id;
    std::wstring caption;
    OleColor backColor = kButtonFace;
    OleColor foreColor = kButtonText;
    std::optional<FontSpec> font;
    bool tabStop = true;
};

struct KeyEventArgs {
    int keyCode = 0; // virtual key
    int shift = 0;   // ShiftState()
};

struct MouseEventArgs {
    int button = 0; // 1 left, 2 right, 4 middle
    int shift = 0;
    long x = 0;     // twips, within the control
    long y = 0;
};

// A push button drawn in its own background colour.
class CommandButton : public Control {
public:
    CommandButton(Form& owner, IContainer& container, const CommandButtonSettings& settings);

    std::wstring Caption() const { return WindowText(); }

    std::function<void()> onClick;
    std::function<void(const KeyEventArgs&)> onKeyDown;
    std::function<void(const KeyEventArgs&)> onKeyUp;
    std::function<void(const MouseEventArgs&)> onMouseDown;
    std::function<void(const MouseEventArgs&)> onMouseUp;

    // Presses the button from code or by its access key: the click alone, the
    // focus stays where it is.
    void Click();

    bool CanTakeFocus() const noexcept override;
    wchar_t AccessKey() const override { return AccessKeyOf(Caption()); }
    void OnAccessKey() override { Click(); }
    void OnCommand(WORD code) override;
    void OnDrawItem(const DRAWITEMSTRUCT& item) override;

protected:
    bool OnMessage(UINT msg, WPARAM wParam, LPARAM lParam, LRESULT& result) override;

private:
    void OnKey(UINT msg, WPARAM key);
    bool OnMouseButton(UINT msg, WPARAM wParam, LPARAM lParam, LRESULT& result);
    MouseEventArgs MouseArgs(int button, LPARAM lParam) const;

    bool tabStop_;
    bool ownCapture_ = false;
};

} // namespace forms
