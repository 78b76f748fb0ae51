// The drop-down loop driven for real: clicks, mouse moves, Left/Right,
// Alt+letter and typed letters reach the platform's modal menu loop while a
// thread timer runs the test's steps inside it.
#include "MenuBarFixture.h"

#include "wordlook/menubar/cToolbarMenu.h"
#include "wordlook/menubar/mDeclares.h"

#include "MessagePump.h"

#include <gtest/gtest.h>
#include <windows.h>

using namespace menubartest;
using Step = MenuScript::Step;

namespace {

// One drop-down open, showing this menu.
bool OpenShows(HMENU menu)
{
    // Exactly one drop-down must be visible, so an open cascaded submenu or a leftover drop-down
    // fails this check.
    const auto popups = VisiblePopups();
    return popups.size() == 1 && MenuOfPopup(popups[0]) == menu;
}

class MenuLoopTest : public ::testing::Test {
protected:
    // The message is sent, not posted, so Click returns only after the modal menu loop has ended;
    // meanwhile the script's timer runs the steps. The message carries no coordinates, so the item
    // is chosen by the cursor position set just before.
    void Click(int item)
    {
        const POINT pt = w.ItemCentre(item);
        SetCursorPos(pt.x, pt.y);
        SendMessageW(w.hwnd(), WM_LBUTTONDOWN, MK_LBUTTON, 0);
    }
    // Moves the cursor and lets the menu loop see a mouse move there.
    void MoveTo(POINT pt)
    {
        SetCursorPos(pt.x, pt.y);
        POINT client = pt;
        ScreenToClient(w.hwnd(), &client);
        PostMessageW(w.hwnd(), WM_MOUSEMOVE, 0, MAKELPARAM(client.x, client.y));
    }
    // WM_CANCELMODE ends the menu loop. The step counts as done at once, and the closing is
    // checked after Click returns.
    Step Close()
    {
        return {"close", [this] {
                    PostMessageW(w.hwnd(), WM_CANCELMODE, 0, 0);
                    return true;
                }};
    }
    // The step is polled on each tick until the drop-down shows the menu and the tracker's current
    // item, the pressed item and the hot item all equal item, or until the step's time bound fails
    // the script.
    Step WaitOpen(HMENU menu, int item)
    {
        return {"drop-down of item " + std::to_string(item) + " open", [this, menu, item] {
                    return OpenShows(menu) && w.bar().Tracker()->CurrentItem() == item && w.bar().PressedItem() == item
                        && w.bar().HotItem() == item;
                }};
    }

    TestWindow w;
};

// The drop-down's top-left corner must sit at the item's bottom-left in screen coordinates. The
// tracking state is read while the loop runs, because it returns to 0 once the menu closes.
TEST_F(MenuLoopTest, ClickOpensTheItemsDropDownUnderIt)
{
    RECT popupRect{};
    RECT itemRect{};
    int tracking = 0;
    MenuScript script({
        WaitOpen(w.menu().view, 3),
        {"placement", [&] {
             GetWindowRect(VisiblePopups()[0], &popupRect);
             w.bar().ItemScreenRect(3, itemRect);
             tracking = w.bar().Tracker()->TrackStateValue();
             return true;
         }},
        Close(),
    });
    Click(3);
    ASSERT_EQ(script.Failure(), "");
    ASSERT_TRUE(script.Done());
    EXPECT_EQ(popupRect.left, itemRect.left);
    EXPECT_EQ(popupRect.top, itemRect.bottom);
    EXPECT_EQ(tracking, menubar::cToolbarMenu::Tracking);
    // Closed: released and no longer hot, the hook gone, the items restored.
    EXPECT_EQ(w.bar().PressedItem(), -1);
    EXPECT_EQ(w.bar().HotItem(), -1);
    EXPECT_EQ(w.bar().Tracker()->TrackStateValue(), 0);
    EXPECT_FALSE(w.bar().Tracker()->InLoop());
    EXPECT_EQ(mDeclares::MenuHookHandle(), nullptr);
    EXPECT_EQ(w.bar().Records().Count(), 0);
}

// Hovering another item switches drop-downs without a click. Moving past the last item keeps Edit
// open, so initPopups holds only File and Edit and no command is issued.
TEST_F(MenuLoopTest, MovingOntoAnotherItemSwitchesBeforeAnyClick)
{
    std::vector<HMENU> opened;
    MenuScript script({
        WaitOpen(w.menu().file, 1),
        {"move to Edit", [&] {
             MoveTo(w.ItemCentre(2));
             return true;
         }},
        WaitOpen(w.menu().edit, 2),
        {"move onto the row past the last item", [&] {
             const RECT last = w.bar().ItemRect(w.bar().ItemCount());
             POINT pt{last.right + 20, (last.top + last.bottom) / 2};
             ClientToScreen(w.hwnd(), &pt);
             MoveTo(pt);
             opened = w.initPopups;
             return true;
         }},
        {"still Edit", [&, ticks = 0]() mutable { return ++ticks > 10 && OpenShows(w.menu().edit); }},
        Close(),
    });
    Click(1);
    ASSERT_EQ(script.Failure(), "");
    EXPECT_EQ(w.initPopups, (std::vector<HMENU>{w.menu().file, w.menu().edit}));
    EXPECT_EQ(opened, w.initPopups);
    EXPECT_TRUE(w.commands.empty());
    EXPECT_EQ(w.bar().PressedItem(), -1);
}

// The keys wrap around: Left on item 1 opens item 5 (Options), and Right on item 5 opens item 1.
TEST_F(MenuLoopTest, LeftAndRightSwitchAndWrapAround)
{
    const HWND h = w.hwnd();
    MenuScript script({
        WaitOpen(w.menu().file, 1),
        {"Right", [&] { PostKey(h, VK_RIGHT); return true; }},
        WaitOpen(w.menu().edit, 2),
        {"Left", [&] { PostKey(h, VK_LEFT); return true; }},
        WaitOpen(w.menu().file, 1),
        {"Left on the first", [&] { PostKey(h, VK_LEFT); return true; }},
        WaitOpen(w.menu().options, 5),
        {"Right on the last", [&] { PostKey(h, VK_RIGHT); return true; }},
        WaitOpen(w.menu().file, 1),
        Close(),
    });
    Click(1);
    ASSERT_EQ(script.Failure(), "");
    // The plain command between Edit and View is no item of the row.
    EXPECT_EQ(w.initPopups, (std::vector<HMENU>{w.menu().file, w.menu().edit, w.menu().file, w.menu().options,
                                                w.menu().file}));
}

// View's first entry is the Zoom submenu. While it is selected, Right opens the submenu instead of
// switching items. Inside the submenu, the current item stays 3 and Left closes the submenu. Only
// from an ordinary entry such as Toolbar does Right move on to Format.
TEST_F(MenuLoopTest, RightAndLeftStayInsideACascadedSubmenu)
{
    const HWND h = w.hwnd();
    auto popups = [](size_t n) { return VisiblePopups().size() == n; };
    MenuScript script({
        WaitOpen(w.menu().view, 3),
        {"select Zoom", [&] { PostKey(h, VK_DOWN); return true; }},
        {"Zoom selected", [&] { return !w.bar().Tracker()->RightSwitchAllowed(); }},
        {"Right opens the submenu", [&] { PostKey(h, VK_RIGHT); return true; }},
        {"submenu open", [&] { return popups(2) && w.initPopups.back() == w.menu().zoom; }},
        {"in the submenu", [&] {
             return w.bar().Tracker()->CurrentItem() == 3 && !w.bar().Tracker()->LeftSwitchAllowed()
                 && w.bar().Records().Seen(w.menu().zoom);
         }},
        {"Left closes the submenu", [&] { PostKey(h, VK_LEFT); return true; }},
        {"submenu closed", [&] { return popups(1) && OpenShows(w.menu().view); }},
        {"down to Toolbar", [&] { PostKey(h, VK_DOWN); return true; }},
        {"Toolbar selected", [&] { return w.bar().Tracker()->RightSwitchAllowed(); }},
        {"Right moves on", [&] { PostKey(h, VK_RIGHT); return true; }},
        WaitOpen(w.menu().format, 4),
        Close(),
    });
    Click(3);
    ASSERT_EQ(script.Failure(), "");
}

// Clicking the open item again neither reopens nor closes it: initPopups stays at one entry. A
// click on the window body closes the drop-down, so no Close step is needed.
TEST_F(MenuLoopTest, ClickingTheOpenItemKeepsItOpenAndAClickElsewhereClosesIt)
{
    size_t opened = 0;
    MenuScript script({
        WaitOpen(w.menu().edit, 2),
        {"click Edit again", [&] {
             opened = w.initPopups.size();
             const POINT pt = w.ItemCentre(2);
             SetCursorPos(pt.x, pt.y);
             PostMessageW(w.hwnd(), WM_LBUTTONDOWN, MK_LBUTTON, 0);
             PostMessageW(w.hwnd(), WM_LBUTTONUP, 0, 0);
             return true;
         }},
        {"still open", [&, ticks = 0]() mutable { return ++ticks > 10 && OpenShows(w.menu().edit); }},
        {"click the window body", [&] {
             POINT pt{TestWindow::kWidth / 2, TestWindow::kHeight - 20};
             ClientToScreen(w.hwnd(), &pt);
             SetCursorPos(pt.x, pt.y);
             // The point is converted back to client coordinates for lParam after the cursor has
             // been placed in screen coordinates.
             ScreenToClient(w.hwnd(), &pt);
             PostMessageW(w.hwnd(), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(pt.x, pt.y));
             return true;
         }},
    });
    Click(2);
    ASSERT_EQ(script.Failure(), "");
    EXPECT_EQ(opened, 1u);
    EXPECT_EQ(w.initPopups.size(), 1u);
    EXPECT_TRUE(VisiblePopups().empty());
}

// 'O' matches both F&ormat and &Options. TrackAccelerator opens Format, and after that loop closes
// it opens Options, then returns true. Afterwards the records are cleared.
TEST_F(MenuLoopTest, AltLetterOpensEveryMatchingItemInTurn)
{
    MenuScript script({
        WaitOpen(w.menu().format, 4),
        Close(),
        WaitOpen(w.menu().options, 5),
        Close(),
    });
    EXPECT_TRUE(w.bar().TrackAccelerator('O'));
    ASSERT_EQ(script.Failure(), "");
    EXPECT_TRUE(script.Done());
    EXPECT_EQ(w.initPopups, (std::vector<HMENU>{w.menu().format, w.menu().options}));
    EXPECT_EQ(w.bar().Records().Count(), 0);
}

// The letter is matched only among drop-down items, so 'H' of the plain command "&Help!" finds
// nothing and returns false, just as the unmatched 'Q' does.
TEST_F(MenuLoopTest, AltLetterCountsOnlyDropDownEntries)
{
    // View sits at menu position 3 behind the plain command; it is item 3.
    MenuScript script({WaitOpen(w.menu().view, 3), Close()});
    EXPECT_TRUE(w.bar().TrackAccelerator('V'));
    ASSERT_EQ(script.Failure(), "");

    // The plain command is not on the row: its letter opens nothing, like an unknown one.
    EXPECT_FALSE(w.bar().TrackAccelerator('H'));
    EXPECT_FALSE(w.bar().TrackAccelerator('Q'));
    EXPECT_EQ(w.initPopups, (std::vector<HMENU>{w.menu().view}));
}

// While a drop-down is open, TrackAccelerator returns false and leaves everything as it was:
// File's six records and the pressed item 1 remain.
TEST_F(MenuLoopTest, AltLetterInsideAnOpenDropDownIsLeftToTheMenu)
{
    bool second = true;
    bool stillDrawn = false;
    MenuScript script({
        WaitOpen(w.menu().file, 1),
        {"Alt+E", [&] {
             second = w.bar().TrackAccelerator('E');
             stillDrawn = w.bar().Records().Count() == 6 && w.bar().PressedItem() == 1;
             return true;
         }},
        Close(),
    });
    Click(1);
    ASSERT_EQ(script.Failure(), "");
    EXPECT_FALSE(second);
    EXPECT_TRUE(stillDrawn);
}

// Format holds two items with the letter B. Typing 'b' picks the first, kBold. The command arrives
// after the loop has ended, so the queue is pumped until it does.
TEST_F(MenuLoopTest, TypedLetterChoosesTheFirstMatchingItem)
{
    MenuScript script({
        WaitOpen(w.menu().format, 4),
        {"type b", [&] { PostChar(w.hwnd(), L'b'); return true; }},
    });
    Click(4);
    ASSERT_EQ(script.Failure(), "");
    // The chosen command is posted.
    testsupport::PumpUntil([&] { return !w.commands.empty(); });
    EXPECT_EQ(w.commands, (std::vector<UINT>{kBold}));
    EXPECT_TRUE(VisiblePopups().empty());
}

// During the loop every File entry is owner-drawn. Text items are textHeight+8 pixels high, and
// the separators at positions 2 and 4 are 6 pixels high. After the loop closes, the Snapshot
// comparison shows that every item's type, state, ID, data and text are back as before.
TEST_F(MenuLoopTest, DropDownItemsAreMeasuredDrawnAndRestored)
{
    const auto before = Snapshot(w.menu().bar);
    std::vector<RECT> items(6);
    std::vector<UINT> types(6);
    COLORREF background = 0;
    MenuScript script({
        WaitOpen(w.menu().file, 1),
        {"drawn", [&] {
             for (int p = 0; p < 6; ++p) {
                 // No window: the rectangle is taken from the drop-down's own window.
                 GetMenuItemRect(nullptr, w.menu().file, p, &items[p]);
                 MENUITEMINFOW mii{sizeof mii, MIIM_FTYPE};
                 GetMenuItemInfoW(w.menu().file, p, TRUE, &mii);
                 types[p] = mii.fType;
             }
             // Right of the shortcut column, inside the first item.
             const HDC screen = GetDC(nullptr);
             // The pixel read lies inside the first item and to the right of the shortcut column,
             // so it shows background rather than text.
             background = GetPixel(screen, items[0].right - 6, items[0].top + 3);
             ReleaseDC(nullptr, screen);
             return true;
         }},
        Close(),
    });
    Click(1);
    ASSERT_EQ(script.Failure(), "");

    for (const UINT type : types)
        EXPECT_TRUE(type & MFT_OWNERDRAW);
    const int textHeight = w.bar().Records().TextHeight();
    EXPECT_GT(textHeight, 8);
    for (const int p : {0, 1, 3, 5})
        EXPECT_EQ(items[p].bottom - items[p].top, textHeight + 8) << p;
    for (const int p : {2, 4})
        EXPECT_EQ(items[p].bottom - items[p].top, 6) << p;
    EXPECT_EQ(background, kDropDownBackground) << items[0].left << "," << items[0].top << "," << items[0].right << "," << items[0].bottom;
    EXPECT_EQ(Snapshot(w.menu().bar), before);
}

// Hovering an item starts polling at a 50 ms interval. Once the cursor leaves with no further
// mouse messages, the timer sets the hot item to 0, stops itself (interval 0) and asks for exactly
// one repaint.
TEST_F(MenuLoopTest, PollingFollowsTheCursorAndStopsWhenItLeaves)
{
    const POINT onEdit = w.ItemCentre(2);
    SetCursorPos(onEdit.x, onEdit.y);
    SendMessageW(w.hwnd(), WM_MOUSEMOVE, 0, 0);
    EXPECT_EQ(w.bar().HotItem(), 2);
    ASSERT_NE(w.bar().HotTrackTimer(), nullptr);
    EXPECT_EQ(w.bar().HotTrackTimer()->Interval(), 50);

    // No more mouse messages: the timer notices that the cursor left.
    const int paints = w.ncPaints;
    SetCursorPos(TestWindow::kX + TestWindow::kWidth + 50, TestWindow::kY + TestWindow::kHeight + 50);
    ASSERT_TRUE(testsupport::PumpUntil([&] { return w.bar().HotTrackTimer()->Interval() == 0; }));
    EXPECT_EQ(w.bar().HotItem(), 0);
    EXPECT_EQ(w.ncPaints, paints + 1);
}

TEST_F(MenuLoopTest, PollingClearsThePressedItemAndRunsOnAfterADropDownClosed)
{
    // Pressed with the button up: the next update clears it. A click of an
    // earlier test may still be reported as "pressed since the last query";
    // one query here reads that away, as the bar's own polling would.
    GetAsyncKeyState(VK_LBUTTON);
    w.bar().PressItem(2, true);
    const POINT onEdit = w.ItemCentre(2);
    SetCursorPos(onEdit.x, onEdit.y);
    SendMessageW(w.hwnd(), WM_MOUSEMOVE, 0, 0);
    // With the button up, the update clears the pressed item to 0.
    EXPECT_EQ(w.bar().PressedItem(), 0);

    MenuScript script({WaitOpen(w.menu().edit, 2), Close()});
    Click(2);
    ASSERT_EQ(script.Failure(), "");
    // After the drop-down closes, PressedItem reads -1. Hovering the body then sets the hot item
    // to 0 but keeps the timer at 50 ms.
    EXPECT_EQ(w.bar().PressedItem(), -1);
    SetCursorPos(TestWindow::kX + TestWindow::kWidth / 2, TestWindow::kY + TestWindow::kHeight - 20);
    SendMessageW(w.hwnd(), WM_MOUSEMOVE, 0, 0);
    EXPECT_EQ(w.bar().HotItem(), 0);
    EXPECT_EQ(w.bar().HotTrackTimer()->Interval(), 50); // -1 keeps it polling

    // A click outside the items clears the pressed item; then the polling stops.
    SendMessageW(w.hwnd(), WM_LBUTTONDOWN, MK_LBUTTON, 0);
    // The click clears the pressed item to 0, and on the next timer pass the polling stops.
    EXPECT_EQ(w.bar().PressedItem(), 0);
    ASSERT_TRUE(testsupport::PumpUntil([&] { return w.bar().HotTrackTimer()->Interval() == 0; }));
}

// Not a test: holds an owner-drawn drop-down open, its second item selected,
// until the file named by MENUBAR_SHOT_DONE exists, so that a screenshot can be
// taken from outside. Run it with --gtest_also_run_disabled_tests.
TEST_F(MenuLoopTest, DISABLED_HoldDropDownOpenForAScreenshot)
{
    wchar_t done[MAX_PATH]{};
    // The path from MENUBAR_SHOT_DONE is required. The hold step gets a 120000 ms bound so the
    // drop-down can stay open for a long time.
    ASSERT_GT(GetEnvironmentVariableW(L"MENUBAR_SHOT_DONE", done, MAX_PATH), 0u);
    const HWND h = w.hwnd();
    MenuScript script(
        {
            WaitOpen(w.menu().file, 1),
            {"down", [&] { PostKey(h, VK_DOWN); PostKey(h, VK_DOWN); return true; }},
            {"hold", [&] { return GetFileAttributesW(done) != INVALID_FILE_ATTRIBUTES; }},
            Close(),
        },
        120000);
    Click(1);
    EXPECT_EQ(script.Failure(), "");
}

} // namespace
