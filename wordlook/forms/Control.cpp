/*
 * Gives each child window of a form its behaviour. Create builds the window at the control's twip
 * place, tags it with a property that points back to the Control, and subclasses it so that every
 * message runs through HandleMessage. HandleMessage first takes Tab, Alt+letter and focus notes on
 * behalf of the owning Form, then offers the message to the derived OnMessage, and finally to the
 * window class. Containers of the shared container class pass WM_COMMAND, WM_CTLCOLOR* and
 * WM_DRAWITEM to Reflect, which finds the sending control by that property. The window's last
 * message unhooks it and tells the form to forget it.
 */
#include "Control.h"

#include "Events.h"
#include "Form.h"

#include <commctrl.h>

#include <cwctype>

namespace forms {

namespace {

constexpr wchar_t kControlProperty[] = L"forms.Control";
constexpr UINT_PTR kSubclassId = 1;

// Window procedure of the shared container class. Child notifications go to their controls;
// everything else, and any reflected message that finds no control of ours, goes to the default
// procedure. Exceptions stop here.
LRESULT CALLBACK ContainerProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    try {
        LRESULT result = 0;
        if (Control::Reflect(msg, wParam, lParam, result))
            return result;
    } catch (...) {
        ReportUnhandledError();
    }
    return DefWindowProcW(hwnd, msg, wParam, lParam);
}

} // namespace

// A key counts as down when GetKeyState sets the high bit, which makes the value negative.
// Shift+Ctrl gives 1 | 2 = 3.
int ShiftState() noexcept
{
    int shift = 0;
    if (GetKeyState(VK_SHIFT) < 0)
        shift |= 1;
    if (GetKeyState(VK_CONTROL) < 0)
        shift |= 2;
    if (GetKeyState(VK_MENU) < 0)
        shift |= 4;
    return shift;
}

// Example: "Save && &Quit" skips the "&&" pair and returns 'Q'. A lone "&" as the last character
// finds no letter, because the loop stops one short of the end, so it gives 0.
wchar_t AccessKeyOf(std::wstring_view caption) noexcept
{
    for (size_t i = 0; i + 1 < caption.size(); ++i) {
        if (caption[i] != L'&')
            continue;
        if (caption[i + 1] == L'&') {
            ++i;
            continue;
        }
        return static_cast<wchar_t>(std::towupper(caption[i + 1]));
    }
    return 0;
}

Control::Control(Form& owner, IContainer& container, const ControlIdentity& identity, OleColor backColor,
                 OleColor foreColor, const std::optional<FontSpec>& font)
    : owner_(owner),
      container_(container),
      name_(identity.name),
      rect_(identity.at),
      tabIndex_(identity.tabIndex),
      createVisible_(identity.visible),
      backColor_(backColor),
      foreColor_(foreColor)
{
    // Without a spec the control keeps no font of its own, and Font() falls back to the form's.
    if (font)
        font_ = CreateFontFromSpec(*font, owner_.GetDpi().y);
}

Control::~Control()
{
    if (hwnd_)
        DestroyWindow(hwnd_);
}

void Control::Create(const wchar_t* windowClass, const std::wstring& text, DWORD style, DWORD exStyle)
{
    const RECT px = ToPixels(rect_, owner_.GetDpi());
    // WS_VISIBLE comes only from the identity's visible flag. WS_CHILD is needed because the
    // parent is the container's window.
    style |= WS_CHILD | WS_CLIPSIBLINGS | (createVisible_ ? WS_VISIBLE : 0);
    hwnd_ = CreateWindowExW(exStyle, windowClass, text.c_str(), style, px.left, px.top, px.right - px.left,
                            px.bottom - px.top, container_.ContainerHwnd(), nullptr, GetModuleHandleW(nullptr), nullptr);
    // If the window cannot be made, hwnd_ stays null and nothing is hooked. Messages sent during
    // creation reach only the window class, because the subclass is added afterwards.
    if (!hwnd_)
        return;
    // The property lets FromHwnd map the window back to this object, and the subclass reference
    // routes the window's messages to HandleMessage.
    SetPropW(hwnd_, kControlProperty, this);
    SetWindowSubclass(hwnd_, SubclassProc, kSubclassId, reinterpret_cast<DWORD_PTR>(this));
    SendMessageW(hwnd_, WM_SETFONT, reinterpret_cast<WPARAM>(Font()), FALSE);
}

const wchar_t* Control::ContainerClass()
{
    // Registered once, on first use. The class has no background brush, so ContainerControl erases
    // on WM_ERASEBKGND itself.
    static const wchar_t* const name = [] {
        WNDCLASSEXW wc{sizeof(wc)};
        wc.lpfnWndProc = ContainerProc;
        wc.hInstance = GetModuleHandleW(nullptr);
        wc.hCursor = LoadCursorW(nullptr, IDC_ARROW);
        wc.lpszClassName = L"WordlookContainer";
        RegisterClassExW(&wc);
        return wc.lpszClassName;
    }();
    return name;
}

Control* Control::FromHwnd(HWND hwnd) noexcept
{
    // Null for a null window and for a window that carries no property of ours.
    return hwnd ? static_cast<Control*>(GetPropW(hwnd, kControlProperty)) : nullptr;
}

bool Control::Reflect(UINT msg, WPARAM wParam, LPARAM lParam, LRESULT& result)
{
    switch (msg) {
    case WM_COMMAND:
        // Menu and accelerator commands carry no window in lParam, so FromHwnd gives null and the
        // container handles them itself.
        if (Control* c = FromHwnd(reinterpret_cast<HWND>(lParam))) {
            c->OnCommand(HIWORD(wParam));
            result = 0;
            return true;
        }
        return false;
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORSTATIC:
    case WM_CTLCOLORBTN:
    case WM_CTLCOLORLISTBOX:
        if (Control* c = FromHwnd(reinterpret_cast<HWND>(lParam))) {
            // The returned brush paints the child's background; the text and background colours
            // are set on the child's DC.
            result = reinterpret_cast<LRESULT>(c->OnCtlColor(reinterpret_cast<HDC>(wParam)));
            return true;
        }
        return false;
    case WM_DRAWITEM: {
        const auto* item = reinterpret_cast<const DRAWITEMSTRUCT*>(lParam);
        if (Control* c = item ? FromHwnd(item->hwndItem) : nullptr) {
            c->OnDrawItem(*item);
            result = TRUE;
            return true;
        }
        return false;
    }
    default:
        return false;
    }
}

void Control::Move(const TwipRect& rect)
{
    // The twip rectangle is what is stored; pixels are recomputed from it at the form's dpi.
    rect_ = rect;
    const RECT px = ToPixels(rect_, owner_.GetDpi());
    SetWindowPos(hwnd_, nullptr, px.left, px.top, px.right - px.left, px.bottom - px.top,
                 SWP_NOZORDER | SWP_NOACTIVATE);
}

void Control::ResizePixels(int width, int height)
{
    const Dpi dpi = owner_.GetDpi();
    // Converting back keeps Width() and Height() in step with the new pixel size. SWP_NOMOVE makes
    // the 0, 0 position ignored.
    rect_.width = PixelsToTwips(width, dpi.x);
    rect_.height = PixelsToTwips(height, dpi.y);
    SetWindowPos(hwnd_, nullptr, 0, 0, width, height, SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOMOVE);
}

bool Control::Visible() const noexcept
{
    // Reads only this window's own WS_VISIBLE style, so a control inside a hidden container can
    // still report true.
    return (GetWindowLongW(hwnd_, GWL_STYLE) & WS_VISIBLE) != 0;
}

void Control::SetVisible(bool visible)
{
    ShowWindow(hwnd_, visible ? SW_SHOWNA : SW_HIDE);
}

bool Control::Enabled() const noexcept
{
    return IsWindowEnabled(hwnd_) != FALSE;
}

void Control::SetBackColor(OleColor color)
{
    backColor_ = color;
    // Dropping the brush makes BackBrush build a new one in the new colour at the next paint.
    brush_.reset();
    InvalidateRect(hwnd_, nullptr, TRUE);
}

void Control::SetForeColor(OleColor color)
{
    foreColor_ = color;
    InvalidateRect(hwnd_, nullptr, TRUE);
}

HFONT Control::Font() const noexcept
{
    return font_ ? font_.get() : owner_.DefaultFont();
}

void Control::SetFocus()
{
    ::SetFocus(hwnd_);
}

bool Control::HasFocus() const noexcept
{
    return hwnd_ && GetFocus() == hwnd_;
}

HBRUSH Control::BackBrush()
{
    if (!brush_)
        brush_.reset(CreateSolidBrush(ToColorRef(backColor_)));
    return brush_.get();
}

HBRUSH Control::OnCtlColor(HDC dc)
{
    SetTextColor(dc, ToColorRef(foreColor_));
    SetBkColor(dc, ToColorRef(backColor_));
    return BackBrush();
}

std::wstring Control::WindowText() const
{
    // One extra character leaves room for the terminator. The string is then cut to the count
    // actually copied, so it never ends in a null.
    std::wstring text(static_cast<size_t>(GetWindowTextLengthW(hwnd_)) + 1, L'\0');
    text.resize(static_cast<size_t>(GetWindowTextW(hwnd_, text.data(), static_cast<int>(text.size()))));
    return text;
}

bool Control::OnMessage(UINT, WPARAM, LPARAM, LRESULT&)
{
    return false;
}

LRESULT Control::CallDefault(UINT msg, WPARAM wParam, LPARAM lParam)
{
    return DefSubclassProc(hwnd_, msg, wParam, lParam);
}

LRESULT CALLBACK Control::SubclassProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam, UINT_PTR, DWORD_PTR ref)
{
    try {
        // Exceptions are stopped here so that none unwinds through the system's message dispatch.
        return reinterpret_cast<Control*>(ref)->HandleMessage(msg, wParam, lParam);
    } catch (...) {
        ReportUnhandledError();
        return DefSubclassProc(hwnd, msg, wParam, lParam);
    }
}

LRESULT Control::HandleMessage(UINT msg, WPARAM wParam, LPARAM lParam)
{
    switch (msg) {
    case WM_KEYDOWN:
        if (OnTabKey(wParam))
            return 0;
        break;
    case WM_CHAR:
        if (wParam == L'\t')
            return 0; // the focus already moved on key down
        break;
    case WM_SYSCHAR:
        if (OnSysChar(wParam))
            return 0;
        break;
    case WM_SETFOCUS:
        // Records the focus on the form, then still lets OnMessage and the window class see
        // WM_SETFOCUS.
        owner_.NoteFocus(*this);
        break;
    case WM_NCDESTROY: {
        // WM_NCDESTROY is the window's last message. Default processing runs first and the
        // unhooking after it; OnMessage never sees this message.
        const LRESULT result = CallDefault(msg, wParam, lParam);
        OnNcDestroy();
        return result;
    }
    default:
        break;
    }
    LRESULT result = 0;
    if (OnMessage(msg, wParam, lParam, result))
        return result;
    return CallDefault(msg, wParam, lParam);
}

// Tab and Shift+Tab walk the form's tab order; Ctrl+Tab is left to the control.
bool Control::OnTabKey(WPARAM key)
{
    if (key != VK_TAB || GetKeyState(VK_CONTROL) < 0 || GetKeyState(VK_MENU) < 0)
        return false;
    owner_.FocusNext(*this, GetKeyState(VK_SHIFT) < 0);
    return true;
}

bool Control::OnSysChar(WPARAM ch)
{
    return owner_.HandleAccessKey(static_cast<wchar_t>(ch));
}

void Control::OnNcDestroy()
{
    RemoveWindowSubclass(hwnd_, SubclassProc, kSubclassId);
    RemovePropW(hwnd_, kControlProperty);
    // With hwnd_ cleared, the destructor does not destroy the window a second time. The form then
    // drops this control as its remembered focus.
    hwnd_ = nullptr;
    owner_.ForgetControl(*this);
}

} // namespace forms
