// The non-client area manager on real windows, with a modifier that records
// what it is asked.
#include "wordlook/forms/NumberedError.h"
#include "wordlook/frame/ManagerRegistry.h"
#include "wordlook/frame/cNCCalcSize.h"

#include "tests/support/MessagePump.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

using frame::cNCCalcSize;
using frame::FrameMargins;
using testsupport::PumpUntil;

namespace {

// One class, registered once per suite, serves every ordinary test window.
constexpr wchar_t kClass[] = L"FrameManagerTestWindow";

// What the window's own procedure saw.
std::vector<WPARAM> g_sysKeysDown;
// When set, the window procedure retitles the window inside WM_SETCURSOR. This lets a test see how
// the manager treats a WM_SETTEXT that arrives during cursor setting.
bool g_setTextOnSetCursor = false;

// The window's own procedure, which the manager subclasses. It records WM_SYSKEYDOWN keys, returns
// 0 for WM_SYSKEYUP and WM_SYSCHAR so no keyboard menu loop starts, and passes everything else to
// DefWindowProcW.
LRESULT CALLBACK TestWindowProc(HWND h, UINT m, WPARAM w, LPARAM l)
{
    switch (m) {
    case WM_SETCURSOR:
        if (g_setTextOnSetCursor)
            SetWindowTextW(h, L"changed while setting the cursor");
        break;
    case WM_SYSKEYDOWN:
        // A key recorded here reached the window, which means the modifier did not swallow it.
        g_sysKeysDown.push_back(w);
        return 0;
    case WM_SYSKEYUP:
    case WM_SYSCHAR:
        return 0; // no keyboard menu loop in a test
    }
    return DefWindowProcW(h, m, w, l);
}

// A modifier that logs the name of each callback in calls and answers with configurable values, so
// tests can check which callbacks the manager makes and in what order.
class RecordingModifier : public frame::INCAreaModifier {
public:
    explicit RecordingModifier(HWND h) : hwnd(h) {}

    HWND hWnd() override { return hwnd; }
    // Each margin query records its name and the default it arrived with, then answers with the
    // configured margin, or hands the default back unchanged when margins is empty.
    void GetTopMarginHeight(long& cy) override { Margin("top", cy, margins ? margins->top : cy); }
    void GetLeftMarginWidth(long& cx) override { Margin("left", cx, margins ? margins->left : cx); }
    void GetRightMarginWidth(long& cx) override { Margin("right", cx, margins ? margins->right : cx); }
    void GetBottomMarginHeight(long& cy) override { Margin("bottom", cy, margins ? margins->bottom : cy); }
    // Keeps the size it was asked to paint; the manager is expected to start painting at the top
    // edge.
    void NCPaint(HDC, long, long lTop, long lRight, long lBottom) override
    {
        calls.push_back("paint");
        paintedSize = {lRight, lBottom};
        EXPECT_EQ(lTop, 0);
    }
    // hitIn keeps the code the manager proposed, and hitAnswer, when set, replaces it.
    void HitTest(long, long, long& eHitTest) override
    {
        calls.push_back("hit");
        hitIn = eHitTest;
        if (hitAnswer)
            eHitTest = *hitAnswer;
    }
    // The manager must pass bHandled in as false; handleDown decides what the press reports back.
    void NCMouseDown(long, long, bool& bHandled, HDC, long, long, long, long) override
    {
        calls.push_back("down");
        EXPECT_FALSE(bHandled);
        bHandled = handleDown;
    }
    void NCMouseUp(long, long, HDC, long, long, long, long) override { calls.push_back("up"); }
    void InitMenuPopup(WPARAM, LPARAM) override { calls.push_back("popup"); }
    void ExitMenuLoop() override { calls.push_back("exitmenu"); }
    // Every key is logged. The one equal to swallowKey answers 1, which the hook test expects to
    // keep the key from the window; all other keys answer 0.
    long AltKeyAccelerator(long vKey) override
    {
        altKeys.push_back(vKey);
        return vKey == swallowKey ? 1 : 0;
    }

    long Count(const std::string& call) const
    {
        return static_cast<long>(std::count(calls.begin(), calls.end(), call));
    }
    // Filters calls down to the four margin queries, keeping the order in which they were made.
    std::vector<std::string> MarginCalls() const
    {
        std::vector<std::string> margin;
        for (const std::string& c : calls)
            if (c == "top" || c == "left" || c == "right" || c == "bottom")
                margin.push_back(c);
        return margin;
    }

    HWND hwnd;
    std::optional<FrameMargins> margins; // none: leave the defaults
    // The default each margin query arrived with, filled in by Margin.
    FrameMargins defaultsSeen;
    std::optional<long> hitAnswer;
    long hitIn = -1;
    bool handleDown = true;
    long swallowKey = 0;
    SIZE paintedSize{};
    std::vector<std::string> calls;
    std::vector<long> altKeys;

private:
    // Chooses the defaultsSeen field by name: top, left and right by their names, and any other
    // name falls through to bottom.
    void Margin(const char* name, long& value, long answer)
    {
        calls.push_back(name);
        const std::string n = name;
        (n == "top" ? defaultsSeen.top : n == "left" ? defaultsSeen.left : n == "right" ? defaultsSeen.right
                                                                                           : defaultsSeen.bottom) =
            value;
        value = answer;
    }
};

// The manager stores subscription counts and the modifier pointer as window properties; this reads
// one back as an integer.
std::intptr_t Prop(HWND h, const std::wstring& name)
{
    return reinterpret_cast<std::intptr_t>(GetPropW(h, name.c_str()));
}
// The window handle as decimal text, which the per-window property names are built from.
std::wstring Number(HWND h)
{
    return std::to_wstring(reinterpret_cast<std::intptr_t>(h));
}

RECT WindowRect(HWND h)
{
    RECT r{};
    GetWindowRect(h, &r);
    return r;
}

// The client rectangle in screen coordinates.
RECT ClientOnScreen(HWND h)
{
    RECT r{};
    GetClientRect(h, &r);
    MapWindowPoints(h, nullptr, reinterpret_cast<POINT*>(&r), 2);
    return r;
}

// The window rectangle minus the margin on each side, which is the client rectangle the manager
// should leave.
RECT Shrunk(RECT r, const FrameMargins& m)
{
    return {r.left + m.left, r.top + m.top, r.right - m.right, r.bottom - m.bottom};
}

::testing::AssertionResult SameRect(const RECT& a, const RECT& b)
{
    // Returns an assertion result rather than a bool, so a failing check prints both rectangles.
    if (EqualRect(&a, &b))
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "(" << a.left << ", " << a.top << ", " << a.right << ", " << a.bottom
                                         << ") != (" << b.left << ", " << b.top << ", " << b.right << ", "
                                         << b.bottom << ")";
}

// On an ordinary window the manager is expected to subscribe to these messages, one counter
// property each; an MDI child adds WM_SIZE.
const UINT kSubscribed[] = {WM_NCCALCSIZE,   WM_NCPAINT,     WM_NCACTIVATE,    WM_NCLBUTTONDOWN, WM_NCLBUTTONUP,
                            WM_NCLBUTTONDBLCLK, WM_NCHITTEST, WM_SETCURSOR,     WM_INITMENU,      WM_INITMENUPOPUP,
                            WM_STYLECHANGED, WM_SETTEXT,     WM_ACTIVATEAPP,   WM_ENTERMENULOOP, WM_EXITMENULOOP,
                            WM_DESTROY};

class FrameManagerTest : public testing::Test {
protected:
    static void SetUpTestSuite()
    {
        WNDCLASSW wc{};
        wc.lpfnWndProc = &TestWindowProc;
        wc.hInstance = GetModuleHandleW(nullptr);
        wc.hCursor = LoadCursorW(nullptr, IDC_ARROW);
        wc.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1);
        wc.lpszClassName = kClass;
        RegisterClassW(&wc);
    }

    // Each test gets cleared globals, a window whose File menu holds one Open item, and a new
    // modifier and manager. The modifier is held by shared_ptr so GetImplementation's reference
    // counting can be observed.
    void SetUp() override
    {
        g_sysKeysDown.clear();
        g_setTextOnSetCursor = false;
        menu = CreateMenu();
        popup = CreatePopupMenu();
        AppendMenuW(popup, MF_STRING, 100, L"&Open");
        AppendMenuW(menu, MF_POPUP, reinterpret_cast<UINT_PTR>(popup), L"&File");
        hwnd = MakeWindow(menu);
        ASSERT_NE(hwnd, nullptr);
        modifier = std::make_shared<RecordingModifier>(hwnd);
        manager = std::make_shared<cNCCalcSize>();
    }

    // The manager is detached before the window is destroyed. The final check requires the
    // registry to be empty, so every manager a test creates must be gone by now.
    void TearDown() override
    {
        manager->Detach();
        if (hwnd)
            DestroyWindow(hwnd);
        // A menu taken off the window is no longer destroyed with it.
        if (IsMenu(menu))
            DestroyMenu(menu);
        EXPECT_EQ(mDeclares::ManagerCount(), 0);
    }

    // A 400 x 300 window at (100, 50), shown and updated so that non-client messages flow as they
    // do for a real window.
    static HWND MakeWindow(HMENU withMenu)
    {
        HWND h = CreateWindowExW(0, kClass, L"Frame test", WS_OVERLAPPEDWINDOW, 100, 50, 400, 300, nullptr, withMenu,
                                 GetModuleHandleW(nullptr), nullptr);
        ShowWindow(h, SW_SHOWNORMAL);
        UpdateWindow(h);
        return h;
    }

    // Makes the window take the frame's own margins now.
    void Recalc() { manager->Display({}); }

    // Positions the cursor at window-relative (x, y), then pumps messages until GetCursorPos
    // reports that spot, failing the test if it never does.
    void MoveCursorTo(long x, long y)
    {
        const RECT w = WindowRect(hwnd);
        SetCursorPos(w.left + x, w.top + y);
        POINT p{};
        ASSERT_TRUE(PumpUntil([&] { return GetCursorPos(&p) && p.x == w.left + x && p.y == w.top + y; }));
    }

    // The menu bar and its popup. TearDown destroys the bar itself if the window no longer owns
    // it.
    HMENU menu = nullptr;
    HMENU popup = nullptr;
    HWND hwnd = nullptr;
    std::shared_ptr<RecordingModifier> modifier;
    std::shared_ptr<cNCCalcSize> manager;
};

TEST_F(FrameManagerTest, NcCalcSizeAppliesTheDefaultsWhenTheModifierLeavesThemAlone)
{
    // Calls are cleared after Attach, so only the queries made by the recalculation are checked.
    manager->Attach(*modifier);
    modifier->calls.clear();
    Recalc();

    const FrameMargins defaults = frame::DefaultMargins(frame::FrameMetrics::FromSystem());
    // The manager asks for margins in the order left, top, right, bottom, and each query arrives
    // holding the frame's own default.
    EXPECT_EQ(modifier->MarginCalls(), (std::vector<std::string>{"left", "top", "right", "bottom"}));
    EXPECT_EQ(modifier->defaultsSeen, defaults);
    EXPECT_TRUE(SameRect(ClientOnScreen(hwnd), Shrunk(WindowRect(hwnd), defaults)));

    // Sent directly, with the window proposed at (100, 50), 400 x 300.
    WINDOWPOS pos{};
    pos.hwnd = hwnd;
    pos.x = 100;
    pos.y = 50;
    pos.cx = 400;
    pos.cy = 300;
    NCCALCSIZE_PARAMS params{};
    // rgrc[0] is the proposed 400 x 300 window at (100, 50); rgrc[1] and rgrc[2] hold the current
    // window and client rectangles in screen coordinates.
    params.rgrc[0] = {100, 50, 500, 350};
    params.rgrc[1] = WindowRect(hwnd);
    params.rgrc[2] = ClientOnScreen(hwnd);
    const RECT third = params.rgrc[2];
    params.lppos = &pos;
    // With wParam TRUE the manager returns WVR_VALIDRECTS and writes the shrunk rectangle to
    // rgrc[0], copying it to rgrc[1]. rgrc[2] and lppos are left as they were.
    EXPECT_EQ(SendMessageW(hwnd, WM_NCCALCSIZE, TRUE, reinterpret_cast<LPARAM>(&params)), WVR_VALIDRECTS);
    EXPECT_TRUE(SameRect(params.rgrc[0], Shrunk({100, 50, 500, 350}, defaults)));
    EXPECT_TRUE(SameRect(params.rgrc[1], params.rgrc[0]));
    EXPECT_TRUE(SameRect(params.rgrc[2], third));
    EXPECT_EQ(params.lppos, &pos);
}

TEST_F(FrameManagerTest, ModifierMarginsShapeTheClientArea)
{
    // The margins are set before Attach, so the first recalculation already uses them.
    modifier->margins = FrameMargins{10, 48, 12, 8};
    manager->Attach(*modifier);
    Recalc();

    EXPECT_TRUE(SameRect(ClientOnScreen(hwnd), Shrunk(WindowRect(hwnd), {10, 48, 12, 8})));
}

// With wParam FALSE the single RECT goes to the original procedure once. The result matches one
// DefWindowProcW call, and the return is 0.
TEST_F(FrameManagerTest, NcCalcSizeWithoutValidRectsIsTheOldProceduresOnce)
{
    manager->Attach(*modifier);
    RECT r{100, 50, 500, 350};
    RECT expected = r;
    DefWindowProcW(hwnd, WM_NCCALCSIZE, FALSE, reinterpret_cast<LPARAM>(&expected));
    EXPECT_EQ(SendMessageW(hwnd, WM_NCCALCSIZE, FALSE, reinterpret_cast<LPARAM>(&r)), 0);
    EXPECT_TRUE(SameRect(r, expected));
}

// The refresh callback runs once and throws, yet the margins are still queried once afterwards.
// The test would also fail if the exception escaped Display.
TEST_F(FrameManagerTest, DisplayRepaintsTheFormAndRecomputesTheFrameEvenWhenTheRepaintFails)
{
    manager->Attach(*modifier);
    modifier->calls.clear();
    int refreshed = 0;
    manager->Display([&] {
        ++refreshed;
        throw std::runtime_error("refresh failed");
    });
    EXPECT_EQ(refreshed, 1);
    EXPECT_EQ(modifier->Count("left"), 1);
}

// A second Attach with the same modifier must not add a registry entry or subclass twice. One
// manager sits at position 1, the hook is installed, and the total counter equals the size of
// kSubscribed. Each message counter is 1, and WM_SIZE is not followed on an ordinary window.
TEST_F(FrameManagerTest, AttachingTwiceKeepsOneRegistrationAndOneSetOfSubscriptions)
{
    manager->Attach(*modifier);
    manager->Attach(*modifier);

    EXPECT_EQ(mDeclares::ManagerCount(), 1);
    EXPECT_EQ(mDeclares::FindManager(manager.get()), 1);
    EXPECT_NE(mDeclares::FrameHook(), nullptr);
    EXPECT_EQ(Prop(hwnd, L"C" + Number(hwnd)), static_cast<std::intptr_t>(std::size(kSubscribed)));
    for (const UINT m : kSubscribed)
        EXPECT_EQ(Prop(hwnd, Number(hwnd) + L"#" + std::to_wstring(m) + L"C"), 1) << "message " << m;
    EXPECT_EQ(Prop(hwnd, Number(hwnd) + L"#" + std::to_wstring(WM_SIZE) + L"C"), 0);
    // The implementation property holds the modifier as an INCAreaModifier pointer, which can
    // differ from the derived pointer.
    EXPECT_EQ(Prop(hwnd, frame::kImplementationProp),
              reinterpret_cast<std::intptr_t>(static_cast<frame::INCAreaModifier*>(modifier.get())));

    modifier->calls.clear();
    // A single WM_NCHITTEST reaching the modifier once shows there is no doubled subclass chain.
    SendMessageW(hwnd, WM_NCHITTEST, 0, 0);
    EXPECT_EQ(modifier->Count("hit"), 1);
}

TEST_F(FrameManagerTest, DetachGivesTheWindowBackAndTheLastOneTakesTheHook)
{
    // The procedure is captured before attaching, so the test can check that Detach restores it.
    const LONG_PTR ownProc = GetWindowLongPtrW(hwnd, GWLP_WNDPROC);
    HWND other = MakeWindow(nullptr);
    RecordingModifier otherModifier(other);
    cNCCalcSize otherManager;

    manager->Attach(*modifier);
    otherManager.Attach(otherModifier);
    EXPECT_EQ(manager->hMenu(), menu);
    EXPECT_EQ(mDeclares::ManagerCount(), 2);
    // FindManager gives 1-based positions in attach order, and 0 for a manager that is not
    // registered.
    EXPECT_EQ(mDeclares::FindManager(&otherManager), 2);

    manager->Detach();
    EXPECT_EQ(GetPropW(hwnd, frame::kImplementationProp), nullptr);
    EXPECT_EQ(manager->hMenu(), nullptr);
    EXPECT_EQ(GetWindowLongPtrW(hwnd, GWLP_WNDPROC), ownProc);
    EXPECT_EQ(mDeclares::FindManager(manager.get()), 0);
    // Once the first manager leaves, the other moves up to position 1, and the hook stays while
    // any manager remains.
    EXPECT_EQ(mDeclares::FindManager(&otherManager), 1);
    EXPECT_NE(mDeclares::FrameHook(), nullptr);

    // Destroying the window detaches its manager too.
    DestroyWindow(other);
    // WM_DESTROY is among the subscriptions, so destroying the window detaches its manager. This
    // empties the registry and removes the hook.
    EXPECT_EQ(otherManager.hMenu(), nullptr);
    EXPECT_EQ(mDeclares::ManagerCount(), 0);
    EXPECT_EQ(mDeclares::FrameHook(), nullptr);

    manager->Detach(); // again: nothing left to do
    EXPECT_EQ(mDeclares::FrameHook(), nullptr);
}

TEST_F(FrameManagerTest, GetImplementationHandsOutACountedReference)
{
    manager->Attach(*modifier);
    std::shared_ptr<frame::INCAreaModifier> found;
    // GetImplementation shares ownership with the test's pointer, which is why use_count rises to
    // 2. After Detach it returns false and leaves the pointer null.
    ASSERT_TRUE(manager->GetImplementation(found));
    EXPECT_EQ(found.get(), modifier.get());
    EXPECT_EQ(modifier.use_count(), 2);

    manager->Detach();
    std::shared_ptr<frame::INCAreaModifier> none;
    EXPECT_FALSE(manager->GetImplementation(none));
    EXPECT_EQ(none, nullptr);
}

TEST_F(FrameManagerTest, HitTestUsesTheBandsOfTheRealWindowAndHidesTheMenuRow)
{
    // Margins 10, 48, 10, 10 make the top sizing band y <= 10. The caption then runs from y 11
    // down to 10 + caption height, and x 10 lies in the left border.
    modifier->margins = FrameMargins{10, 48, 10, 10};
    manager->Attach(*modifier);
    Recalc();
    const long caption = GetSystemMetrics(SM_CYCAPTION);

    MoveCursorTo(200, 10 + caption);
    EXPECT_EQ(SendMessageW(hwnd, WM_NCHITTEST, 0, 0), HTCAPTION);
    EXPECT_EQ(modifier->hitIn, HTCAPTION);
    MoveCursorTo(200, 11 + caption);
    EXPECT_EQ(SendMessageW(hwnd, WM_NCHITTEST, 0, 0), HTCLIENT);
    MoveCursorTo(10, 100);
    EXPECT_EQ(SendMessageW(hwnd, WM_NCHITTEST, 0, 0), HTLEFT);

    // Removing WS_THICKFRAME makes the window not sizable, so the same left-border point now
    // answers HTCLIENT.
    SetWindowLongPtrW(hwnd, GWL_STYLE, GetWindowLongPtrW(hwnd, GWL_STYLE) & ~static_cast<LONG_PTR>(WS_THICKFRAME));
    EXPECT_EQ(SendMessageW(hwnd, WM_NCHITTEST, 0, 0), HTCLIENT);

    // The menu row answers as client area, but the manager remembers it, so
    // a press there goes to the modifier instead of dragging.
    MoveCursorTo(200, 40);
    // The modifier turns the menu row into HTMENU, but the manager hands the system HTCLIENT.
    modifier->hitAnswer = HTMENU;
    EXPECT_EQ(SendMessageW(hwnd, WM_NCHITTEST, 0, 0), HTCLIENT);
    modifier->calls.clear();
    SendMessageW(hwnd, WM_NCLBUTTONDOWN, HTCLIENT, 0);
    EXPECT_EQ(modifier->Count("down"), 1);

    // After a caption answer the press is a drag, which ends at once with
    // the button up, and the modifier is not pressed.
    MoveCursorTo(200, 15);
    // Reset so the manager's own caption answer stands.
    modifier->hitAnswer.reset();
    EXPECT_EQ(SendMessageW(hwnd, WM_NCHITTEST, 0, 0), HTCAPTION);
    modifier->calls.clear();
    SendMessageW(hwnd, WM_NCLBUTTONDOWN, HTCAPTION, 0);
    EXPECT_EQ(modifier->Count("down"), 0);
}

TEST_F(FrameManagerTest, PressesNudgeTheCursorBackAndForth)
{
    // Each press moves the cursor one pixel up and left, and the next press moves it back; the
    // test pumps until each move is seen.
    manager->Attach(*modifier);
    Recalc();
    MoveCursorTo(200, 150);
    POINT start{};
    GetCursorPos(&start);

    POINT p{};
    SendMessageW(hwnd, WM_NCLBUTTONDOWN, HTCLIENT, 0);
    EXPECT_TRUE(PumpUntil([&] { return GetCursorPos(&p) && p.x == start.x - 1 && p.y == start.y - 1; }))
        << p.x << ", " << p.y;
    SendMessageW(hwnd, WM_NCLBUTTONDOWN, HTCLIENT, 0);
    EXPECT_TRUE(PumpUntil([&] { return GetCursorPos(&p) && p.x == start.x && p.y == start.y; }))
        << p.x << ", " << p.y;
}

TEST_F(FrameManagerTest, ReleaseMarksThePressThenReleasesOnOneDC)
{
    manager->Attach(*modifier);
    modifier->calls.clear();
    // A button-up with no earlier press still reaches the modifier as a press followed by a
    // release, in that order.
    SendMessageW(hwnd, WM_NCLBUTTONUP, HTCAPTION, 0);
    EXPECT_EQ(modifier->calls, (std::vector<std::string>{"down", "up"}));
}

TEST_F(FrameManagerTest, MenuNotificationsRepaintAndReachTheModifierExceptForTheWindowMenu)
{
    manager->Attach(*modifier);
    modifier->calls.clear();

    // The window menu's popup (system menu handle, HIWORD TRUE) repaints the frame but is not
    // passed to InitMenuPopup.
    SendMessageW(hwnd, WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(GetSystemMenu(hwnd, FALSE)), MAKELPARAM(0, TRUE));
    EXPECT_EQ(modifier->Count("paint"), 1);
    EXPECT_EQ(modifier->Count("popup"), 0);

    // An ordinary popup both repaints and reaches the modifier, and leaving the menu loop repaints
    // once more and calls ExitMenuLoop.
    SendMessageW(hwnd, WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(popup), MAKELPARAM(0, FALSE));
    EXPECT_EQ(modifier->Count("paint"), 2);
    EXPECT_EQ(modifier->Count("popup"), 1);

    SendMessageW(hwnd, WM_EXITMENULOOP, FALSE, 0);
    EXPECT_EQ(modifier->Count("paint"), 3);
    EXPECT_EQ(modifier->Count("exitmenu"), 1);
}

TEST_F(FrameManagerTest, SetCursorTakesTheMenuOffWithoutRepaintingTheFrame)
{
    manager->Attach(*modifier);
    modifier->calls.clear();

    // Outside WM_SETCURSOR a new title or style repaints the frame.
    SetWindowTextW(hwnd, L"new title");
    EXPECT_EQ(modifier->Count("paint"), 1);
    SetWindowLongPtrW(hwnd, GWL_STYLE, GetWindowLongPtrW(hwnd, GWL_STYLE) & ~static_cast<LONG_PTR>(WS_MAXIMIZEBOX));
    EXPECT_EQ(modifier->Count("paint"), 2);

    g_setTextOnSetCursor = true;
    modifier->calls.clear();
    // Inside WM_SETCURSOR the retitle causes no repaint. The title still changes and the window
    // stays visible. The menu bar comes off the window, but the manager keeps its handle.
    SendMessageW(hwnd, WM_SETCURSOR, reinterpret_cast<WPARAM>(hwnd), MAKELPARAM(HTCLIENT, WM_MOUSEMOVE));
    EXPECT_EQ(modifier->Count("paint"), 0);

    wchar_t title[64] = {};
    GetWindowTextW(hwnd, title, 64);
    EXPECT_STREQ(title, L"changed while setting the cursor");
    EXPECT_EQ(GetMenu(hwnd), nullptr);
    EXPECT_EQ(manager->hMenu(), menu);
    EXPECT_TRUE(GetWindowLongPtrW(hwnd, GWL_STYLE) & WS_VISIBLE);
}

TEST_F(FrameManagerTest, CaptionPressOnAnInactiveWindowBringsItToTheForeground)
{
    manager->Attach(*modifier);
    Recalc();
    HWND other = MakeWindow(nullptr);
    SetForegroundWindow(other);
    ASSERT_TRUE(PumpUntil([&] { return GetForegroundWindow() == other; }));
    // Tells the manager the window is inactive, so the caption press that follows must bring it
    // forward; the test pumps until it does.
    SendMessageW(hwnd, WM_NCACTIVATE, FALSE, 0);

    MoveCursorTo(200, 15);
    ASSERT_EQ(SendMessageW(hwnd, WM_NCHITTEST, 0, 0), HTCAPTION);
    SendMessageW(hwnd, WM_NCLBUTTONDOWN, HTCAPTION, 0);
    EXPECT_TRUE(PumpUntil([&] { return GetForegroundWindow() == hwnd; }));
    DestroyWindow(other);
}

TEST_F(FrameManagerTest, SysCommandIsPostedToTheWindow)
{
    manager->Attach(*modifier);
    // SysCommand posts the command, so the window is minimised only after messages are pumped.
    manager->SysCommand(SC_MINIMIZE);
    EXPECT_FALSE(IsIconic(hwnd)); // posted, not sent
    EXPECT_TRUE(PumpUntil([&] { return IsIconic(hwnd) != FALSE; }));
}

TEST_F(FrameManagerTest, AttachToAWindowThatIsGoneFailsAndLeavesNothingRegistered)
{
    // A modifier with no window makes Attach throw a NumberedError carrying the number checked
    // below. Nothing stays registered, no hook is left, and a later Detach has nothing to undo.
    RecordingModifier gone(nullptr);
    try {
        manager->Attach(gone);
        FAIL() << "attached to no window";
    } catch (const forms::NumberedError& e) {
        EXPECT_EQ(static_cast<std::uint32_t>(e.Number()), 0x80040000u | 13083u);
    }
    EXPECT_EQ(mDeclares::ManagerCount(), 0);
    EXPECT_EQ(mDeclares::FrameHook(), nullptr);
    manager->Detach();
    EXPECT_EQ(manager->hMenu(), nullptr);
}

TEST_F(FrameManagerTest, ActivationFlagsFollowTheirMessages)
{
    manager->Attach(*modifier);
    // WindowActive follows WM_NCACTIVATE's wParam, and AppActive follows WM_ACTIVATEAPP's wParam.
    SendMessageW(hwnd, WM_NCACTIVATE, TRUE, 0);
    EXPECT_TRUE(manager->WindowActive());
    SendMessageW(hwnd, WM_NCACTIVATE, FALSE, 0);
    EXPECT_FALSE(manager->WindowActive());
    SendMessageW(hwnd, WM_ACTIVATEAPP, TRUE, 0);
    EXPECT_TRUE(manager->AppActive());
    SendMessageW(hwnd, WM_ACTIVATEAPP, FALSE, 0);
    EXPECT_FALSE(manager->AppActive());
}

TEST_F(FrameManagerTest, AltKeysThroughTheHookReachTheModifierAndAnAnswerSwallowsThem)
{
    manager->Attach(*modifier);
    SetForegroundWindow(hwnd);
    SetFocus(hwnd);
    SendMessageW(hwnd, WM_NCACTIVATE, TRUE, 0);
    ASSERT_TRUE(manager->WindowActive());
    modifier->swallowKey = 'F';

    // keybd_event synthesises real input, so the keys pass through the WH_KEYBOARD hook; the
    // window is made foreground and active first.
    const auto key = [](BYTE vKey, bool up) { keybd_event(vKey, 0, up ? KEYEVENTF_KEYUP : 0, 0); };
    key(VK_MENU, false);
    key('F', false);
    key('F', true);
    key('G', false);
    key('G', true);
    key(VK_F4, false); // never offered; the window itself sees it
    key(VK_F4, true);
    key(VK_MENU, true);

    // F4 is the last key pressed, so seeing it at the window means the earlier keys have been
    // handled.
    ASSERT_TRUE(PumpUntil([] {
        return std::find(g_sysKeysDown.begin(), g_sysKeysDown.end(), static_cast<WPARAM>(VK_F4)) != g_sysKeysDown.end();
    }));
    // The modifier was offered F and G but not F4. F was swallowed, and G reached the window once.
    EXPECT_EQ(modifier->altKeys, (std::vector<long>{'F', 'G'}));
    EXPECT_EQ(std::count(g_sysKeysDown.begin(), g_sysKeysDown.end(), static_cast<WPARAM>('F')), 0);
    EXPECT_EQ(std::count(g_sysKeysDown.begin(), g_sysKeysDown.end(), static_cast<WPARAM>('G')), 1);
}

TEST_F(FrameManagerTest, IsMDIChildNeedsAnMDIClientParentByItsExactName)
{
    // A top-level window has no MDI client parent, and a parent whose class only resembles the MDI
    // client's does not count either.
    EXPECT_FALSE(frame::IsMDIChild(hwnd));

    WNDCLASSW wc{};
    wc.lpfnWndProc = &DefWindowProcW;
    wc.hInstance = GetModuleHandleW(nullptr);
    wc.lpszClassName = L"MDIClientLookalike";
    RegisterClassW(&wc);
    HWND lookalike = CreateWindowExW(0, L"MDIClientLookalike", L"", WS_CHILD, 0, 0, 50, 50, hwnd, nullptr,
                                     GetModuleHandleW(nullptr), nullptr);
    HWND child = CreateWindowExW(0, kClass, L"", WS_CHILD, 0, 0, 10, 10, lookalike, nullptr,
                                 GetModuleHandleW(nullptr), nullptr);
    EXPECT_FALSE(frame::IsMDIChild(child));
    // Destroying the lookalike parent also destroys its child.
    DestroyWindow(lookalike);
}

// Draws the three caption buttons' middle place the way DefaultNCPaint must.
struct CaptionGeometry {
    RECT middle; // in window coordinates
};

// The layout DefaultNCPaint is expected to use. The height h is the caption height minus 1, w is
// the width minus both frames, and the button side b is h - 4. With SM_CYCAPTION 23, b is 18, so
// the close button spans x w - 22 to w - 2 (20 wide). The middle button sits 22 pixels further
// left, then is shifted by the frame into window coordinates.
CaptionGeometry MiddleButton(long W)
{
    const long cxFrame = GetSystemMetrics(SM_CXFRAME);
    const long cyFrame = GetSystemMetrics(SM_CYFRAME);
    const long h = GetSystemMetrics(SM_CYCAPTION) - 1;
    const long w = W - 2 * cxFrame;
    const long b = h - 4;
    RECT close{w - b - 4, 2, w - 2, h - 2};
    RECT middle = close;
    OffsetRect(&middle, -((close.right - close.left) + 2), 0);
    OffsetRect(&middle, cxFrame, cyFrame);
    return {middle};
}

// The button drawn on its own, for comparison pixel by pixel.
std::vector<COLORREF> ReferenceButton(HDC like, SIZE size, UINT state)
{
    // Draws the button into a memory bitmap and reads it back row by row with GetPixel, in the
    // same order used for the painted area.
    menubar::UniqueDC dc(CreateCompatibleDC(like));
    menubar::UniqueBitmap bitmap(CreateCompatibleBitmap(like, size.cx, size.cy));
    menubar::SelectGuard select(dc.get(), bitmap.get());
    RECT r{0, 0, size.cx, size.cy};
    DrawFrameControl(dc.get(), &r, DFC_CAPTION, state);
    std::vector<COLORREF> pixels;
    for (long y = 0; y < size.cy; ++y)
        for (long x = 0; x < size.cx; ++x)
            pixels.push_back(GetPixel(dc.get(), x, y));
    return pixels;
}

TEST_F(FrameManagerTest, DefaultPaintShowsRestoreForAZoomedWindowAndMaximiseOtherwise)
{
    manager->Attach(*modifier);
    const HDC screen = GetDC(nullptr);

    // For each state, the whole frame is painted into a memory bitmap and the middle button area
    // is compared with a restore button and a maximise button drawn alone. ASSERT_NE ensures the
    // two references differ, so the comparison can tell them apart.
    for (const bool zoomed : {true, false}) {
        ShowWindow(hwnd, zoomed ? SW_MAXIMIZE : SW_RESTORE);
        ASSERT_EQ(IsZoomed(hwnd) != FALSE, zoomed);
        const RECT w = WindowRect(hwnd);
        const long W = w.right - w.left;
        const long H = w.bottom - w.top;

        menubar::UniqueDC dc(CreateCompatibleDC(screen));
        menubar::UniqueBitmap bitmap(CreateCompatibleBitmap(screen, W, H));
        menubar::SelectGuard select(dc.get(), bitmap.get());
        manager->DefaultNCPaint(dc.get(), 0, 0, W, H);

        const RECT m = MiddleButton(W).middle;
        const SIZE size{m.right - m.left, m.bottom - m.top};
        std::vector<COLORREF> painted;
        for (long y = m.top; y < m.bottom; ++y)
            for (long x = m.left; x < m.right; ++x)
                painted.push_back(GetPixel(dc.get(), x, y));

        const auto restore = ReferenceButton(screen, size, DFCS_CAPTIONRESTORE);
        const auto maximise = ReferenceButton(screen, size, DFCS_CAPTIONMAX);
        ASSERT_NE(restore, maximise);
        EXPECT_EQ(painted == restore, zoomed) << "zoomed " << zoomed;
        EXPECT_EQ(painted == maximise, !zoomed) << "zoomed " << zoomed;
    }
    ReleaseDC(nullptr, screen);
}

// A real MDI frame: frame window, MDI client, one child.
HWND g_mdiClient = nullptr;

// Sends every message to DefFrameProcW along with the global MDI client handle, which is set once
// the client window exists.
LRESULT CALLBACK MdiFrameProc(HWND h, UINT m, WPARAM w, LPARAM l)
{
    return DefFrameProcW(h, g_mdiClient, m, w, l);
}

TEST_F(FrameManagerTest, MaximisedMDIChildKeepsTheDefaultsAndThePlatformsFrame)
{
    const HINSTANCE instance = GetModuleHandleW(nullptr);
    WNDCLASSW frameClass{};
    frameClass.lpfnWndProc = &MdiFrameProc;
    frameClass.hInstance = instance;
    frameClass.lpszClassName = L"FrameTestMdiFrame";
    RegisterClassW(&frameClass);
    WNDCLASSW childClass{};
    childClass.lpfnWndProc = &DefMDIChildProcW;
    childClass.hInstance = instance;
    childClass.lpszClassName = L"FrameTestMdiChild";
    RegisterClassW(&childClass);

    HWND mdiFrame = CreateWindowExW(0, L"FrameTestMdiFrame", L"MDI", WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN, 0, 0,
                                    600, 500, nullptr, nullptr, instance, nullptr);
    // A zeroed CLIENTCREATESTRUCT gives the MDI client no window menu and a first child id of 0.
    CLIENTCREATESTRUCT ccs{};
    g_mdiClient = CreateWindowExW(0, L"MDICLIENT", nullptr, WS_CHILD | WS_CLIPCHILDREN | WS_VISIBLE, 0, 0, 580, 440,
                                  mdiFrame, nullptr, instance, &ccs);
    ShowWindow(mdiFrame, SW_SHOW);
    MDICREATESTRUCTW mcs{};
    mcs.szClass = L"FrameTestMdiChild";
    mcs.szTitle = L"child";
    mcs.hOwner = instance;
    mcs.x = mcs.y = 10;
    mcs.cx = 300;
    mcs.cy = 200;
    mcs.style = WS_OVERLAPPEDWINDOW;
    // WM_MDICREATE returns the new child's handle.
    HWND child = reinterpret_cast<HWND>(SendMessageW(g_mdiClient, WM_MDICREATE, 0, reinterpret_cast<LPARAM>(&mcs)));
    ASSERT_NE(child, nullptr);
    ASSERT_TRUE(frame::IsMDIChild(child));
    SendMessageW(g_mdiClient, WM_MDIMAXIMIZE, reinterpret_cast<WPARAM>(child), 0);
    ASSERT_TRUE(IsZoomed(child));

    RecordingModifier childModifier(child);
    childModifier.margins = FrameMargins{1, 2, 3, 4};
    cNCCalcSize childManager;
    childManager.Attach(childModifier);
    // An MDI child also has its size followed.
    EXPECT_EQ(Prop(child, Number(child) + L"#" + std::to_wstring(WM_SIZE) + L"C"), 1);
    EXPECT_EQ(Prop(child, L"C" + Number(child)), static_cast<std::intptr_t>(std::size(kSubscribed) + 1));

    childManager.Display({});
    // For a maximised MDI child the modifier is asked for no margins, and the client keeps the
    // frame's default margins.
    EXPECT_TRUE(childModifier.MarginCalls().empty());
    const FrameMargins defaults = frame::DefaultMargins(frame::FrameMetrics::FromSystem());
    EXPECT_TRUE(SameRect(ClientOnScreen(child), Shrunk(WindowRect(child), defaults)));

    // The platform paints the frame of a maximised MDI child.
    childModifier.calls.clear();
    SendMessageW(child, WM_NCPAINT, 1, 0);
    // WM_NCPAINT on the maximised child does not reach the modifier.
    EXPECT_EQ(childModifier.Count("paint"), 0);

    childManager.Detach();
    DestroyWindow(mdiFrame);
    // Cleared so that a later frame window does not use the handle of a destroyed client.
    g_mdiClient = nullptr;
}

} // namespace
