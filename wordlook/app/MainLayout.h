#pragma once
#include "wordlook/forms/Twips.h"

namespace app {

// The places the main window's layout gives its stretching controls, in twips.
struct MainLayout {
    forms::TwipRect fraRight;
    forms::TwipRect txtDemo; // within fraRight
    forms::TwipRect txtFind;
    forms::TwipRect cmdFind;
    bool operator==(const MainLayout&) const = default;
};

// The designed client size of the main window.
inline constexpr long kMainDesignWidth = 6420;
inline constexpr long kMainDesignHeight = 4575;

// Layout for a client area of scaleWidth x scaleHeight twips. Tops, the left
// of txtFind and the width of cmdFind keep their designed values. Below about
// 2,840 x 970 twips the rules would give negative sizes; those stay at 0, so
// the controls shrink away instead of turning inside out.
MainLayout LayoutMain(long scaleWidth, long scaleHeight);

} // namespace app
