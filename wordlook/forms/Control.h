#pragma once
#include "Font.h"
#include "GdiObjects.h"
#include "OleColor.h"
#include "Twips.h"

#include <windows.h>

#include <optional>
#include <string>
#include <string_view>

namespace forms {

class Form;

// What a control sits in: the form itself, a frame or a picture holder.
class IContainer {
public:
    virtual HWND ContainerHwnd() const = 0;
    // What shows behind transparent children.
    virtual HBRUSH ContainerBrush() = 0;

protected:
    ~IContainer() = default;
};

// Shift state of key and mouse events: 1 Shift, 2 Ctrl, 4 Alt.
int ShiftState() noexcept;

// The access key of a caption: the letter after a single "&", upper case;
// "&&" is a literal ampersand. 0 when there is none.
wchar_t AccessKeyOf(std::wstring_view caption) noexcept;

// The settings every control has.
struct ControlIdentity {
    std::wstring name;
    TwipRect at;
    int tabIndex = 0;
    bool visible = true;
};

// One child window of a form. The control owns its window; the form owns the
// control. Events are callback members of the derived controls.
class Control {
public:
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;
    virtual ~Control();

    HWND Hwnd() const noexcept { return hwnd_; }
    const std::wstring& Name() const noexcept { return name_; }
    int TabIndex() const noexcept { return tabIndex_; }
    Form& Owner() const noexcept { return owner_; }
    IContainer& Container() const noexcept { return container_; }

    // Place in twips within the container.
    const TwipRect& Rect() const noexcept { return rect_; }
    long Left() const noexcept { return rect_.left; }
    long Top() const noexcept { return rect_.top; }
    long Width() const noexcept { return rect_.width; }
    long Height() const noexcept { return rect_.height; }
    void Move(const TwipRect& rect);

    bool Visible() const noexcept;
    void SetVisible(bool visible);
    bool Enabled() const noexcept;

    OleColor BackColor() const noexcept { return backColor_; }
    void SetBackColor(OleColor color);
    OleColor ForeColor() const noexcept { return foreColor_; }
    void SetForeColor(OleColor color);

    // The control's own font, or the form's.
    HFONT Font() const noexcept;

    // Free text the program hangs on the control.
    const std::wstring& Tag() const noexcept { return tag_; }
    void SetTag(std::wstring tag) { tag_ = std::move(tag); }

    virtual bool CanTakeFocus() const noexcept { return false; }
    void SetFocus();
    bool HasFocus() const noexcept;

    virtual wchar_t AccessKey() const { return 0; }
    virtual void OnAccessKey() {}

    // Notifications that the container hands back to the control that sent them.
    virtual void OnCommand(WORD /*code*/) {}
    virtual HBRUSH OnCtlColor(HDC dc);
    virtual void OnDrawItem(const DRAWITEMSTRUCT& /*item*/) {}

    static Control* FromHwnd(HWND hwnd) noexcept;

    // A container's window procedure passes WM_COMMAND, WM_CTLCOLOR* and
    // WM_DRAWITEM through here; true when a control of ours took it.
    static bool Reflect(UINT msg, WPARAM wParam, LPARAM lParam, LRESULT& result);

protected:
    Control(Form& owner, IContainer& container, const ControlIdentity& identity, OleColor backColor,
            OleColor foreColor, const std::optional<FontSpec>& font);

    // Makes the window at the control's place and hooks it.
    void Create(const wchar_t* windowClass, const std::wstring& text, DWORD style, DWORD exStyle = 0);

    // This control's window messages, before the window class sees them;
    // true when handled, with the result.
    virtual bool OnMessage(UINT msg, WPARAM wParam, LPARAM lParam, LRESULT& result);
    LRESULT CallDefault(UINT msg, WPARAM wParam, LPARAM lParam);

    HBRUSH BackBrush();
    std::wstring WindowText() const;
    void ResizePixels(int width, int height);

    // The window class that Frame and PictureBox use: it reflects its
    // children's notifications.
    static const wchar_t* ContainerClass();

private:
    static LRESULT CALLBACK SubclassProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam, UINT_PTR id, DWORD_PTR ref);
    LRESULT HandleMessage(UINT msg, WPARAM wParam, LPARAM lParam);
    bool OnTabKey(WPARAM key);
    bool OnSysChar(WPARAM ch);
    void OnNcDestroy();

    Form& owner_;
    IContainer& container_;
    std::wstring name_;
    TwipRect rect_;
    int tabIndex_;
    bool createVisible_;
    OleColor backColor_;
    OleColor foreColor_;
    UniqueFont font_;
    UniqueBrush brush_;
    std::wstring tag_;
    HWND hwnd_ = nullptr;
};

} // namespace forms
