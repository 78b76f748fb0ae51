/*
 * Runs the drop-downs of a cMenuBar row: TrackPopups opens one item's drop-down at a time with
 * TrackPopupMenuEx and opens another as long as nextItem_ was set during the last one. While a
 * drop-down is open, the mDeclares message-filter hook hands each menu-loop message to
 * FilterMessage, whose switches go through SwitchTo. SwitchTo posts WM_CANCELMODE and records the
 * item for the next pass. WM_MENUSELECT, received through the window subscription, decides whether
 * Left and Right may leave the open drop-down. AttachOwner must come first, since TrackPopups does
 * nothing without an owner.
 */
#include "wordlook/menubar/cToolbarMenu.h"

#include "wordlook/menubar/cMenuBar.h"
#include "wordlook/menubar/mDeclares.h"
#include "wordlook/winsvc/MSubclass.h"

#include <memory>

namespace menubar {

cToolbarMenu::~cToolbarMenu()
{
    // Forgotten first, so the hook can no longer call into this object while it is torn down; the
    // try keeps any failure of DetachOwner inside the destructor.
    mDeclares::ForgetMenuHookTarget(*this);
    try {
        DetachOwner();
    } catch (...) {
    }
}

void cToolbarMenu::AttachOwner(HWND hwnd, cMenuBar& owner)
{
    // Ends any earlier binding, so the old window gets WM_EXITMENULOOP before the new one gets
    // WM_ENTERMENULOOP.
    DetachOwner();
    hwnd_ = hwnd;
    SendMessageW(hwnd_, WM_ENTERMENULOOP, 0, 0);
    winsvc::MSubclass::AttachMessage(*this, hwnd_, WM_MENUSELECT);
    owner_ = &owner;
}

void cToolbarMenu::DetachOwner()
{
    if (hwnd_) {
        const HWND hwnd = hwnd_;
        // Cleared before the send, so a DetachOwner re-entered while the window handles
        // WM_EXITMENULOOP finds nothing to undo.
        hwnd_ = nullptr;
        SendMessageW(hwnd, WM_EXITMENULOOP, 0, 0);
        winsvc::MSubclass::DetachMessage(*this, hwnd, WM_MENUSELECT);
    }
    hwnd_ = nullptr;
    owner_ = nullptr;
}

winsvc::MessageResponse cToolbarMenu::MsgResponse()
{
    return winsvc::MSubclass::CurrentMessage() == WM_MENUSELECT ? winsvc::MessageResponse::OldFirst
                                                                : winsvc::MessageResponse::ReceiverOnly;
}

LRESULT cToolbarMenu::WindowProc(HWND, UINT iMsg, WPARAM wParam, LPARAM lParam)
{
    if (iMsg == WM_MENUSELECT)
        MenuSelected(reinterpret_cast<HMENU>(lParam), LOWORD(wParam));
    return 0;
}

TPMPARAMS cToolbarMenu::PopupPlacement(const RECT& r) noexcept
{
    TPMPARAMS params{};
    params.cbSize = sizeof(TPMPARAMS);
    // The item's box is excluded, so the drop-down opens beside it rather than over it; for an
    // item off the row the box is all zero.
    params.rcExclude = r;
    return params;
}

LRESULT cToolbarMenu::TrackPopups(int item)
{
    // A nested call returns 0 at once; a running loop moves to another item only through SwitchTo
    // setting nextItem_.
    if (inLoop_)
        return 0;
    inLoop_ = true;
    nextItem_ = item;
    if (!owner_) {
        inLoop_ = false;
        return 0;
    }
    // Held for the whole loop: the drop-down runs the window's messages.
    const std::shared_ptr<cToolbarMenu> self = mDeclares::ObjectFromPtr(this);
    LRESULT result = 0;
    // Each pass clears nextItem_, so the loop ends unless a switch happened. Example: item 2 is
    // open and Right is pressed with 4 items, so nextItem_ becomes 3, the drop-down closes and the
    // next pass opens item 3.
    while (nextItem_ >= 0) {
        nextItem_ = -1;
        result = 0;
        const std::shared_ptr<cMenuBar> owner = mDeclares::ObjectFromPtr(Owner());
        if (!owner)
            break;
        const bool onBar = item >= 1 && item <= owner->ItemCount();
        if (onBar)
            owner->PressItem(item, true);
        SetTrackState(Tracking, item);
        // Installed per drop-down and removed once TrackPopupMenuEx returns, so FilterMessage sees
        // nothing between passes.
        mDeclares::InstallMenuHook(*this);
        RECT r{0, 0, 0, 0};
        if (onBar)
            owner->ItemScreenRect(item, r);
        TPMPARAMS placement = PopupPlacement(r);
        GetCursorPos(&lastMouse_);
        if (const HMENU h = owner->ItemSubMenu(item)) {
            currentPopup_ = h;
            result = TrackPopupMenuEx(h, TPM_VERTICAL, r.left, r.bottom, hwnd_, &placement);
        }
        mDeclares::RemoveMenuHook();
        if (onBar)
            owner->PressItem(item, false);
        SetTrackState(Idle, item);
        item = nextItem_;
    }
    inLoop_ = false;
    return result;
}

void cToolbarMenu::SetTrackState(int state, int item)
{
    // A repeated state is ignored, so the hot item is not set again.
    if (state == trackState_)
        return;
    if (state == Idle)
        item = -1;
    if (const std::shared_ptr<cMenuBar> owner = mDeclares::ObjectFromPtr(Owner()))
        owner->SetHotItem(item);
    if (state == Tracking) {
        // Both switches start allowed; the first WM_MENUSELECT narrows them.
        rightSwitch_ = true;
        leftSwitch_ = true;
        currentItem_ = item;
    }
    trackState_ = state;
}

void cToolbarMenu::MenuSelected(HMENU menu, UINT item)
{
    if (trackState_ <= Idle)
        return;
    // Right leaves only from an item without a submenu, and Left only while the highlight is in
    // the top drop-down, so both keys still open and close nested submenus.
    rightSwitch_ = GetSubMenu(menu, static_cast<int>(item)) == nullptr;
    leftSwitch_ = menu == currentPopup_;
}

bool cToolbarMenu::FilterMessage(const MSG& msg)
{
    switch (msg.message) {
    case WM_KEYDOWN:
        if (msg.wParam == VK_LEFT) {
            if (!leftSwitch_)
                return false;
            SwitchTo(NextBarItem(currentItem_, true));
            return true;
        }
        if (msg.wParam == VK_RIGHT) {
            if (!rightSwitch_)
                return false;
            SwitchTo(NextBarItem(currentItem_, false));
            return true;
        }
        return false;
    case WM_MOUSEMOVE: {
        // The platform also reports a resting mouse (when capture or windows
        // change); only a real move may take the drop-down away from the keyboard.
        if (msg.pt.x == lastMouse_.x && msg.pt.y == lastMouse_.y)
            return false;
        lastMouse_ = msg.pt;
        const int i = BarItemFromPoint(msg.pt);
        // Passing over another item's box switches to it; returning false lets the menu handle the
        // move as usual.
        if (i >= 1 && i != currentItem_)
            SwitchTo(i);
        return false;
    }
    case WM_LBUTTONDOWN:
        // A click on the open item's own box keeps its drop-down open.
        return BarItemFromPoint(msg.pt) == currentItem_;
    default:
        return false;
    }
}

int cToolbarMenu::BarItemFromPoint(POINT pt) const
{
    const std::shared_ptr<cMenuBar> owner = mDeclares::ObjectFromPtr(Owner());
    // pt is a copy because ItemFromPoint converts it in place.
    return owner ? owner->ItemFromPoint(pt) : 0;
}

int cToolbarMenu::NextBarItem(int start, bool backwards) const
{
    const std::shared_ptr<cMenuBar> owner = mDeclares::ObjectFromPtr(Owner());
    const int count = owner ? owner->ItemCount() : 0;
    if (backwards) {
        // Wraps along the row: with 4 items, Left from 1 gives 4 and Right from 4 gives 1.
        const int i = start - 1;
        return i < 1 ? count : i;
    }
    const int i = start + 1;
    return i > count ? 1 : i;
}

void cToolbarMenu::SwitchTo(int item)
{
    if (item <= 0 || item == currentItem_)
        return;
    const std::shared_ptr<cMenuBar> owner = mDeclares::ObjectFromPtr(Owner());
    // An item without a drop-down leaves the open one in place.
    if (!owner || !owner->ItemSubMenu(item))
        return;
    // The drop-down closes on the platform's own terms; the loop then opens item.
    PostMessageW(hwnd_, WM_CANCELMODE, 0, 0);
    nextItem_ = item;
}

} // namespace menubar
