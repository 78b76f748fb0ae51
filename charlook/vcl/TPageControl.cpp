/*
 * Creates a tab control whose pages are panels placed over its display area. The selected tab
 * decides which page is visible: each call that adds pages, selects a tab or reports a user's tab
 * change ends in ShowSelectedPage, which shows the selected page and hides every other one.
 */
#include "charlook/vcl/TPageControl.h"

#include <commctrl.h>

namespace vcl {

TPageControl::TPageControl(HWND parent, HFONT font, const Settings& settings) : font_(font) {
    // The pages are children of the tab control: it must not paint over them.
    CreateHandle(WC_TABCONTROLW, WS_CHILD | WS_VISIBLE | WS_TABSTOP | WS_CLIPCHILDREN | WS_CLIPSIBLINGS,
                 WS_EX_CONTROLPARENT, parent, settings.Bounds, L"", font);
}

TTabSheet& TPageControl::AddPage(const std::wstring& caption) {
    TCITEMW item{};
    item.mask = TCIF_TEXT;
    // The item takes a non-const text pointer, so a copy of the caption is handed over.
    std::wstring text = caption;
    item.pszText = text.data();
    const int index = PageCount();
    SendMessageW(Handle(), TCM_INSERTITEMW, index, reinterpret_cast<LPARAM>(&item));

    RECT r{};
    GetClientRect(Handle(), &r);
    // With FALSE, TCM_ADJUSTRECT shrinks the client rectangle to the area below the tabs, where
    // each page is placed.
    SendMessageW(Handle(), TCM_ADJUSTRECT, FALSE, reinterpret_cast<LPARAM>(&r));
    pages_.push_back(std::make_unique<TTabSheet>(
        Handle(), font_, TPanel::Settings{{r.left, r.top, r.right - r.left, r.bottom - r.top}}));
    ShowSelectedPage();
    return *pages_.back();
}

int TPageControl::ActivePageIndex() const {
    return static_cast<int>(SendMessageW(Handle(), TCM_GETCURSEL, 0, 0));
}

void TPageControl::SetActivePageIndex(int index) {
    // A selection set by message raises no TCN_SELCHANGE, so the pages are updated here.
    SendMessageW(Handle(), TCM_SETCURSEL, index, 0);
    ShowSelectedPage();
}

bool TPageControl::Notify(const NMHDR& header, LRESULT& result) {
    // Other notifications return false and are left for default handling.
    if (header.code != TCN_SELCHANGE) return false;
    ShowSelectedPage();
    result = 0;
    return true;
}

void TPageControl::ShowSelectedPage() {
    const int active = ActivePageIndex();
    // With no selection the index is -1, and every page is hidden.
    for (int i = 0; i < PageCount(); ++i) pages_[static_cast<size_t>(i)]->SetVisible(i == active);
}

} // namespace vcl
