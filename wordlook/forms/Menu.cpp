/*
 * Turns the MenuItem tree into Win32 menus. Hidden entries and their children are skipped, a
 * caption of "-" becomes a separator, and entries with children become popups built recursively.
 * Each leaf takes the next command id from one counter shared across the whole bar.
 */
#include "Menu.h"

namespace forms {

namespace {

// Leaves are numbered in visible depth-first order from here, so a bar of File{Open, Save} then
// Help gives 1000, 1001 and 1002. Hiding an entry shifts the ids after it.
constexpr UINT kFirstCommandId = 1000;

void AppendItems(HMENU menu, const std::vector<MenuItem>& items, UINT& nextId)
{
    for (const MenuItem& item : items) {
        if (!item.visible)
            continue;
        if (item.caption == L"-") {
            AppendMenuW(menu, MF_SEPARATOR, 0, nullptr);
        } else if (!item.items.empty()) {
            HMENU popup = CreatePopupMenu();
            AppendItems(popup, item.items, nextId);
            AppendMenuW(menu, MF_POPUP | MF_STRING, reinterpret_cast<UINT_PTR>(popup), item.caption.c_str());
        } else {
            AppendMenuW(menu, MF_STRING, nextId++, item.caption.c_str());
        }
    }
}

} // namespace

UniqueMenu BuildMenuBar(const std::vector<MenuItem>& topLevel)
{
    bool anyVisible = false;
    for (const MenuItem& item : topLevel)
        anyVisible = anyVisible || item.visible;
    if (!anyVisible)
        return UniqueMenu{};
    UniqueMenu bar{CreateMenu()};
    UINT nextId = kFirstCommandId;
    AppendItems(bar.get(), topLevel, nextId);
    return bar;
}

} // namespace forms
