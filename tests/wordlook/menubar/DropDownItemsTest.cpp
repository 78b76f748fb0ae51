// Drop-down items switched to owner-draw, measured, drawn and restored, and
// the records behind them.
#include "MenuBarFixture.h"

#include "wordlook/menubar/MenuItemRecords.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <array>
#include <climits>
#include <optional>
#include <string>

using namespace menubartest;
using namespace menubar;

namespace {

// SplitAtTab cuts only at the first tab and leaves later tabs in the shortcut text. The letter is
// the character after the first ampersand, upper-cased. It is 0 when the ampersand ends the
// caption or is absent.
TEST(MenuItemRecordsTest, CaptionsSplitAtTheFirstTabAndTakeTheLetterAfterTheFirstAmpersand)
{
    struct Case {
        const wchar_t* text;
        const wchar_t* caption;
        const wchar_t* shortcut;
        wchar_t letter;
    };
    const Case cases[] = {
        {L"&New\tCtrl+N", L"&New", L"Ctrl+N", L'N'},
        {L"Cu&t", L"Cu&t", L"", L'T'},
        {L"Save&", L"Save&", L"", 0},
        {L"a\tb\tc", L"a", L"b\tc", 0},
        {L"", L"", L"", 0},
        {L"&1 recent", L"&1 recent", L"", L'1'},
    };
    for (const Case& c : cases) {
        const SplitText s = SplitAtTab(c.text);
        EXPECT_EQ(s.caption, c.caption);
        EXPECT_EQ(s.acceleratorText, c.shortcut);
        EXPECT_EQ(AcceleratorLetterOf(s.caption), c.letter) << s.caption;
    }
}

TEST(MenuItemRecordsTest, StoringAgainKeepsTheLetterAndClearingKeepsTheWidths)
{
    // Record indexes start at 1, and 0 means not found. The menu handle is used only as a key here
    // and is never passed to the system.
    MenuItemRecords r;
    MENUITEMINFOW def{};
    def.wID = 7;
    const HMENU m = reinterpret_cast<HMENU>(0x100);
    // MarkMenuSeen reports whether the menu had already been seen, so the first call gives false
    // and the second gives true.
    EXPECT_FALSE(r.MarkMenuSeen(m));
    EXPECT_TRUE(r.MarkMenuSeen(m));
    const int n = r.AddItemRecord(m, 3, def, L"&Open");
    EXPECT_EQ(n, 1);
    // Storing again replaces the caption, but the letter O from the first caption stays, even
    // though Reopen has no ampersand.
    r.StoreItemRecord(n, m, 3, def, L"Reopen");
    EXPECT_EQ(r.At(n).caption, L"Reopen");
    EXPECT_EQ(r.At(n).acceleratorLetter, L'O');
    EXPECT_EQ(r.FindItemRecord(m, 3), 1);
    EXPECT_EQ(r.FindItemRecord(m, 4), 0);
    EXPECT_EQ(r.FindItemRecordById(7), 1);
    EXPECT_EQ(r.FindItemRecordById(8), 0);
    r.SetWidths(n, 50, 20);
    r.TextHeight(14);
    // Clear forgets the records and the seen menus but keeps the widths and the text height, which
    // later calls still read at index 1.
    r.Clear();
    EXPECT_EQ(r.Count(), 0);
    EXPECT_FALSE(r.Seen(m));
    EXPECT_EQ(r.CaptionWidth(1), 50);
    EXPECT_EQ(r.AcceleratorWidth(1), 20);
    EXPECT_EQ(r.TextHeight(), 14);
}

// Widest text of a drop-down as the bar measures it: width + 1.
int Widest(HFONT font, std::initializer_list<const wchar_t*> texts, int* height = nullptr)
{
    // DT_CALCRECT only measures. Each text's right edge plus 1 is its width, and the height, when
    // asked for, comes from the last text. The font is selected back out before the DC is deleted.
    const HDC dc = CreateCompatibleDC(nullptr);
    const HGDIOBJ old = SelectObject(dc, font);
    int widest = 0;
    for (const wchar_t* t : texts) {
        RECT r{0, 0, 0, 0};
        DrawTextW(dc, t, -1, &r, DT_CALCRECT | DT_SINGLELINE);
        widest = std::max<int>(widest, r.right + 1);
        if (height)
            *height = r.bottom + 1;
    }
    SelectObject(dc, old);
    DeleteDC(dc);
    return widest;
}

class DropDownItemsTest : public ::testing::Test {
protected:
    MEASUREITEMSTRUCT Measure(UINT id)
    {
        // The fields in order are control type, control id, item id, width, height and data. Width
        // and height start at 777, so a value left unchanged shows the bar did not measure the
        // item.
        MEASUREITEMSTRUCT mis{ODT_MENU, 0, id, 777, 777, 0};
        SendMessageW(w.hwnd(), WM_MEASUREITEM, 0, reinterpret_cast<LPARAM>(&mis));
        return mis;
    }
    void SetState(HMENU menu, UINT id, UINT state)
    {
        MENUITEMINFOW mii{sizeof mii, MIIM_STATE};
        mii.fState = state;
        // FALSE means id is a command id, not a position.
        SetMenuItemInfoW(menu, id, FALSE, &mii);
    }

    // The window is built without forwarding menu notifications, so each test converts and
    // restores drop-downs itself.
    TestWindow w{false};
};

TEST_F(DropDownItemsTest, ADropDownIsConvertedMeasuredAndRestored)
{
    const auto before = Snapshot(w.menu().bar);
    w.bar().OwnerDrawPopup(w.menu().file);
    const MenuItemRecords& r = w.bar().Records();
    // File holds six items, separators included, and each gets its 1-based record index as item
    // data.
    ASSERT_EQ(r.Count(), 6);
    for (int p = 0; p < 6; ++p) {
        MENUITEMINFOW mii{sizeof mii, MIIM_FTYPE | MIIM_DATA};
        GetMenuItemInfoW(w.menu().file, p, TRUE, &mii);
        EXPECT_TRUE(mii.fType & MFT_OWNERDRAW);
        EXPECT_EQ(mii.dwItemData, static_cast<ULONG_PTR>(p + 1));
    }
    EXPECT_EQ(r.At(2).caption, L"&Open...");
    EXPECT_EQ(r.At(2).acceleratorText, L"Ctrl+Shift+O");

    int height = 0;
    const HFONT font = w.bar().MenuFontHandle();
    // Separators are measured as empty captions. The widths are kept per drop-down as the widest
    // of its items, so index 1 and index 6 read the same columns.
    const int captions = Widest(font, {L"&New", L"&Open...", L"", L"&Save", L"", L"E&xit"});
    const int shortcuts = Widest(font, {L"Ctrl+N", L"Ctrl+Shift+O"}, &height);
    EXPECT_EQ(r.CaptionWidth(1), captions);
    EXPECT_EQ(r.AcceleratorWidth(6), shortcuts);

    // With shortcuts: caption + shortcut + 38; separators 6 high.
    EXPECT_EQ(Measure(kNew).itemWidth, static_cast<UINT>(captions + shortcuts + 38));
    EXPECT_EQ(Measure(kExit).itemHeight, static_cast<UINT>(r.TextHeight() + 8));
    // Separators have id 0 and are measured 6 pixels high.
    EXPECT_EQ(Measure(0).itemHeight, 6u);
    // An item no record knows is left to the window.
    EXPECT_EQ(Measure(4242).itemWidth, 777u);

    // Without shortcuts: caption + 30.
    w.bar().OwnerDrawPopup(w.menu().edit);
    EXPECT_EQ(Measure(kCut).itemWidth, static_cast<UINT>(Widest(font, {L"&Undo", L"Cu&t", L"&Paste"}) + 30));

    // Restoring puts back both converted drop-downs exactly as snapshotted and empties the
    // records.
    w.bar().RestorePopups();
    EXPECT_EQ(Snapshot(w.menu().bar), before);
    EXPECT_EQ(r.Count(), 0);
    w.bar().RestorePopups(); // nothing left to do
    EXPECT_EQ(Snapshot(w.menu().bar), before);
}

TEST_F(DropDownItemsTest, ADropDownChangedWhileOpenIsSavedAgain)
{
    w.bar().OwnerDrawPopup(w.menu().edit);
    // Changed under the loop: the item loses its owner-draw type; another is added.
    ModifyMenuW(w.menu().edit, 1, MF_BYPOSITION | MF_STRING, kCut, L"Cu&t out\tCtrl+X");
    AppendMenuW(w.menu().edit, MF_STRING, 250, L"&Delete");
    // Converting the same drop-down again reuses its records by position. The changed item's
    // record takes the new text and the appended item gets record 4, so the count is 4, not 7.
    w.bar().OwnerDrawPopup(w.menu().edit);

    const MenuItemRecords& r = w.bar().Records();
    ASSERT_EQ(r.Count(), 4);
    EXPECT_EQ(r.At(2).caption, L"Cu&t out");
    EXPECT_EQ(r.At(2).acceleratorText, L"Ctrl+X");
    EXPECT_EQ(r.At(4).caption, L"&Delete");
    for (int p = 0; p < 4; ++p) {
        MENUITEMINFOW mii{sizeof mii, MIIM_FTYPE | MIIM_DATA};
        GetMenuItemInfoW(w.menu().edit, p, TRUE, &mii);
        EXPECT_TRUE(mii.fType & MFT_OWNERDRAW) << p;
        EXPECT_EQ(mii.dwItemData, static_cast<ULONG_PTR>(p + 1));
    }
    EXPECT_GT(r.AcceleratorWidth(1), 0); // the new shortcut widens every item
    // Restoring uses the text saved by the second conversion, so the changed caption survives.
    w.bar().RestorePopups();
    std::array<wchar_t, 64> text{};
    GetMenuStringW(w.menu().edit, 1, text.data(), 64, MF_BYPOSITION);
    EXPECT_STREQ(text.data(), L"Cu&t out\tCtrl+X");
}

TEST_F(DropDownItemsTest, TypedLettersFindTheFirstItemWithThatLetter)
{
    w.bar().OwnerDrawPopup(w.menu().format);
    const HMENU format = w.menu().format;
    // 0x20000 is MNC_EXECUTE in the high word with position 0. Bold and Background both carry the
    // letter B, and the first one, Bold, is chosen. The match ignores case, and no match gives 0.
    EXPECT_EQ(w.bar().MenuCharToItem(format, L'b'), 0x20000);
    EXPECT_EQ(w.bar().MenuCharToItem(format, L'B'), 0x20000);
    EXPECT_EQ(w.bar().MenuCharToItem(format, L'x'), 0);
    EXPECT_EQ(w.bar().MenuCharToItem(w.menu().file, L'b'), 0); // another menu's records only
    EXPECT_EQ(SendMessageW(w.hwnd(), WM_MENUCHAR, MAKEWPARAM(L'b', MF_POPUP), reinterpret_cast<LPARAM>(format)), 0x20000);
    // The window menu is left to the window.
    EXPECT_EQ(SendMessageW(w.hwnd(), WM_MENUCHAR, MAKEWPARAM(L'b', MF_SYSMENU), reinterpret_cast<LPARAM>(format)), 0);
    w.bar().RestorePopups();
}

// One item drawn into a memory surface, as WM_DRAWITEM asks for it.
class ItemPicture {
public:
    static constexpr int kWidth = 240;
    ItemPicture(HWND hwnd, HMENU menu, UINT id, int height)
    {
        const HDC screen = GetDC(nullptr);
        bitmap_.reset(CreateCompatibleBitmap(screen, kWidth + 10, height + 10));
        ReleaseDC(nullptr, screen);
        dc_.reset(CreateCompatibleDC(nullptr));
        // select_ is declared last, so it is destroyed first. The bitmap is therefore out of the
        // DC before dc_ and bitmap_ are deleted.
        select_.emplace(dc_.get(), bitmap_.get());
        DRAWITEMSTRUCT dis{};
        dis.CtlType = ODT_MENU;
        dis.itemID = id;
        dis.itemAction = ODA_DRAWENTIRE;
        // For menus, hwndItem carries the menu handle.
        dis.hwndItem = reinterpret_cast<HWND>(menu);
        dis.hDC = dc_.get();
        dis.rcItem = {0, 0, kWidth, height};
        SendMessageW(hwnd, WM_DRAWITEM, 0, reinterpret_cast<LPARAM>(&dis));
    }
    COLORREF At(int x, int y) const { return GetPixel(dc_.get(), x, y); }
    int Count(const RECT& r, COLORREF c) const
    {
        int n = 0;
        for (int y = r.top; y < r.bottom; ++y)
            for (int x = r.left; x < r.right; ++x)
                n += At(x, y) == c;
        return n;
    }
    int LeftMost(const RECT& r, COLORREF c) const
    {
        // Scans column by column, so the first hit is the leftmost x. INT_MAX means the colour is
        // absent.
        for (int x = r.left; x < r.right; ++x)
            for (int y = r.top; y < r.bottom; ++y)
                if (At(x, y) == c)
                    return x;
        return INT_MAX;
    }

private:
    UniqueBitmap bitmap_;
    UniqueDC dc_;
    std::optional<SelectGuard> select_;
};

TEST_F(DropDownItemsTest, ItemsAreDrawnWithTheirTextCheckMarksEdgesAndEmbossing)
{
    const COLORREF light = GetSysColor(COLOR_BTNHIGHLIGHT);
    const COLORREF shadow = GetSysColor(COLOR_BTNSHADOW);
    w.bar().OwnerDrawPopup(w.menu().file);
    w.bar().OwnerDrawPopup(w.menu().view);
    const MenuItemRecords& r = w.bar().Records();
    // This is the same height the measure step gives a text item.
    const int h = r.TextHeight() + 8;
    const RECT all{0, 0, ItemPicture::kWidth, h};
    // Caption text starts at x 24, and the shortcut column starts 8 pixels past the widest
    // caption.
    const int shortcutAt = 24 + r.CaptionWidth(1) + 8;

    {
        SCOPED_TRACE("caption and shortcut");
        const ItemPicture p(w.hwnd(), w.menu().file, kNew, h);
        EXPECT_EQ(p.At(1, 1), kDropDownBackground);
        EXPECT_EQ(p.LeftMost(all, kNormalText), 24);
        // The shortcut starts at its column (a glyph may keep a pixel of bearing).
        const int shortcut = p.LeftMost({24 + r.CaptionWidth(1) - 1, 0, ItemPicture::kWidth, h}, kNormalText);
        EXPECT_GE(shortcut, shortcutAt);
        EXPECT_LE(shortcut, shortcutAt + 2);
        EXPECT_EQ(p.Count(all, kHighlightText), 0);
    }
    {
        SCOPED_TRACE("highlighted");
        SetState(w.menu().file, kNew, MFS_HILITE);
        const ItemPicture p(w.hwnd(), w.menu().file, kNew, h);
        EXPECT_EQ(p.LeftMost(all, kHighlightText), 24);
        EXPECT_EQ(p.At(2, 0), light);      // raised edge, 2 pixels in
        EXPECT_EQ(p.At(1, 0), kDropDownBackground);
        EXPECT_EQ(p.At(ItemPicture::kWidth - 3, h - 1), shadow);
        // The state is put back so the later blocks draw New unhighlighted.
        SetState(w.menu().file, kNew, 0);
    }
    {
        SCOPED_TRACE("disabled and highlighted: embossed, no edge");
        SetState(w.menu().file, kSave, MFS_GRAYED | MFS_HILITE);
        const ItemPicture p(w.hwnd(), w.menu().file, kSave, h);
        // A disabled item is drawn as shadow text with a light copy, with neither the highlight
        // text colour nor the raised edge, even when it is highlighted.
        EXPECT_GT(p.Count(all, shadow), 0);
        EXPECT_EQ(p.LeftMost(all, shadow), 24);
        EXPECT_EQ(p.LeftMost(all, light), 25); // the highlight copy, 1 pixel right
        EXPECT_EQ(p.Count(all, kHighlightText), 0);
        EXPECT_EQ(p.At(2, 0), kDropDownBackground);
    }
    {
        SCOPED_TRACE("separator: etched band 8 pixels in");
        // Shadow on row 2 over light on row 3 makes the etched line, which starts at x 8.
        const ItemPicture p(w.hwnd(), w.menu().file, 0, 6);
        EXPECT_EQ(p.At(7, 2), kDropDownBackground);
        EXPECT_EQ(p.At(8, 2), shadow);
        EXPECT_EQ(p.At(8, 3), light);
        EXPECT_EQ(p.At(ItemPicture::kWidth - 8, 2), kDropDownBackground);
        EXPECT_EQ(p.At(ItemPicture::kWidth - 9, 3), light);
    }
    {
        SCOPED_TRACE("check mark and radio bullet in a sunken box");
        const ItemPicture check(w.hwnd(), w.menu().view, kToolbar, h);
        const ItemPicture radio(w.hwnd(), w.menu().view, kNormal, h);
        const ItemPicture none(w.hwnd(), w.menu().view, kWide, h);
        // The box is square, h - 8 on a side, starting at (6, 4). A shadow top-left corner marks
        // it as sunken, and only checked or radio items get it.
        const RECT box{6, 4, 6 + (h - 8) + 1, h - 4};
        EXPECT_EQ(check.At(6, 4), shadow);
        EXPECT_EQ(radio.At(6, 4), shadow);
        EXPECT_EQ(none.At(6, 4), kDropDownBackground);
        const RECT inside{box.left + 1, box.top + 1, box.right - 1, box.bottom - 1};
        EXPECT_GT(check.Count(inside, kNormalText), 0);
        EXPECT_GT(radio.Count(inside, kNormalText), 0);
        // The check mark and the bullet are different glyphs, so their pixel counts differ.
        EXPECT_NE(check.Count(inside, kNormalText), radio.Count(inside, kNormalText));
        EXPECT_EQ(none.Count(inside, kNormalText), 0);
    }
    w.bar().RestorePopups();
}

} // namespace
