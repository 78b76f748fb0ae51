#pragma once
#include "Control.h"

#include <functional>

namespace forms {

enum class BackStyle { Transparent, Opaque };

struct LabelSettings {
    ControlIdentity id;
    std::wstring caption;
    bool autoSize = false;    // width and height follow the caption (one line)
    bool useMnemonic = true;  // "&" marks the access key
    BackStyle backStyle = BackStyle::Opaque;
    OleColor backColor = kButtonFace;
    OleColor foreColor = kButtonText;
    std::optional<FontSpec> font;
    const wchar_t* mousePointer = nullptr; // a system cursor (IDC_...); the arrow when null
};

// Static text. Its access key moves the focus to the next control in tab
// order that can take it.
class Label : public Control {
public:
    Label(Form& owner, IContainer& container, const LabelSettings& settings);

    std::wstring Caption() const { return WindowText(); }
    void SetCaption(const std::wstring& caption);

    std::function<void()> onClick;

    wchar_t AccessKey() const override;
    void OnAccessKey() override;
    void OnCommand(WORD code) override;
    HBRUSH OnCtlColor(HDC dc) override;

protected:
    bool OnMessage(UINT msg, WPARAM wParam, LPARAM lParam, LRESULT& result) override;

private:
    void SizeToCaption();

    bool autoSize_;
    bool useMnemonic_;
    BackStyle backStyle_;
    const wchar_t* mousePointer_;
};

} // namespace forms
