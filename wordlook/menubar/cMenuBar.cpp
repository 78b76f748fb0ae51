/*
 * Draws a row of the window's drop-down captions and runs their drop-downs. Render paints each
 * caption into an off-screen surface and records its rectangle and submenu. Mouse messages, plus a
 * 50 ms timer, keep the hot and pressed items current, and a press or accelerator starts
 * cToolbarMenu's loop. During that loop, drop-down items are switched to owner-draw with their
 * definitions saved in records_, so MeasureItem and DrawItem can size and paint them.
 * RestorePopups writes the definitions back after the loop.
 */
#include "wordlook/menubar/cMenuBar.h"

#include "wordlook/menubar/cToolbarMenu.h"
#include "wordlook/winsvc/MSubclass.h"

#include <algorithm>
#include <array>
#include <string>

namespace menubar {

namespace {

// The messages the row answers, in the order they are subscribed.
constexpr std::array<UINT, 5> kSubscribed = {WM_LBUTTONDOWN, WM_MOUSEMOVE, WM_DRAWITEM, WM_MEASUREITEM, WM_MENUCHAR};

// Interval of the hot-tracking timer while an item is hot or pressed.
constexpr int kHotTrackingMs = 50;
// Caption buffer size; one slot is kept for the terminator.
constexpr int kCaptionBuffer = 128;

// Keeps the window from drawing while the row subscribes, on every path.
class WindowUpdateLock {
public:
    explicit WindowUpdateLock(HWND hwnd) noexcept { LockWindowUpdate(hwnd); }
    ~WindowUpdateLock() { LockWindowUpdate(nullptr); }
    WindowUpdateLock(const WindowUpdateLock&) = delete;
    WindowUpdateLock& operator=(const WindowUpdateLock&) = delete;
};

// The text of a menu entry read the legacy way (MIIM_TYPE): at most 127
// characters, empty when the entry holds no text.
struct ItemText {
    MENUITEMINFOW info{};
    std::wstring text;
};

ItemText ReadItem(HMENU menu, UINT position, UINT mask)
{
    ItemText item;
    std::array<wchar_t, kCaptionBuffer> buffer{};
    item.info.cbSize = sizeof(MENUITEMINFOW);
    item.info.fMask = mask;
    item.info.dwTypeData = buffer.data();
    item.info.cch = kCaptionBuffer - 1;
    // cch is passed as 127 and comes back as the text length.
    GetMenuItemInfoW(menu, position, TRUE, &item.info);
    // The buffer is ours whatever dwTypeData was turned into (bitmap items).
    if (static_cast<int>(item.info.cch) >= 1 && !(item.info.fType & (MFT_BITMAP | MFT_SEPARATOR))) {
        const size_t n = std::min<size_t>(item.info.cch, kCaptionBuffer - 1);
        item.text.assign(buffer.data(), wcsnlen(buffer.data(), n));
    }
    // Cleared so the returned info never points into the local buffer that dies here.
    item.info.dwTypeData = nullptr;
    return item;
}

void SwitchToOwnerDraw(HMENU menu, UINT position, UINT fType, int record)
{
    MENUITEMINFOW set{};
    set.cbSize = sizeof(MENUITEMINFOW);
    set.fMask = MIIM_TYPE | MIIM_DATA;
    // The item's own type bits are kept and owner-draw is added; the record number in dwItemData
    // is how RecordOfItem and DrawItem find the record later.
    set.fType = fType | MFT_OWNERDRAW;
    set.dwItemData = static_cast<ULONG_PTR>(record);
    SetMenuItemInfoW(menu, position, TRUE, &set);
}

COLORREF AsColorRef(long rgb) noexcept
{
    return static_cast<COLORREF>(rgb);
}

} // namespace

std::shared_ptr<cMenuBar> cMenuBar::Create()
{
    return std::make_shared<cMenuBar>();
}

cMenuBar::cMenuBar() : menuFont_(StdFont::Create(L"MS Sans Serif")), glyphFont_(L"Marlett")
{
    // The glyph font is 1.2 times the menu font's size, 10.8 points for the default 9.
    glyphFont_.Size(menuFont_->Size() * 1.2);
    // Marlett is a symbol font: asking for its own character set keeps the
    // mapper from substituting a text font.
    glyphFont_.Charset(SYMBOL_CHARSET);
}

cMenuBar::~cMenuBar()
{
    // The timer table would keep a running timer ticking for nobody.
    if (m_cTmr) {
        // The tick callback captures this, so it is cleared before the object goes away.
        m_cTmr->ThatTime = nullptr;
        // A destructor must not throw, so a failure to stop the timer is swallowed.
        try {
            m_cTmr->Interval(0);
        } catch (...) {
        }
    }
}

// --- binding -------------------------------------------------------------------

void cMenuBar::Attach(HWND lhWnd)
{
    const WindowUpdateLock lock(lhWnd);
    // Unsubscribes any previous window while the update lock is held; each attach gets a new
    // tracker.
    Detach();
    hwnd_ = lhWnd;
    tracker_ = std::make_shared<cToolbarMenu>();
    tracker_->AttachOwner(hwnd_, *this);
    for (const UINT msg : kSubscribed)
        winsvc::MSubclass::AttachMessage(*this, hwnd_, msg);
    subscribed_ = true;
}

void cMenuBar::Detach()
{
    // Only a subscribed row unsubscribes: the service counts detachments per
    // window, and a second count would take the frame's own registrations down.
    if (hwnd_ && subscribed_) {
        subscribed_ = false;
        for (const UINT msg : kSubscribed)
            winsvc::MSubclass::DetachMessage(*this, hwnd_, msg);
    }
    if (tracker_) {
        // tracker_ is already empty while DetachOwner runs, and the local copy keeps the tracker
        // alive until that call returns.
        const std::shared_ptr<cToolbarMenu> tracker = std::move(tracker_);
        tracker->DetachOwner();
    }
}

void cMenuBar::SetMenuFont(std::shared_ptr<StdFont> font)
{
    // A null font is ignored, so a menu font set once is never lost.
    if (font)
        menuFont_ = std::move(font);
}

void cMenuBar::SetColors(forms::OleColor normal, forms::OleColor highlight, forms::OleColor inactive,
                         forms::OleColor background) noexcept
{
    normalColor_ = normal;
    highlightColor_ = highlight;
    inactiveColor_ = inactive;
    backgroundColor_ = background;
}

long cMenuBar::TranslateColor(forms::OleColor colour)
{
    return forms::TranslateColor(colour);
}

HFONT cMenuBar::MenuFontHandle() const
{
    return menuFont_ ? menuFont_->hFont() : nullptr;
}

HFONT cMenuBar::GlyphFontHandle() const
{
    return glyphFont_.hFont();
}

// --- layout ----------------------------------------------------------------------

void cMenuBar::Render(HFONT hFnt, HDC lhDC, int lLeft, int lTop, int lWidth, int lHeight, int lYoffset)
{
    // Items are laid out from x = 8; each box spans x-2 to x+w+9, and the next caption starts at
    // x+w+11. A caption 30 pixels wide gives a box from 6 to 47 and moves x to 49.
    if (!menu_)
        return;
    surface_.Width(lWidth);
    surface_.Height(lHeight);
    const HDC dc = surface_.hdc();
    const SelectGuard font(dc, hFnt);

    // Hit-test data is rebuilt on each paint, so a menu that is now empty leaves no stale items to
    // hit.
    itemCount_ = 0;
    itemRects_.clear();
    itemMenus_.clear();

    const int n = GetMenuItemCount(menu_);
    if (n <= 0)
        return;

    BitBlt(dc, 0, 0, lWidth, lHeight, lhDC, lLeft, lTop + 2, SRCCOPY);
    SetBkMode(dc, TRANSPARENT);
    int x = 8;
    for (int p = 0; p < n; ++p) {
        // Only entries with a submenu, whose ID reads as -1, appear in the row; plain commands are
        // skipped.
        if (GetMenuItemID(menu_, p) != static_cast<UINT>(-1))
            continue;
        const std::wstring caption = ReadItem(menu_, static_cast<UINT>(p), MIIM_TYPE).text;

        RECT t{0, 0, 0, lHeight};
        DrawTextW(dc, caption.c_str(), -1, &t, DT_CALCRECT);
        const int w = t.right;
        const int h = t.bottom;
        OffsetRect(&t, x, 2);
        const RECT box{x - 2, 0, x + w + 9, h + 4};

        // Row items are numbered from 1 in menu order; itemRects_ and itemMenus_ hold entry
        // item-1.
        const int item = ++itemCount_;
        PaintItem(dc, item, box, t, caption);

        RECT stored = box;
        // Stored with lLeft and lYoffset added; this is the rectangle hit tests and ItemScreenRect
        // read.
        OffsetRect(&stored, lLeft, lYoffset);
        itemRects_.push_back(stored);
        itemMenus_.push_back(GetSubMenu(menu_, p));
        x += w + 11;
    }
    BitBlt(lhDC, lLeft, lTop + 2, lWidth, lHeight, dc, 0, 0, SRCCOPY);
}

// Pressed and hot together (an open drop-down) is sunken with the caption
// pushed in; pressed or hot alone is raised; otherwise just the caption.
void cMenuBar::PaintItem(HDC dc, int item, const RECT& box, const RECT& text, const std::wstring& caption)
{
    const bool pressed = pressedItem_ == item;
    const bool hot = hotItem_ == item;
    RECT b = box;
    RECT t = text;
    if (pressed || hot) {
        SetTextColor(dc, AsColorRef(TranslateColor(highlightColor_)));
        DrawEdge(dc, &b, pressed && hot ? BDR_SUNKENOUTER : BDR_RAISEDINNER, BF_RECT);
        if (pressed && hot)
            OffsetRect(&t, 1, 1);
    } else {
        SetTextColor(dc, AsColorRef(TranslateColor(normalColor_)));
    }
    DrawTextW(dc, caption.c_str(), -1, &t, DT_SINGLELINE);
}

RECT cMenuBar::ItemRect(int item) const noexcept
{
    if (item < 1 || item > itemCount_)
        return RECT{};
    return itemRects_[item - 1];
}

HMENU cMenuBar::ItemSubMenu(int item) const noexcept
{
    if (item < 1 || item > itemCount_)
        return nullptr;
    return itemMenus_[item - 1];
}

int cMenuBar::ItemFromPoint(POINT& pt) const
{
    // The caller's point is converted to client coordinates in place; the first rectangle
    // containing it wins.
    ScreenToClient(hwnd_, &pt);
    for (int i = 1; i <= itemCount_; ++i)
        if (PtInRect(&itemRects_[i - 1], pt))
            return i;
    return 0;
}

int cMenuBar::ItemAtCursor() const
{
    // With no items laid out, the cursor is not read at all.
    if (itemCount_ < 1)
        return 0;
    POINT pt{};
    GetCursorPos(&pt);
    return ItemFromPoint(pt);
}

void cMenuBar::ItemScreenRect(int item, RECT& r) const
{
    if (item < 1 || item > itemCount_)
        return;
    RECT window{};
    GetWindowRect(hwnd_, &window);
    r = itemRects_[item - 1];
    // Adds the window's screen origin and captionHeight_ to the stored rectangle; an item out of
    // range leaves r unchanged.
    OffsetRect(&r, window.left, window.top + captionHeight_);
}

// --- state -------------------------------------------------------------------------

void cMenuBar::Repaint()
{
    if (hwnd_)
        SendMessageW(hwnd_, WM_NCPAINT, 0, 0);
}

void cMenuBar::PressItem(int item, bool pressed)
{
    // Releasing clears the pressed item only when it is the one released.
    if (pressed)
        pressedItem_ = item;
    else if (pressedItem_ == item)
        pressedItem_ = -1;
    Repaint();
}

void cMenuBar::SetHotItem(int item)
{
    hotItem_ = item;
    Repaint();
}

void cMenuBar::UpdateHotItem()
{
    const int h = ItemAtCursor();
    if (h != hotItem_) {
        hotItem_ = h;
        Repaint();
    }
    // The timer is created on first use, and its ticks come back into this method.
    if (!m_cTmr) {
        m_cTmr = winsvc::CTimer::Create();
        m_cTmr->ThatTime = [this] { m_cTmr_ThatTime(); };
    }
    // Ticks keep running while an item is hot or pressedItem_ is not 0, so leaving the row is
    // noticed without further WM_MOUSEMOVE. A pressed item is dropped once the left button is
    // found up.
    if (hotItem_ >= 1 || pressedItem_ != 0) {
        if (pressedItem_ > 0 && GetAsyncKeyState(VK_LBUTTON) == 0) {
            pressedItem_ = 0;
            Repaint();
        }
        m_cTmr->Interval(kHotTrackingMs);
    } else {
        m_cTmr->Interval(0);
    }
}

void cMenuBar::m_cTmr_ThatTime()
{
    // A timer tick: nothing may escape to the system's callback.
    try {
        UpdateHotItem();
    } catch (...) {
        OutputDebugStringW(L"cMenuBar: hot tracking failed\n");
    }
}

void cMenuBar::StopHotTracking()
{
    if (m_cTmr)
        m_cTmr->Interval(0);
}

void cMenuBar::RunTracker(int item)
{
    // Hot tracking stops for the duration of the menu loop; RestorePopups then writes back every
    // item converted during it.
    StopHotTracking();
    // A copy: the loop runs messages that may detach the row meanwhile.
    if (const std::shared_ptr<cToolbarMenu> tracker = tracker_)
        tracker->TrackPopups(item);
    RestorePopups();
}

void cMenuBar::OnLButtonDown()
{
    // Clicking off every item sets pressedItem_ to 0 and opens nothing.
    const int i = ItemAtCursor();
    if (i != pressedItem_) {
        pressedItem_ = i;
        Repaint();
    }
    if (pressedItem_ > 0)
        RunTracker(pressedItem_);
}

int cMenuBar::ItemNumberOfPosition(int position) const
{
    // Counts submenu entries up to and including the position, matching Render's numbering. With a
    // submenu at 0, a command at 1 and a submenu at 2, position 2 is item 2 and position 1 gives
    // 0.
    if (GetMenuItemID(menu_, position) != static_cast<UINT>(-1))
        return 0;
    int item = 0;
    for (int p = 0; p <= position; ++p)
        if (GetMenuItemID(menu_, p) == static_cast<UINT>(-1))
            ++item;
    return item;
}

bool cMenuBar::TrackAccelerator(UINT vKey)
{
    bool result = false;
    // Inside an open drop-down the key belongs to the menu loop: pressing
    // another item and restoring the open drop-down's items would only spoil it.
    if (!menu_ || (tracker_ && tracker_->InLoop()))
        return false;
    const int n = GetMenuItemCount(menu_);
    for (int p = 0; p < n; ++p) {
        const std::wstring caption = ReadItem(menu_, static_cast<UINT>(p), MIIM_TYPE | MIIM_DATA).text;
        if (caption.empty())
            continue;
        const size_t amp = caption.find(L'&');
        if (amp == std::wstring::npos || amp + 1 >= caption.size())
            continue;
        // A letter's virtual-key code equals its upper-case character, so vKey is compared
        // straight with the letter after the first ampersand.
        if (static_cast<wchar_t>(vKey) != UpperChar(caption[amp + 1]))
            continue;
        // The row shows drop-down entries only; a hidden plain command opens nothing.
        const int item = ItemNumberOfPosition(p);
        if (item < 1)
            continue;
        PressItem(item, true);
        RunTracker(pressedItem_);
        // The scan goes on after a match, and the result is true if any item matched.
        result = true;
    }
    return result;
}

// --- messages ------------------------------------------------------------------------

LRESULT cMenuBar::WindowProc(HWND hwnd, UINT iMsg, WPARAM wParam, LPARAM lParam)
{
    switch (iMsg) {
    case WM_DRAWITEM:
        DrawItem(wParam, lParam);
        return 0;
    case WM_MEASUREITEM:
        return MeasureItem(wParam, lParam);
    case WM_MENUCHAR:
        return OnMenuChar(iMsg, wParam, lParam);
    case WM_MOUSEMOVE: {
        // The original procedure runs first, and the row updates its state afterwards; the
        // original result is returned.
        const LRESULT r = winsvc::MSubclass::CallOldWindowProc(hwnd, iMsg, wParam, lParam);
        UpdateHotItem();
        return r;
    }
    case WM_LBUTTONDOWN: {
        const LRESULT r = winsvc::MSubclass::CallOldWindowProc(hwnd, iMsg, wParam, lParam);
        OnLButtonDown();
        return r;
    }
    default:
        return winsvc::MSubclass::CallOldWindowProc(hwnd, iMsg, wParam, lParam);
    }
}

LRESULT cMenuBar::OnMenuChar(UINT iMsg, WPARAM wParam, LPARAM lParam)
{
    // The window menu keeps the platform's own letters.
    if (!(HIWORD(wParam) & MF_SYSMENU)) {
        const LRESULT r = MenuCharToItem(reinterpret_cast<HMENU>(lParam), static_cast<wchar_t>(LOWORD(wParam)));
        // A match at position 0 is still non-zero, because MenuCharToItem puts MNC_EXECUTE in the
        // high word.
        if (r > 0)
            return r;
    }
    return winsvc::MSubclass::CallOldWindowProc(hwnd_, iMsg, wParam, lParam);
}

// --- owner-drawn drop-down items --------------------------------------------------------

// A converted item's item data is its record number; an item someone else
// owner-draws keeps its own data, so the number is trusted only when that
// record is the item's.
int cMenuBar::RecordOfItem(HMENU hPopup, int position, ULONG_PTR itemData) const noexcept
{
    // Item data larger than the record count becomes 0 before the cast, so foreign data is never
    // narrowed into a record number; lookup then falls back to the menu and position.
    const int n = itemData <= static_cast<ULONG_PTR>(records_.Count()) ? static_cast<int>(itemData) : 0;
    if (records_.Valid(n) && records_.At(n).menu == hPopup && records_.At(n).position == position)
        return n;
    return records_.FindItemRecord(hPopup, position);
}

// Saves the item's definition into the record (a new one when record is 0)
// and switches it to owner-draw unless it is owner-drawn already.
int cMenuBar::ConvertItem(HMENU hPopup, int position, int record)
{
    const ItemText item = ReadItem(hPopup, static_cast<UINT>(position), MIIM_ID | MIIM_TYPE | MIIM_DATA);
    if (records_.Valid(record))
        records_.StoreItemRecord(record, hPopup, position, item.info, item.text);
    else
        record = records_.AddItemRecord(hPopup, position, item.info, item.text);
    // An item already owner-drawn is recorded but keeps its own type and data.
    if (!(item.info.fType & MFT_OWNERDRAW))
        SwitchToOwnerDraw(hPopup, static_cast<UINT>(position), item.info.fType, record);
    return record;
}

void cMenuBar::OwnerDrawPopup(HMENU hPopup)
{
    // On a first visit every item is converted; on a later one, only items no longer owner-drawn
    // are.
    const bool seen = records_.MarkMenuSeen(hPopup);
    // Measuring needs a DC even before the row was ever painted.
    if (!surface_.hdc()) {
        surface_.Width(1);
        surface_.Height(1);
    }
    const HDC dc = surface_.hdc();
    const SelectGuard font(dc, MenuFontHandle());

    int maxCaption = 0;
    int maxAccelerator = 0;
    RECT m{0, 0, 0, 0}; // grows over the whole call, never reset
    const int count = GetMenuItemCount(hPopup);
    for (int p = 0; p < count; ++p) {
        int n = 0;
        if (!seen) {
            n = ConvertItem(hPopup, p, 0);
        } else {
            const ItemText current = ReadItem(hPopup, static_cast<UINT>(p), MIIM_TYPE | MIIM_DATA);
            n = RecordOfItem(hPopup, p, current.info.dwItemData);
            // Changed since its conversion: saved again; one never seen is
            // treated as on a first visit.
            if (!(current.info.fType & MFT_OWNERDRAW))
                n = ConvertItem(hPopup, p, n);
        }
        if (!records_.Valid(n))
            continue;
        const MenuItemRecords::Record& r = records_.At(n);
        DrawTextW(dc, r.caption.c_str(), -1, &m, DT_CALCRECT | DT_SINGLELINE);
        // Widths are measured with one pixel added and kept as the widest in this menu for each
        // column.
        maxCaption = std::max<int>(maxCaption, m.right - m.left + 1);
        if (!r.acceleratorText.empty()) {
            DrawTextW(dc, r.acceleratorText.c_str(), -1, &m, DT_CALCRECT | DT_SINGLELINE);
            maxAccelerator = std::max<int>(maxAccelerator, m.right - m.left + 1);
        }
        // The text height comes from the last item measured and is shared by every record.
        records_.TextHeight(m.bottom - m.top + 1);
    }
    // Every record of this menu gets this call's maxima, so all its items measure to the same
    // column widths.
    for (int n = 1; n <= records_.Count(); ++n)
        if (records_.At(n).menu == hPopup)
            records_.SetWidths(n, maxCaption, maxAccelerator);
}

void cMenuBar::RestorePopups()
{
    for (int n = 1; n <= records_.Count(); ++n) {
        MenuItemRecords::Record& r = records_.At(n);
        MENUITEMINFOW saved = r.saved;
        saved.cbSize = sizeof(MENUITEMINFOW);
        saved.fMask = MIIM_ID | MIIM_TYPE | MIIM_DATA;
        // The record's text buffer is lent to the call only while it runs; StoreItemRecord cleared
        // the saved pointer for that reason.
        saved.dwTypeData = r.text.data();
        saved.cch = static_cast<UINT>(r.text.size());
        SetMenuItemInfoW(r.menu, static_cast<UINT>(r.position), TRUE, &saved);
    }
    // Records and seen menus are forgotten so the next loop converts afresh; widths and text
    // height stay.
    records_.Clear();
}

LRESULT cMenuBar::MeasureItem(WPARAM wParam, LPARAM lParam)
{
    MEASUREITEMSTRUCT mis = *reinterpret_cast<const MEASUREITEMSTRUCT*>(lParam);
    if (mis.CtlType != ODT_MENU)
        return winsvc::MSubclass::CallOldWindowProc(hwnd_, WM_MEASUREITEM, wParam, lParam);
    // Looks up by command ID; the first record with that ID answers.
    const int n = records_.FindItemRecordById(mis.itemID);
    // An owner-drawn item this row never converted belongs to someone else.
    if (!records_.Valid(n))
        return winsvc::MSubclass::CallOldWindowProc(hwnd_, WM_MEASUREITEM, wParam, lParam);
    // Width is caption plus 30, or caption plus shortcut plus 38; captions of 60 and 40 give 138.
    // Height is 6 for a separator, or the text height plus 8.
    mis.itemWidth = static_cast<UINT>(records_.CaptionWidth(n) + 30);
    if (records_.AcceleratorWidth(n) > 0)
        mis.itemWidth = static_cast<UINT>(records_.CaptionWidth(n) + records_.AcceleratorWidth(n) + 38);
    mis.itemHeight = (records_.At(n).saved.fType & MFT_SEPARATOR) ? 6u : static_cast<UINT>(records_.TextHeight() + 8);
    *reinterpret_cast<MEASUREITEMSTRUCT*>(lParam) = mis;
    return 0;
}

void cMenuBar::DrawItem(WPARAM wParam, LPARAM lParam)
{
    const DRAWITEMSTRUCT dis = *reinterpret_cast<const DRAWITEMSTRUCT*>(lParam);
    if (dis.CtlType != ODT_MENU) {
        winsvc::MSubclass::CallOldWindowProc(hwnd_, WM_DRAWITEM, wParam, lParam);
        return;
    }
    // Inclusive sizes, one pixel more than the rectangle's difference; the surface grows to hold
    // the item, and only this area is copied out.
    const int w = dis.rcItem.right - dis.rcItem.left + 1;
    const int h = dis.rcItem.bottom - dis.rcItem.top + 1;
    surface_.Width(w);
    surface_.Height(h);
    const HDC dc = surface_.hdc();
    {
        const SelectGuard font(dc, MenuFontHandle());
        const RECT r{0, 0, dis.rcItem.right - dis.rcItem.left, dis.rcItem.bottom - dis.rcItem.top};

        {
            const UniqueBrush brush(CreateSolidBrush(AsColorRef(TranslateColor(backgroundColor_))));
            // The whole surface is filled, not only the item area.
            const RECT all{0, 0, surface_.Width(), surface_.Height()};
            FillRect(dc, &all, brush.get());
        }
        SetBkMode(dc, TRANSPARENT);

        MENUITEMINFOW state{};
        state.cbSize = sizeof(MENUITEMINFOW);
        state.fMask = MIIM_STATE | MIIM_TYPE | MIIM_DATA;
        const HMENU hPopup = reinterpret_cast<HMENU>(dis.hwndItem);
        // For a menu item hwndItem holds the menu, and FALSE finds the item by its command ID.
        GetMenuItemInfoW(hPopup, dis.itemID, FALSE, &state);

        if (state.fType & MFT_SEPARATOR) {
            RECT s = r;
            // A 2-pixel band centred in the item and inset 8 at each side; an item 22 high gives a
            // band from 10 to 12.
            s.top = r.top + (r.bottom - r.top - 2) / 2;
            s.bottom = s.top + 2;
            s.left += 8;
            s.right -= 8;
            DrawEdge(dc, &s, BDR_SUNKENOUTER, BF_TOP | BF_BOTTOM);
        } else {
            const bool radio = (state.fType & MFT_RADIOCHECK) != 0;
            // Windows reports a grayed item as 3 either way; Wine keeps the
            // bit it was given (MF_GRAYED 1, MF_DISABLED 2).
            const bool disabled = (state.fState & MFS_DISABLED) != 0;
            const bool checked = (state.fState & MFS_CHECKED) != 0;
            const bool highlighted = (state.fState & MFS_HILITE) != 0;

            SetTextColor(dc, AsColorRef(TranslateColor(highlighted ? highlightColor_ : normalColor_)));
            if (checked) {
                RECT c{r.left + 4, r.top + 4, r.right - 4, r.bottom - 4};
                c.left += 2;
                // The check box starts 6 in from the left and is one pixel wider than it is tall;
                // an item 22 high gives a box from 6 to 21 across and 4 to 18 down.
                c.right = c.left + (c.bottom - c.top + 1);
                DrawEdge(dc, &c, BDR_SUNKENOUTER, BF_RECT);
                const SelectGuard glyph(dc, GlyphFontHandle());
                DrawItemText(dc, radio ? L"h" : L"b", c, disabled, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
            }
            const int n = static_cast<int>(state.dwItemData);
            // The item data is taken as a record number only when that record belongs to this
            // menu.
            if (records_.Valid(n) && records_.At(n).menu == hPopup) {
                const MenuItemRecords::Record& rec = records_.At(n);
                RECT t = r;
                t.left = 24;
                DrawItemText(dc, rec.caption, t, disabled, DT_VCENTER | DT_SINGLELINE);
                if (!rec.acceleratorText.empty()) {
                    // The shortcut column starts 8 pixels after the caption column. With
                    // MeasureItem's +38, that leaves 6 pixels at the right.
                    t.left = 24 + records_.CaptionWidth(n) + 8;
                    DrawItemText(dc, rec.acceleratorText, t, disabled, DT_VCENTER | DT_SINGLELINE);
                }
            }
            if (highlighted && !disabled) {
                RECT hi{r.left + 2, r.top, r.right - 2, r.bottom};
                DrawEdge(dc, &hi, BDR_RAISEDINNER, BF_RECT);
            }
        }
    }
    BitBlt(dis.hDC, dis.rcItem.left, dis.rcItem.top, w, h, dc, 0, 0, SRCCOPY);
}

// Embossed when disabled: a highlight copy one pixel down and right under a shadow copy.
void cMenuBar::DrawItemText(HDC dc, const std::wstring& text, RECT r, bool disabled, UINT format)
{
    if (disabled) {
        SetTextColor(dc, AsColorRef(TranslateColor(forms::SystemColor(COLOR_BTNHIGHLIGHT))));
        RECT moved = r;
        OffsetRect(&moved, 1, 1);
        DrawTextW(dc, text.c_str(), -1, &moved, format);
        // The shadow colour stays set for the second copy; callers set their own colour again
        // before drawing more text.
        SetTextColor(dc, AsColorRef(TranslateColor(forms::SystemColor(COLOR_BTNSHADOW))));
    }
    DrawTextW(dc, text.c_str(), -1, &r, format);
}

LRESULT cMenuBar::MenuCharToItem(HMENU hPopup, wchar_t ch) const
{
    const int n = records_.FindByAcceleratorLetter(hPopup, UpperChar(ch));
    if (n == 0)
        return 0;
    // The low word is the item's position in the drop-down and the high word tells the menu to
    // carry the item out.
    return static_cast<LRESULT>(records_.At(n).position) | (MNC_EXECUTE << 16);
}

} // namespace menubar
