#pragma once
#include "UniqueHandle.h"

#include <windows.h>

#include <string>
#include <vector>

namespace forms {

// One entry of a form's menu; a caption of "-" is a separator.
struct MenuItem {
    std::wstring name;
    std::wstring caption;
    bool visible = true;
    std::vector<MenuItem> items;
};

struct MenuHandleTraits {
    using Handle = HMENU;
    static Handle Invalid() noexcept { return nullptr; }
    static void Close(Handle h) noexcept { DestroyMenu(h); }
};
using UniqueMenu = UniqueHandle<MenuHandleTraits>;

// The menu bar of the visible entries; none when no top-level entry is
// visible, so a form whose menus are all hidden has no menu bar at all.
UniqueMenu BuildMenuBar(const std::vector<MenuItem>& topLevel);

} // namespace forms
