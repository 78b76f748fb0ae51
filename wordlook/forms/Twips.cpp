/*
 * Converts between twips and pixels at the screen's logical DPI. The DPI is read once and cached,
 * and 96 is used on an axis the device reports as 0 or less.
 */
#include "Twips.h"

namespace forms {

Dpi ScreenDpi()
{
    static const Dpi dpi = [] {
        Dpi d;
        if (HDC screen = GetDC(nullptr)) {
            d.x = GetDeviceCaps(screen, LOGPIXELSX);
            d.y = GetDeviceCaps(screen, LOGPIXELSY);
            ReleaseDC(nullptr, screen);
        }
        if (d.x <= 0)
            d.x = 96;
        if (d.y <= 0)
            d.y = 96;
        return d;
    }();
    return dpi;
}

int TwipsToPixels(long twips, int dpi)
{
    // MulDiv rounds to nearest: 1440 twips at 96 dpi give 96 px, and 20 twips give 1 px (1.33
    // rounded).
    return MulDiv(twips, dpi, kTwipsPerInch);
}

long PixelsToTwips(long pixels, int dpi)
{
    return MulDiv(pixels, kTwipsPerInch, dpi);
}

RECT ToPixels(const TwipRect& r, Dpi dpi)
{
    const int left = TwipsToPixels(r.left, dpi.x);
    const int top = TwipsToPixels(r.top, dpi.y);
    // Right and bottom are converted from widths and added to the rounded origin, so equal widths
    // give equal pixel widths wherever the rectangle sits.
    return RECT{left, top, left + TwipsToPixels(r.width, dpi.x), top + TwipsToPixels(r.height, dpi.y)};
}

} // namespace forms
