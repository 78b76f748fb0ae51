#pragma once
#include "wordlook/winsvc/ISubclass.h"

#include <windows.h>

namespace menubar {

class cMenuBar;

// Runs the drop-down loop of a menu row: opens the item's drop-down under it
// with TrackPopupMenuEx and, through the thread's message-filter hook, lets the
// mouse and Left/Right move to the neighbouring item's drop-down.
class cToolbarMenu final : public winsvc::ISubclass {
public:
    enum TrackState : int { Idle = 0, Tracking = 2 };

    cToolbarMenu() = default;
    ~cToolbarMenu() override;
    cToolbarMenu(const cToolbarMenu&) = delete;
    cToolbarMenu& operator=(const cToolbarMenu&) = delete;

    // Binds to the window and the menu bar that owns this tracker (held by
    // address only: the owner outlives it); subscribes to WM_MENUSELECT.
    void AttachOwner(HWND hwnd, cMenuBar& owner);
    void DetachOwner();

    // Opens the item's drop-down and any the user switches to; returns the
    // result of the last TrackPopupMenuEx (0 when none ran, or when a loop is
    // already running).
    LRESULT TrackPopups(int item);

    // Every message of the menu loop; true consumes it.
    bool FilterMessage(const MSG& msg);

    // ISubclass: WM_MENUSELECT after the window's own procedure.
    winsvc::MessageResponse MsgResponse() override;
    void MsgResponse(winsvc::MessageResponse) override {}
    LRESULT WindowProc(HWND hwnd, UINT iMsg, WPARAM wParam, LPARAM lParam) override;

    // State, read only.
    int TrackStateValue() const noexcept { return trackState_; }
    bool InLoop() const noexcept { return inLoop_; }
    int CurrentItem() const noexcept { return currentItem_; }
    bool RightSwitchAllowed() const noexcept { return rightSwitch_; }
    bool LeftSwitchAllowed() const noexcept { return leftSwitch_; }
    HWND hWnd() const noexcept { return hwnd_; }

private:
    void MenuSelected(HMENU menu, UINT item);
    int BarItemFromPoint(POINT pt) const;
    void SwitchTo(int item);
    void SetTrackState(int state, int item);
    int NextBarItem(int start, bool backwards) const;
    static TPMPARAMS PopupPlacement(const RECT& r) noexcept;
    cMenuBar* Owner() const noexcept { return owner_; }

    int trackState_ = Idle;
    bool rightSwitch_ = false;
    bool leftSwitch_ = false;
    HMENU currentPopup_ = nullptr;
    int currentItem_ = 0;
    int nextItem_ = -1;
    bool inLoop_ = false;
    HWND hwnd_ = nullptr;
    cMenuBar* owner_ = nullptr;
    POINT lastMouse_{}; // where the mouse was last seen during the loop
};

} // namespace menubar
