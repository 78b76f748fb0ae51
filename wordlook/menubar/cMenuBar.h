#pragma once
#include "wordlook/forms/OleColor.h"
#include "wordlook/menubar/MenuItemRecords.h"
#include "wordlook/menubar/StdFont.h"
#include "wordlook/menubar/cMemDC.h"
#include "wordlook/winsvc/CTimer.h"
#include "wordlook/winsvc/ISubclass.h"

#include <windows.h>

#include <memory>
#include <vector>

namespace menubar {

class cToolbarMenu;

// The menu row painted inside a custom frame. It mirrors the top-level entries
// of a menu that open a drop-down (items numbered from 1; plain commands get
// no number), lays them out and paints them at each Render, tracks the hot and
// pressed item, opens the drop-downs through its tracker and owner-draws their
// items while they are open. It never paints on its own: a change of state is
// shown by sending WM_NCPAINT to the window, whose frame painter calls Render.
//
// Hold it in a std::shared_ptr (cMenuBar::Create): the subclassing service then
// keeps it alive for the length of each of its messages.
class cMenuBar final : public winsvc::ISubclass {
public:
    static std::shared_ptr<cMenuBar> Create();
    cMenuBar();
    ~cMenuBar() override;
    cMenuBar(const cMenuBar&) = delete;
    cMenuBar& operator=(const cMenuBar&) = delete;

    // The menu whose entries make the row. Setting it repaints and resets nothing.
    void hMenu(HMENU hTheMenu) noexcept { menu_ = hTheMenu; }
    HMENU hMenu() const noexcept { return menu_; }

    // Binds the row to the window: creates the tracker and subscribes to the
    // window's WM_LBUTTONDOWN, WM_MOUSEMOVE, WM_DRAWITEM, WM_MEASUREITEM and
    // WM_MENUCHAR. Unbinds from any earlier window first.
    void Attach(HWND lhWnd);
    // Unsubscribes and lets the tracker go; the window, the menu, the item
    // table and the hot and pressed items stay as they are.
    void Detach();

    // Vertical distance from the window rectangle's top to the row's
    // coordinates; only places the drop-downs on the screen.
    void CaptionHeight(int lHeight) noexcept { captionHeight_ = lHeight; }

    // Lays out, paints and records the items. The row goes to (lLeft, lTop + 2)
    // of lhDC, lWidth x lHeight, drawn with hFnt over a copy of what is there.
    // Item rectangles are stored moved by (lLeft, lYoffset) and are compared
    // with client coordinates of the window. Nothing happens without a menu.
    void Render(HFONT hFnt, HDC lhDC, int lLeft, int lTop, int lWidth, int lHeight, int lYoffset);

    // --- for the caption painter ---------------------------------------------

    // Keeps the caller's font object (shared, not copied) for the drop-down items.
    void SetMenuFont(std::shared_ptr<StdFont> font);
    // Normal text, highlight text, inactive text (kept, unused), drop-down background.
    void SetColors(forms::OleColor normal, forms::OleColor highlight, forms::OleColor inactive,
                   forms::OleColor background) noexcept;
    // Alt+vKey: opens every item whose accelerator letter matches, one after the
    // other. True when one opened (the key is then swallowed).
    bool TrackAccelerator(UINT vKey);
    // WM_INITMENUPOPUP: switches the drop-down's items to owner-draw and measures them.
    void OwnerDrawPopup(HMENU hPopup);
    // WM_EXITMENULOOP (and after every drop-down loop): puts every converted item back.
    void RestorePopups();

    // --- for the tracker -------------------------------------------------------

    int ItemCount() const noexcept { return itemCount_; }
    HMENU ItemSubMenu(int item) const noexcept;
    // Hit test of a screen point; the point is converted to client coordinates in place.
    int ItemFromPoint(POINT& pt) const;
    int ItemAtCursor() const;
    // The item's rectangle on the screen; r is left alone for a number out of range.
    void ItemScreenRect(int item, RECT& r) const;
    void PressItem(int item, bool pressed);
    void SetHotItem(int item);

    // --- message answers ---------------------------------------------------------

    LRESULT MeasureItem(WPARAM wParam, LPARAM lParam);
    void DrawItem(WPARAM wParam, LPARAM lParam);
    // The position of the first item of the menu with that accelerator letter,
    // ORed with MNC_EXECUTE << 16; 0 when none.
    LRESULT MenuCharToItem(HMENU hPopup, wchar_t ch) const;

    // ISubclass
    winsvc::MessageResponse MsgResponse() override { return winsvc::MessageResponse::ReceiverOnly; }
    void MsgResponse(winsvc::MessageResponse) override {}
    LRESULT WindowProc(HWND hwnd, UINT iMsg, WPARAM wParam, LPARAM lParam) override;

    // --- state, read only (painters and tests) ---------------------------------

    HWND hWnd() const noexcept { return hwnd_; }
    int HotItem() const noexcept { return hotItem_; }
    int PressedItem() const noexcept { return pressedItem_; }
    // The stored rectangle of an item; empty for a number out of range.
    RECT ItemRect(int item) const noexcept;
    int CaptionHeight() const noexcept { return captionHeight_; }
    const std::shared_ptr<StdFont>& MenuFont() const noexcept { return menuFont_; }
    const StdFont& GlyphFont() const noexcept { return glyphFont_; }
    forms::OleColor NormalColor() const noexcept { return normalColor_; }
    forms::OleColor HighlightColor() const noexcept { return highlightColor_; }
    forms::OleColor InactiveColor() const noexcept { return inactiveColor_; }
    forms::OleColor BackgroundColor() const noexcept { return backgroundColor_; }
    const MenuItemRecords& Records() const noexcept { return records_; }
    // The hot-tracking timer; null until the hot item was first updated.
    const winsvc::CTimer* HotTrackTimer() const noexcept { return m_cTmr.get(); }
    const cToolbarMenu* Tracker() const noexcept { return tracker_.get(); }

    // RGB of an OLE colour (a system-colour index with the high bit); -1 when it fails.
    static long TranslateColor(forms::OleColor colour);
    HFONT MenuFontHandle() const;
    HFONT GlyphFontHandle() const;

private:
    void UpdateHotItem();
    void m_cTmr_ThatTime();
    void OnLButtonDown();
    LRESULT OnMenuChar(UINT iMsg, WPARAM wParam, LPARAM lParam);
    int RecordOfItem(HMENU hPopup, int position, ULONG_PTR itemData) const noexcept;
    void Repaint();
    void StopHotTracking();
    void RunTracker(int item);
    void PaintItem(HDC dc, int item, const RECT& box, const RECT& text, const std::wstring& caption);
    int ItemNumberOfPosition(int position) const;
    int ConvertItem(HMENU hPopup, int position, int record);
    void DrawItemText(HDC dc, const std::wstring& text, RECT r, bool disabled, UINT format);

    cMemDC surface_;
    std::shared_ptr<cToolbarMenu> tracker_;
    HMENU menu_ = nullptr;
    HWND hwnd_ = nullptr;
    bool subscribed_ = false;
    int itemCount_ = 0;
    std::vector<RECT> itemRects_;    // [0] is item 1
    std::vector<HMENU> itemMenus_;
    int pressedItem_ = 0;
    int hotItem_ = 0;
    forms::OleColor normalColor_ = 0;
    forms::OleColor highlightColor_ = 0;
    forms::OleColor inactiveColor_ = 0x808080;
    forms::OleColor backgroundColor_ = 0xFFFFFF;
    int captionHeight_ = 0;
    std::shared_ptr<StdFont> menuFont_;
    StdFont glyphFont_;
    std::shared_ptr<winsvc::CTimer> m_cTmr;
    MenuItemRecords records_;
};

} // namespace menubar
