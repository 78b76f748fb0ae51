/*
 * Builds a status bar placed by hand at the bottom of its parent and splits it into panels at
 * running totals of the given widths.
 */
#include "charlook/vcl/TStatusBar.h"

#include <commctrl.h>

namespace vcl {

TStatusBar::TStatusBar(HWND parent, HFONT font, const Settings& settings)
    : texts_(settings.PanelWidths.size()) {
    RECT client{};
    GetClientRect(parent, &client);
    // Placed by us, not by the control: its own height follows the font.
    CreateHandle(STATUSCLASSNAMEW, WS_CHILD | WS_VISIBLE | CCS_NOPARENTALIGN | CCS_NORESIZE, 0, parent,
                 {0, client.bottom - settings.Height, client.right, settings.Height}, L"", font);
    std::vector<int> edges;
    int right = 0;
    // Each edge is the sum of the widths so far: widths {300, 150} give edges {300, 450}.
    for (int width : settings.PanelWidths) edges.push_back(right += width);
    SendMessageW(Handle(), SB_SETPARTS, edges.size(), reinterpret_cast<LPARAM>(edges.data()));
}

void TStatusBar::SetPanelText(int index, const std::wstring& text) {
    // at() throws for a bad index before any message is sent.
    texts_.at(static_cast<size_t>(index)) = text;
    SendMessageW(Handle(), SB_SETTEXTW, index, reinterpret_cast<LPARAM>(texts_[static_cast<size_t>(index)].c_str()));
}

} // namespace vcl
