/*
 * Builds the menu tree and the pop-up window that host cMenuBar in the menu bar tests. TestWindow
 * registers its class once and reaches its object through the global g_window, so only one window
 * may live at a time. It paints the bar row on every paint message and counts menu notifications.
 * When asked, it passes menu notifications on to OwnerDrawPopup and RestorePopups. MenuScript runs
 * named steps from a 20 ms thread timer while a modal menu loop runs. A step left unfinished past
 * its bound is recorded as the failure, and open menus are then cancelled.
 */
#include "MenuBarFixture.h"

#include <array>
#include <stdexcept>

namespace menubartest {

namespace {

// Proc and Tick get no object pointer, so they reach the single live window and script through
// these.
TestWindow* g_window = nullptr;
MenuScript* g_script = nullptr;

void AppendPopup(HMENU parent, HMENU child, const wchar_t* caption)
{
    AppendMenuW(parent, MF_POPUP | MF_STRING, reinterpret_cast<UINT_PTR>(child), caption);
}

BOOL CALLBACK CollectPopup(HWND hwnd, LPARAM list)
{
    // Menu pop-up windows use the system class #32768, and only the visible ones are collected.
    wchar_t cls[16]{};
    GetClassNameW(hwnd, cls, 16);
    if (lstrcmpW(cls, L"#32768") == 0 && IsWindowVisible(hwnd))
        reinterpret_cast<std::vector<HWND>*>(list)->push_back(hwnd);
    return TRUE;
}

} // namespace

// View nests Zoom and holds a checked item plus a radio group from Normal to Wide with Normal
// chosen. The bar mixes pop-ups with the plain command Help!.
TestMenu::TestMenu()
{
    bar = CreateMenu();
    file = CreatePopupMenu();
    edit = CreatePopupMenu();
    view = CreatePopupMenu();
    zoom = CreatePopupMenu();
    format = CreatePopupMenu();
    options = CreatePopupMenu();

    AppendMenuW(file, MF_STRING, kNew, L"&New\tCtrl+N");
    AppendMenuW(file, MF_STRING, kOpen, L"&Open...\tCtrl+Shift+O");
    AppendMenuW(file, MF_SEPARATOR, 0, nullptr);
    AppendMenuW(file, MF_STRING | MF_GRAYED, kSave, L"&Save");
    AppendMenuW(file, MF_SEPARATOR, 0, nullptr);
    AppendMenuW(file, MF_STRING, kExit, L"E&xit");

    AppendMenuW(edit, MF_STRING, kUndo, L"&Undo");
    AppendMenuW(edit, MF_STRING, kCut, L"Cu&t");
    AppendMenuW(edit, MF_STRING, kPaste, L"&Paste");

    AppendMenuW(zoom, MF_STRING, kSmall, L"&Small");
    AppendMenuW(zoom, MF_STRING, kLarge, L"&Large");
    AppendPopup(view, zoom, L"&Zoom");
    AppendMenuW(view, MF_SEPARATOR, 0, nullptr);
    AppendMenuW(view, MF_STRING | MF_CHECKED, kToolbar, L"&Toolbar");
    AppendMenuW(view, MF_STRING, kStatusBar, L"Status &bar");
    AppendMenuW(view, MF_STRING, kNormal, L"&Normal");
    AppendMenuW(view, MF_STRING, kWide, L"&Wide");
    CheckMenuRadioItem(view, kNormal, kWide, kNormal, MF_BYCOMMAND);

    AppendMenuW(format, MF_STRING, kBold, L"&Bold");
    AppendMenuW(format, MF_STRING, kBackground, L"&Background");

    AppendMenuW(options, MF_STRING, kOptionsA, L"&General");

    AppendPopup(bar, file, L"&File");
    AppendPopup(bar, edit, L"&Edit");
    AppendMenuW(bar, MF_STRING, kHelpCommand, L"&Help!");
    AppendPopup(bar, view, L"&View");
    AppendPopup(bar, format, L"F&ormat");
    AppendPopup(bar, options, L"&Options");
}

TestMenu::~TestMenu()
{
    DestroyMenu(bar); // and every drop-down under it
}

std::vector<ItemSnapshot> Snapshot(HMENU menu)
{
    std::vector<ItemSnapshot> items;
    const int n = GetMenuItemCount(menu);
    for (int p = 0; p < n; ++p) {
        std::array<wchar_t, 128> text{};
        MENUITEMINFOW mii{};
        mii.cbSize = sizeof mii;
        mii.fMask = MIIM_FTYPE | MIIM_STATE | MIIM_ID | MIIM_DATA | MIIM_STRING | MIIM_SUBMENU;
        mii.dwTypeData = text.data();
        // 127 leaves room for the terminator in the 128-character buffer.
        mii.cch = 127;
        GetMenuItemInfoW(menu, p, TRUE, &mii);
        // MFS_HILITE is masked off so a snapshot taken after a menu was open matches one taken
        // before. Sub-menu items follow their parent item, depth first.
        items.push_back({menu, p, mii.fType, mii.fState & ~static_cast<UINT>(MFS_HILITE), mii.wID, mii.dwItemData,
                         text.data()});
        if (mii.hSubMenu) {
            const auto sub = Snapshot(mii.hSubMenu);
            items.insert(items.end(), sub.begin(), sub.end());
        }
    }
    return items;
}

TestWindow::TestWindow(bool forwardMenuNotifications) : forward_(forwardMenuNotifications)
{
    WNDCLASSW wc{};
    wc.lpfnWndProc = Proc;
    wc.hInstance = GetModuleHandleW(nullptr);
    wc.lpszClassName = L"MenuBarTestWindow";
    wc.hCursor = LoadCursor(nullptr, IDC_ARROW);
    RegisterClassW(&wc); // a second registration fails harmlessly

    rowFont_.reset(CreateFontW(-12, 0, 0, 0, FW_NORMAL, 0, 0, 0, DEFAULT_CHARSET, 0, 0, 0, 0, L"Tahoma"));
    bar_ = menubar::cMenuBar::Create();
    bar_->hMenu(menu_.bar);
    bar_->SetColors(kNormalText, kHighlightText, 0x808080, kDropDownBackground);

    // g_window is set before creation, but Proc also checks hwnd_, which is set only when
    // CreateWindowExW returns. Messages sent during creation therefore go to DefWindowProcW.
    g_window = this;
    hwnd_ = CreateWindowExW(0, wc.lpszClassName, L"menu bar", WS_POPUP | WS_VISIBLE, kX, kY, kWidth,
                            kHeight, nullptr, nullptr, wc.hInstance, nullptr);
    if (!hwnd_)
        throw std::runtime_error("no test window");
    bar_->Attach(hwnd_);
    PaintRow();
}

TestWindow::~TestWindow()
{
    bar_->Detach();
    DestroyWindow(hwnd_);
    g_window = nullptr;
}

void TestWindow::PaintRow()
{
    const HDC dc = GetDC(hwnd_);
    // The fill is 4 pixels taller than the bar row.
    const RECT row{0, 0, kWidth, kRowHeight + 4};
    const menubar::UniqueBrush brush(CreateSolidBrush(kRowBackground));
    FillRect(dc, &row, brush.get());
    bar_->Render(rowFont_.get(), dc, 0, 0, kWidth, kRowHeight, 2);
    ReleaseDC(hwnd_, dc);
}

POINT TestWindow::ItemCentre(int item) const
{
    const RECT r = bar_->ItemRect(item);
    POINT pt{(r.left + r.right) / 2, (r.top + r.bottom) / 2};
    ClientToScreen(hwnd_, &pt);
    return pt;
}

LRESULT CALLBACK TestWindow::Proc(HWND h, UINT m, WPARAM w, LPARAM l)
{
    TestWindow* self = g_window;
    if (!self || self->hwnd_ != h)
        return DefWindowProcW(h, m, w, l);
    switch (m) {
    case WM_NCPAINT:
        ++self->ncPaints;
        self->PaintRow();
        return 0;
    case WM_PAINT: {
        PAINTSTRUCT ps;
        BeginPaint(h, &ps);
        EndPaint(h, &ps);
        // The row is drawn through GetDC after EndPaint, so it is not clipped to the update
        // region.
        self->PaintRow();
        return 0;
    }
    case WM_INITMENUPOPUP:
        self->initPopups.push_back(reinterpret_cast<HMENU>(w));
        // Only when forwarding is on does the menu loop itself convert and restore drop-downs.
        if (self->forward_)
            self->bar_->OwnerDrawPopup(reinterpret_cast<HMENU>(w));
        return 0;
    case WM_EXITMENULOOP:
        ++self->exitMenuLoops;
        if (self->forward_)
            self->bar_->RestorePopups();
        return 0;
    case WM_COMMAND:
        self->commands.push_back(LOWORD(w));
        return 0;
    default:
        return DefWindowProcW(h, m, w, l);
    }
}

std::vector<HWND> VisiblePopups()
{
    std::vector<HWND> popups;
    EnumWindows(CollectPopup, reinterpret_cast<LPARAM>(&popups));
    return popups;
}

HMENU MenuOfPopup(HWND popup)
{
    return reinterpret_cast<HMENU>(SendMessageW(popup, MN_GETHMENU, 0, 0));
}

MenuScript::MenuScript(std::vector<Step> steps, unsigned boundMsPerStep) : steps_(std::move(steps)), bound_(boundMsPerStep)
{
    g_script = this;
    stepStart_ = GetTickCount64();
    // A timer with no window is a thread timer. Its Tick runs every 20 ms from whatever message
    // loop the thread is in, including a modal menu loop.
    timer_ = SetTimer(nullptr, 0, 20, Tick);
}

MenuScript::~MenuScript()
{
    KillTimer(nullptr, timer_);
    g_script = nullptr;
}

void CALLBACK MenuScript::Tick(HWND, UINT, UINT_PTR, DWORD)
{
    if (g_script)
        g_script->RunTick();
}

void MenuScript::RunTick()
{
    // After a failure, WM_CANCELMODE is posted on each tick until no pop-up stays visible, so the
    // menu loop can end.
    if (!failure_.empty()) {
        // Keep closing whatever is open until the loop has ended.
        if (!VisiblePopups().empty() && g_window)
            PostMessageW(g_window->hwnd(), WM_CANCELMODE, 0, 0);
        return;
    }
    if (Done())
        return;
    // A step returns true when it is done, and the next step's bound is counted from that moment.
    // A step still false after the bound records the failure, which stops all further steps.
    if (steps_[next_].run()) {
        ++next_;
        stepStart_ = GetTickCount64();
    } else if (GetTickCount64() - stepStart_ > bound_) {
        failure_ = "step not done: " + steps_[next_].name;
    }
}

void PostKey(HWND hwnd, UINT vk)
{
    PostMessageW(hwnd, WM_KEYDOWN, vk, 1);
    // 0xC0000001 gives a repeat count of 1 with the previous-state and transition bits a key-up
    // carries.
    PostMessageW(hwnd, WM_KEYUP, vk, 0xC0000001);
}

void PostChar(HWND hwnd, wchar_t ch)
{
    PostMessageW(hwnd, WM_CHAR, ch, 1);
}

} // namespace menubartest
