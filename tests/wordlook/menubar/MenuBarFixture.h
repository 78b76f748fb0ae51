#pragma once
#include "wordlook/menubar/cMenuBar.h"
#include "wordlook/menubar/GdiObjects.h"

#include <windows.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace menubartest {

// Command identifiers of the test menu.
enum Command : UINT {
    kNew = 101, kOpen = 102, kSave = 103, kExit = 104,
    kUndo = 201, kCut = 202, kPaste = 203,
    kHelpCommand = 900,
    kSmall = 311, kLarge = 312, kToolbar = 301, kStatusBar = 302, kNormal = 303, kWide = 304,
    kBold = 401, kBackground = 402,
    kOptionsA = 501,
};

// A menu as a real program has it. Top level: File, Edit, a plain command
// "&Help!", View, Format, Options; so the row numbers File 1, Edit 2, View 3,
// Format 4, Options 5 and two of them ("F&ormat", "&Options") share one letter.
// File: two items with shortcuts, separators, a disabled item. View: a
// cascaded submenu first, checked items and radio items. Format: two items
// with the letter B.
struct TestMenu {
    TestMenu();
    ~TestMenu();
    TestMenu(const TestMenu&) = delete;
    TestMenu& operator=(const TestMenu&) = delete;

    HMENU bar = nullptr;
    HMENU file = nullptr;
    HMENU edit = nullptr;
    HMENU view = nullptr;
    HMENU zoom = nullptr;
    HMENU format = nullptr;
    HMENU options = nullptr;
};

// The definition of every item of a menu and its submenus, to prove that a
// menu comes back unchanged.
struct ItemSnapshot {
    HMENU menu;
    int position;
    UINT fType, fState, wID;
    ULONG_PTR data;
    std::wstring text;
    bool operator==(const ItemSnapshot&) const = default;
};
std::vector<ItemSnapshot> Snapshot(HMENU menu);

// Colours the tests recognise in pixels.
inline constexpr COLORREF kRowBackground = RGB(192, 208, 224);
inline constexpr COLORREF kDropDownBackground = RGB(255, 255, 224);
inline constexpr COLORREF kNormalText = RGB(0, 0, 128);
inline constexpr COLORREF kHighlightText = RGB(160, 0, 0);

// A borderless window (window and client coordinates coincide) standing in
// for the frame: it paints the row whenever it is asked for WM_NCPAINT, and
// hands WM_INITMENUPOPUP and WM_EXITMENULOOP to the row as the caption
// painter does.
class TestWindow {
public:
    static constexpr int kX = 100, kY = 100, kWidth = 520, kHeight = 320, kRowHeight = 24;

    explicit TestWindow(bool forwardMenuNotifications = true);
    ~TestWindow();
    TestWindow(const TestWindow&) = delete;
    TestWindow& operator=(const TestWindow&) = delete;

    HWND hwnd() const noexcept { return hwnd_; }
    menubar::cMenuBar& bar() noexcept { return *bar_; }
    const std::shared_ptr<menubar::cMenuBar>& barPtr() noexcept { return bar_; }
    TestMenu& menu() noexcept { return menu_; }
    HFONT rowFont() const noexcept { return rowFont_.get(); }

    // The row painted into the window as the frame would, so the item table is current.
    void PaintRow();
    // Screen point in the middle of an item's stored box.
    POINT ItemCentre(int item) const;

    int ncPaints = 0;
    std::vector<UINT> commands;
    std::vector<HMENU> initPopups;
    int exitMenuLoops = 0;

private:
    static LRESULT CALLBACK Proc(HWND h, UINT m, WPARAM w, LPARAM l);

    TestMenu menu_;
    menubar::UniqueFont rowFont_;
    std::shared_ptr<menubar::cMenuBar> bar_;
    HWND hwnd_ = nullptr;
    bool forward_;
};

// The drop-down windows on screen, top-most first, and the menu one shows.
std::vector<HWND> VisiblePopups();
HMENU MenuOfPopup(HWND popup);

// Steps run one after the other from a thread timer, which keeps firing inside
// the modal menu loop. A step returns true when it is done; one that is not
// done within its bound fails the script, which then closes every drop-down.
class MenuScript {
public:
    struct Step {
        std::string name;
        std::function<bool()> run;
    };
    explicit MenuScript(std::vector<Step> steps, unsigned boundMsPerStep = 4000);
    ~MenuScript();
    MenuScript(const MenuScript&) = delete;
    MenuScript& operator=(const MenuScript&) = delete;

    bool Done() const noexcept { return next_ >= steps_.size(); }
    const std::string& Failure() const noexcept { return failure_; }

private:
    static void CALLBACK Tick(HWND, UINT, UINT_PTR, DWORD);
    void RunTick();

    std::vector<Step> steps_;
    size_t next_ = 0;
    ULONGLONG stepStart_ = 0;
    unsigned bound_;
    std::string failure_;
    UINT_PTR timer_ = 0;
};

// Posts a key press (WM_KEYDOWN) to the window, as the keyboard would.
void PostKey(HWND hwnd, UINT vk);
void PostChar(HWND hwnd, wchar_t ch);

} // namespace menubartest
