/*
 * Runs a top-level form window. The constructor registers the form class once, sizes the window so
 * its client area matches the twip size, and creates it with the Form as the creation parameter.
 * WindowProc binds the window to the Form at WM_NCCREATE. HandleMessage first reflects child
 * notifications to their controls, then handles resizing, erasing, timers, access keys and focus.
 * Focus moves follow the tab order, with controls sorted by TabIndex, and the form remembers the
 * last focused control so that activation can give focus back to it.
 */
#include "Form.h"

#include "Events.h"
#include "NumberedError.h"
#include "../Strings.h"

#include <algorithm>
#include <cwctype>

namespace forms {

namespace {

// Raised at WM_NCCREATE and lowered at WM_NCDESTROY, so it counts form windows from creation to
// final destruction, not Form objects.
int g_liveForms = 0;
constexpr wchar_t kFormClass[] = L"WordlookForm";

// Sizable, and any value not listed, gives the standard overlapped window with a sizing border and
// all caption buttons.
DWORD StyleOf(BorderStyle border)
{
    switch (border) {
    case BorderStyle::FixedSingle:
        return WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX;
    case BorderStyle::FixedNoButtons:
        return WS_OVERLAPPED | WS_CAPTION;
    case BorderStyle::Sizable:
        break;
    }
    return WS_OVERLAPPEDWINDOW;
}

} // namespace

Form::Form(const FormSettings& settings)
    : dpi_(ScreenDpi()), backColor_(settings.backColor), font_(CreateFontFromSpec(settings.font, dpi_.y))
{
    // A function-local static, so the class is registered for the first Form only. CS_DBLCLKS lets
    // the form receive double-click messages.
    static const ATOM registered = [] {
        WNDCLASSEXW wc{sizeof(wc)};
        wc.style = CS_DBLCLKS;
        wc.lpfnWndProc = WindowProc;
        wc.hInstance = GetModuleHandleW(nullptr);
        wc.hCursor = LoadCursorW(nullptr, IDC_ARROW);
        wc.lpszClassName = kFormClass;
        return RegisterClassExW(&wc);
    }();
    (void)registered;

    const DWORD style = StyleOf(settings.borderStyle) | WS_CLIPCHILDREN;
    RECT frame{0, 0, TwipsToPixels(settings.clientWidth, dpi_.x), TwipsToPixels(settings.clientHeight, dpi_.y)};
    // Grows the client rectangle by the caption and borders so that the inside, not the outer
    // frame, matches the requested twips. No menu bar is counted.
    AdjustWindowRectEx(&frame, style, FALSE, 0);
    const int width = frame.right - frame.left;
    const int height = frame.bottom - frame.top;
    int x = CW_USEDEFAULT;
    int y = CW_USEDEFAULT;
    // Centring example: a 1920-pixel-wide screen and a 400-pixel-wide window give x = 760.
    // Otherwise the system picks the place.
    if (settings.centerScreen) {
        x = (GetSystemMetrics(SM_CXSCREEN) - width) / 2;
        y = (GetSystemMetrics(SM_CYSCREEN) - height) / 2;
    }
    // Passing this lets WindowProc bind the Form at WM_NCCREATE, which also sets hwnd_ before
    // CreateWindowExW returns.
    hwnd_ = CreateWindowExW(0, kFormClass, settings.caption.c_str(), style, x, y, width, height, nullptr, nullptr,
                            GetModuleHandleW(nullptr), this);
    if (!hwnd_)
        throw NumberedError(7, strings::kErrOutOfMemory); // no window: the system ran out of resources
    ApplyIcon(settings.iconId);
}

Form::~Form()
{
    if (hwnd_)
        DestroyWindow(hwnd_);
}

void Form::ApplyIcon(int iconId)
{
    if (iconId == 0)
        return;
    const HINSTANCE module = GetModuleHandleW(nullptr);
    // Shared icons belong to the system; nothing to release.
    auto load = [&](int metricX, int metricY) {
        // Loads the icon at the system's large or small icon size. A failed load yields null, and
        // that size is left unset.
        return static_cast<HICON>(LoadImageW(module, MAKEINTRESOURCEW(iconId), IMAGE_ICON, GetSystemMetrics(metricX),
                                             GetSystemMetrics(metricY), LR_SHARED));
    };
    if (HICON big = load(SM_CXICON, SM_CYICON))
        SendMessageW(hwnd_, WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(big));
    if (HICON small = load(SM_CXSMICON, SM_CYSMICON))
        SendMessageW(hwnd_, WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(small));
}

Timer& Form::AddTimer(const TimerSettings& settings)
{
    // Ids count from 1 in the order timers are added, so WM_TIMER can find each timer by its id.
    timers_.push_back(std::make_unique<Timer>(hwnd_, timers_.size() + 1, settings));
    return *timers_.back();
}

void Form::SetMenus(std::vector<MenuItem> menus)
{
    menus_ = std::move(menus);
    UniqueMenu bar = BuildMenuBar(menus_);
    HMENU old = GetMenu(hwnd_);
    SetMenu(hwnd_, bar.release());
    // SetMenu does not destroy the bar it replaces, so the old bar is destroyed here, after the
    // new one is attached.
    if (old)
        DestroyMenu(old);
}

void Form::Show()
{
    ShowWindow(hwnd_, SW_SHOW);
    // The controls too: a form shown before a long step must not wait for
    // the loop to paint its labels.
    RedrawWindow(hwnd_, nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
}

void Form::Unload()
{
    // Destroying the window ends in WM_NCDESTROY, which clears hwnd_, so the destructor and a
    // second Unload then do nothing.
    if (hwnd_)
        DestroyWindow(hwnd_);
}

std::wstring Form::Caption() const
{
    std::wstring text(static_cast<size_t>(GetWindowTextLengthW(hwnd_)) + 1, L'\0');
    text.resize(static_cast<size_t>(GetWindowTextW(hwnd_, text.data(), static_cast<int>(text.size()))));
    return text;
}

void Form::SetCaption(const std::wstring& caption)
{
    SetWindowTextW(hwnd_, caption.c_str());
}

void Form::SetBackColor(OleColor color)
{
    backColor_ = color;
    // ContainerBrush rebuilds the brush lazily in the new colour.
    brush_.reset();
    // Transparent labels show the form's colour too.
    RedrawWindow(hwnd_, nullptr, nullptr, RDW_ERASE | RDW_INVALIDATE | RDW_ALLCHILDREN);
}

HBRUSH Form::ContainerBrush()
{
    if (!brush_)
        brush_.reset(CreateSolidBrush(ToColorRef(backColor_)));
    return brush_.get();
}

long Form::ScaleWidth() const
{
    RECT r{};
    GetClientRect(hwnd_, &r);
    // Client area only, so the caption, borders and menu bar are excluded.
    return PixelsToTwips(r.right - r.left, dpi_.x);
}

long Form::ScaleHeight() const
{
    RECT r{};
    GetClientRect(hwnd_, &r);
    return PixelsToTwips(r.bottom - r.top, dpi_.y);
}

bool Form::IsMinimized() const noexcept
{
    return IsIconic(hwnd_) != FALSE;
}

std::vector<Control*> Form::TabOrder() const
{
    std::vector<Control*> order;
    for (const auto& c : controls_)
        order.push_back(c.get());
    // stable_sort keeps controls with the same TabIndex in the order they were added: A, B and C
    // added with indexes 2, 0 and 2 give B, A, C.
    std::stable_sort(order.begin(), order.end(),
                     [](const Control* a, const Control* b) { return a->TabIndex() < b->TabIndex(); });
    return order;
}

void Form::FocusNext(const Control& from, bool backwards)
{
    const std::vector<Control*> order = TabOrder();
    const auto n = static_cast<long>(order.size());
    const long at = static_cast<long>(std::find(order.begin(), order.end(), &from) - order.begin());
    for (long step = 1; step <= n; ++step) {
        // Adding n before the second modulo wraps negative steps: with n = 4, at = 0 and
        // backwards, step 1 gives (-1 % 4 + 4) % 4 = 3. The last step reaches from itself. If no
        // control can take focus, nothing changes, and with no controls the loop never runs.
        const long i = ((backwards ? at - step : at + step) % n + n) % n;
        if (order[static_cast<size_t>(i)]->CanTakeFocus()) {
            order[static_cast<size_t>(i)]->SetFocus();
            return;
        }
    }
}

void Form::FocusAfter(int tabIndex)
{
    const std::vector<Control*> order = TabOrder();
    // Starts at the first control with a higher TabIndex and wraps round. With indexes 0, 1, 3 and
    // tabIndex 1, the order tried is 3, 0, 1. If no index is higher, first is end and the search
    // starts at the beginning.
    auto first = std::find_if(order.begin(), order.end(), [&](const Control* c) { return c->TabIndex() > tabIndex; });
    for (size_t k = 0; k < order.size(); ++k) {
        const size_t i = (static_cast<size_t>(first - order.begin()) + k) % order.size();
        if (order[i]->CanTakeFocus()) {
            order[i]->SetFocus();
            return;
        }
    }
}

bool Form::HandleAccessKey(wchar_t key)
{
    // Upper-cased to match AccessKeyOf. The first control in tab order with that key wins, and
    // IsWindowVisible also requires every parent window to be visible.
    const wchar_t wanted = static_cast<wchar_t>(std::towupper(key));
    for (Control* c : TabOrder()) {
        if (c->AccessKey() == wanted && IsWindowVisible(c->Hwnd()) && c->Enabled()) {
            c->OnAccessKey();
            return true;
        }
    }
    return false;
}

void Form::ForgetControl(const Control& control) noexcept
{
    // The remembered focus must not outlive the control's window, or RestoreFocus would use it.
    if (lastFocus_ == &control)
        lastFocus_ = nullptr;
}

Control* Form::ActiveControl() const noexcept
{
    return Control::FromHwnd(GetFocus());
}

bool Form::RestoreFocus()
{
    // Prefers the control that last had focus, then the first control in tab order that can take
    // it. Returns false when no control can.
    if (lastFocus_ && lastFocus_->CanTakeFocus()) {
        lastFocus_->SetFocus();
        return true;
    }
    for (Control* c : TabOrder()) {
        if (c->CanTakeFocus()) {
            c->SetFocus();
            return true;
        }
    }
    return false;
}

int Form::LiveForms() noexcept
{
    return g_liveForms;
}

LRESULT CALLBACK Form::WindowProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    // WM_NCCREATE is the first message that carries the creation parameter. Messages before it,
    // such as WM_GETMINMAXINFO, find no Form and get default handling.
    if (msg == WM_NCCREATE) {
        auto* self = static_cast<Form*>(reinterpret_cast<CREATESTRUCTW*>(lParam)->lpCreateParams);
        self->hwnd_ = hwnd;
        SetWindowLongPtrW(hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(self));
        ++g_liveForms;
    }
    auto* self = reinterpret_cast<Form*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
    if (!self)
        return DefWindowProcW(hwnd, msg, wParam, lParam);
    try {
        return self->HandleMessage(msg, wParam, lParam);
    } catch (...) {
        ReportUnhandledError();
        return DefWindowProcW(hwnd, msg, wParam, lParam);
    }
}

LRESULT Form::HandleMessage(UINT msg, WPARAM wParam, LPARAM lParam)
{
    LRESULT reflected = 0;
    // Child notifications go to the sending control first, so a control's colours and commands win
    // over the form's handling.
    if (Control::Reflect(msg, wParam, lParam, reflected))
        return reflected;

    switch (msg) {
    case WM_SIZE:
        return OnSize();
    case WM_ERASEBKGND:
        return OnEraseBackground(reinterpret_cast<HDC>(wParam));
    case WM_TIMER:
        return OnTimer(wParam);
    case WM_SYSCHAR:
        return OnSysChar(msg, wParam, lParam);
    case WM_KEYDOWN:
        return OnKeyDown(msg, wParam, lParam);
    case WM_ACTIVATE:
        return OnActivate(msg, wParam, lParam);
    case WM_SETFOCUS:
        return OnSetFocus();
    case WM_NCDESTROY: {
        // Default processing runs first and the unbinding after it; after that no message reaches
        // this Form.
        const LRESULT result = DefWindowProcW(hwnd_, msg, wParam, lParam);
        OnNcDestroy();
        return result;
    }
    default:
        return DefWindowProcW(hwnd_, msg, wParam, lParam);
    }
}

LRESULT Form::OnSize()
{
    // onResize fires on every WM_SIZE, minimising included, and Raise reports anything the handler
    // throws.
    Raise(onResize);
    return 0;
}

LRESULT Form::OnEraseBackground(HDC dc)
{
    RECT r{};
    GetClientRect(hwnd_, &r);
    FillRect(dc, &r, ContainerBrush());
    return 1;
}

LRESULT Form::OnTimer(UINT_PTR id)
{
    for (const auto& t : timers_) {
        if (t->Id() == id)
            t->Fire();
    }
    return 0;
}

LRESULT Form::OnSysChar(UINT msg, WPARAM wParam, LPARAM lParam)
{
    // An Alt+letter that no control claims goes on to default processing, which can open the menu
    // bar.
    if (HandleAccessKey(static_cast<wchar_t>(wParam)))
        return 0;
    return DefWindowProcW(hwnd_, msg, wParam, lParam);
}

// Only when the form itself has the focus (no control can take it).
LRESULT Form::OnKeyDown(UINT msg, WPARAM wParam, LPARAM lParam)
{
    // Tab on the focus-less form gives focus back to a control. If no control can take it, the key
    // goes to default processing.
    if (wParam == VK_TAB && RestoreFocus())
        return 0;
    return DefWindowProcW(hwnd_, msg, wParam, lParam);
}

// The platform would give the focus to the form itself; the control that had
// it, or the first in tab order, should have it.
LRESULT Form::OnActivate(UINT msg, WPARAM wParam, LPARAM lParam)
{
    // A non-zero HIWORD means the form is minimised, and then no control is focused. Returning 0
    // keeps the platform from focusing the form itself.
    if (LOWORD(wParam) != WA_INACTIVE && !HIWORD(wParam) && RestoreFocus())
        return 0;
    return DefWindowProcW(hwnd_, msg, wParam, lParam);
}

LRESULT Form::OnSetFocus()
{
    RestoreFocus();
    return 0;
}

void Form::OnNcDestroy()
{
    // Clearing the user data sends any later message to the default procedure, and the null hwnd_
    // keeps the destructor from destroying the window again.
    SetWindowLongPtrW(hwnd_, GWLP_USERDATA, 0);
    hwnd_ = nullptr;
    --g_liveForms;
}

} // namespace forms
