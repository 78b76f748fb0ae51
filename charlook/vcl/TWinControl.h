#pragma once
#include <windows.h>

#include <functional>
#include <string>

namespace vcl {

// One window message as the class library passes it around.
struct TMessage {
    UINT Msg;
    WPARAM WParam;
    LPARAM LParam;
    LRESULT Result;
};

using TWndMethod = std::function<void(TMessage&)>;
using TNotifyEvent = std::function<void()>;

struct TBounds {
    int Left = 0;
    int Top = 0;
    int Width = 0;
    int Height = 0;
};

// A control with a window. Its window procedure is WindowProc, a replaceable
// method: a user stores the current one and installs its own, as the class
// library allows. Notifications that the platform sends to the parent are
// handed back to the child control they came from.
class TWinControl {
public:
    virtual ~TWinControl();
    TWinControl(const TWinControl&) = delete;
    TWinControl& operator=(const TWinControl&) = delete;

    HWND Handle() const noexcept { return handle_; }
    static TWinControl* FromHandle(HWND wnd) noexcept;

    TWndMethod WindowProc;

    std::wstring Text() const;
    void SetText(const std::wstring& text);
    bool Visible() const;
    void SetVisible(bool visible);
    TBounds Bounds() const;
    void SetFocus();

    // Hand-backs from the parent; each control overrides what it uses.
    virtual void CommandNotify(WORD /*code*/) {}
    virtual bool Notify(const NMHDR& /*header*/, LRESULT& /*result*/) { return false; }
    virtual HBRUSH CtlColor(HDC /*dc*/) { return nullptr; }
    virtual HCURSOR Cursor() const { return nullptr; }

protected:
    TWinControl();
    // Creates the window and routes its messages through WindowProc.
    void CreateHandle(const wchar_t* className, DWORD style, DWORD exStyle, HWND parent, const TBounds& bounds,
                      const std::wstring& text, HFONT font);
    void DestroyHandle() noexcept;

    // The control's own handling; the default passes the message to the
    // window class's procedure.
    virtual void WndProc(TMessage& message);
    void CallOriginal(TMessage& message) const;

private:
    static LRESULT CALLBACK SubclassProc(HWND wnd, UINT msg, WPARAM wParam, LPARAM lParam);
    void OnCommand(TMessage& message);
    void OnNotify(TMessage& message);
    void OnCtlColor(TMessage& message);
    void OnSetCursor(TMessage& message);
    void Detach() noexcept;

    HWND handle_ = nullptr;
    WNDPROC original_ = nullptr;
};

} // namespace vcl
