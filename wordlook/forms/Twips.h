#pragma once
#include <windows.h>

namespace forms {

inline constexpr int kTwipsPerInch = 1440;

// A place in twips, relative to the container's client area.
struct TwipRect {
    long left = 0;
    long top = 0;
    long width = 0;
    long height = 0;
    bool operator==(const TwipRect&) const = default;
};

struct Dpi {
    int x = 96;
    int y = 96;
};

// The display's logical resolution; twips follow it, so a form keeps its size
// in inches on a large-font system.
Dpi ScreenDpi();

// Nearest whole pixel / twip.
int TwipsToPixels(long twips, int dpi);
long PixelsToTwips(long pixels, int dpi);

RECT ToPixels(const TwipRect& r, Dpi dpi);

} // namespace forms
