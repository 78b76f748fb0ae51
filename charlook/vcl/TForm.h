#pragma once
#include "charlook/vcl/TWinControl.h"
#include "charlook/vcl/UniqueHandle.h"

namespace vcl {

enum class TCloseAction { caNone, caHide, caFree };

// A top-level window: fixed single border, system menu only, centred on the
// desktop, one font for all its controls.
class TForm : public TWinControl {
public:
    struct Settings {
        std::wstring ClassName = L"TForm";
        std::wstring Caption;
        int ClientWidth = 320;
        int ClientHeight = 240;
        std::wstring FontName;
        int FontHeight = 13; // character height in pixels
        BYTE FontCharset = DEFAULT_CHARSET;
        const wchar_t* IconName = nullptr;
    };

    explicit TForm(const Settings& settings);
    ~TForm() override;

    TNotifyEvent OnCreate;
    std::function<void(TCloseAction&)> OnClose;

    HFONT Font() const noexcept { return font_.Get(); }
    std::wstring Caption() const { return Text(); }
    void SetCaption(const std::wstring& caption) { SetText(caption); }

    void Show();
    // Runs OnClose, then lets the window go once the current message is done.
    void Close();

protected:
    // Runs OnCreate; the derived form calls it once its controls exist.
    void DoCreate();
    void WndProc(TMessage& message) override;

private:
    void OnWmClose(TMessage& message);
    void OnWmDestroy(TMessage& message);

    UniqueFont font_;
    UniqueIcon bigIcon_;
    UniqueIcon smallIcon_;
    bool closing_ = false;
};

} // namespace vcl
