/*
 * Declares a text-box control built on Control. TextBoxSettings gathers the identity, initial
 * text, styles, length limit, colours, optional font and tab stop that the constructor takes. The
 * class offers text and selection access and three assignable callbacks for focus changes and
 * typed characters, and it overrides Control's focus, command and message hooks.
 */
#pragma once
#include "Control.h"

#include <functional>

namespace forms {

struct TextBoxSettings {
    ControlIdentity id;
    std::wstring text;
    bool multiLine = false;
    bool locked = false;          // read-only
    bool verticalScroll = false;  // multi-line only
    int maxLength = 0;            // 0: no limit
    OleColor backColor = kWindowBackground;
    OleColor foreColor = kWindowText;
    std::optional<FontSpec> font;
    bool tabStop = true;
};

class TextBox : public Control {
public:
    TextBox(Form& owner, IContainer& container, const TextBoxSettings& settings);

    std::wstring Text() const { return WindowText(); }
    void SetText(const std::wstring& text);
    void SetSelection(int start, int length);
    int SelStart() const;
    int SelLength() const;

    std::function<void()> onGotFocus;
    std::function<void()> onLostFocus;
    // The typed character; set it to 0 to swallow it.
    std::function<void(wchar_t& keyAscii)> onKeyPress;

    bool CanTakeFocus() const noexcept override;
    void OnCommand(WORD code) override;

protected:
    bool OnMessage(UINT msg, WPARAM wParam, LPARAM lParam, LRESULT& result) override;

private:
    bool tabStop_;
};

} // namespace forms
