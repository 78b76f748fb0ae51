#pragma once
#include "Control.h"
#include "Font.h"
#include "GdiObjects.h"
#include "Menu.h"
#include "OleColor.h"
#include "Timer.h"
#include "Twips.h"

#include <windows.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace forms {

enum class BorderStyle {
    Sizable,       // resizable, with minimise, maximise and close
    FixedSingle,   // fixed size, minimise and close
    FixedNoButtons // fixed size, a caption and nothing to press
};

struct FormSettings {
    std::wstring caption;
    long clientWidth = 4800; // twips
    long clientHeight = 3600;
    OleColor backColor = kButtonFace;
    FontSpec font; // for every control without a font of its own
    BorderStyle borderStyle = BorderStyle::Sizable;
    int iconId = 0; // icon resource of the executable; 0 for none
    bool centerScreen = true;
};

// A top-level window with its controls, timers and menus. Its window is made
// hidden at construction (the form's load) and shown by Show; a window that
// cannot be made raises NumberedError.
class Form : public IContainer {
public:
    explicit Form(const FormSettings& settings);
    virtual ~Form();
    Form(const Form&) = delete;
    Form& operator=(const Form&) = delete;

    template <class C, class S>
    C& Add(const S& settings)
    {
        return Add<C>(settings, *this);
    }
    template <class C, class S>
    C& Add(const S& settings, IContainer& in)
    {
        auto control = std::make_unique<C>(*this, in, settings);
        C& added = *control;
        controls_.push_back(std::move(control));
        return added;
    }
    Timer& AddTimer(const TimerSettings& settings);

    // Builds the menu bar from the visible entries; the model stays readable.
    void SetMenus(std::vector<MenuItem> menus);
    const std::vector<MenuItem>& Menus() const noexcept { return menus_; }

    HWND Hwnd() const noexcept { return hwnd_; }
    bool IsLoaded() const noexcept { return hwnd_ != nullptr; }
    void Show();
    void Unload();

    std::wstring Caption() const;
    void SetCaption(const std::wstring& caption);
    OleColor BackColor() const noexcept { return backColor_; }
    void SetBackColor(OleColor color);

    // The client area in twips.
    long ScaleWidth() const;
    long ScaleHeight() const;
    bool IsMinimized() const noexcept;

    Dpi GetDpi() const noexcept { return dpi_; }
    HFONT DefaultFont() const noexcept { return font_.get(); }

    std::function<void()> onResize;

    // Focus and keyboard services for the controls.
    void FocusNext(const Control& from, bool backwards);
    void FocusAfter(int tabIndex);
    bool HandleAccessKey(wchar_t key);
    void NoteFocus(Control& control) noexcept { lastFocus_ = &control; }
    void ForgetControl(const Control& control) noexcept;
    Control* ActiveControl() const noexcept;

    HWND ContainerHwnd() const override { return hwnd_; }
    HBRUSH ContainerBrush() override;

    // Forms whose windows exist, in the whole process.
    static int LiveForms() noexcept;

private:
    static LRESULT CALLBACK WindowProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);
    LRESULT HandleMessage(UINT msg, WPARAM wParam, LPARAM lParam);

    LRESULT OnSize();
    LRESULT OnEraseBackground(HDC dc);
    LRESULT OnTimer(UINT_PTR id);
    LRESULT OnSysChar(UINT msg, WPARAM wParam, LPARAM lParam);
    LRESULT OnKeyDown(UINT msg, WPARAM wParam, LPARAM lParam);
    LRESULT OnActivate(UINT msg, WPARAM wParam, LPARAM lParam);
    LRESULT OnSetFocus();
    void OnNcDestroy();

    std::vector<Control*> TabOrder() const;
    bool RestoreFocus();
    void ApplyIcon(int iconId);

    Dpi dpi_;
    OleColor backColor_;
    UniqueFont font_;
    UniqueBrush brush_;
    HWND hwnd_ = nullptr;
    Control* lastFocus_ = nullptr;
    std::vector<MenuItem> menus_;
    std::vector<std::unique_ptr<Timer>> timers_;
    std::vector<std::unique_ptr<Control>> controls_;
};

} // namespace forms
